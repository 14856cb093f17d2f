#pragma once
// The two 11x11 button images of wxTreeMultiCtrl sections, as XPM data.

// The plus button, drawn for a collapsed section.
extern const char* const kCollapsedButtonXpm[];
// The minus button, drawn for an expanded section.
extern const char* const kExpandedButtonXpm[];
