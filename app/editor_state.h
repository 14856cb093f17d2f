#pragma once
// Everything the user edits in the main window at one moment: the item lines, the selected
// line and every setting. Undo and redo go from one such state to another, and the close
// question compares the present one with the one last generated.

#include "style/style_settings.h"

#include <wx/arrstr.h>

struct EditorState {
    wxArrayString lines;
    int selection = -1;  // wxNOT_FOUND when no line is selected
    StyleSettings settings;
};

// Whether two states would generate the same site: the lines and the settings; the selection
// is not part of the work.
bool SameWork(const EditorState& a, const EditorState& b);
