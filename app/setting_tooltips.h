#pragma once
// What the window tells about a setting beyond its label: the tooltip of its control (what it
// sets and what it takes, from its row of the table of settings) and the accessible
// description of a colour button, which also says the colour chosen.

#include "style/setting_table.h"

#include <wx/string.h>

#include <optional>

// "Width of a menu item in pixels: 1 to 999."
wxString SettingTooltip(const SettingRow& row);

// "#B0C4DE", or "not set" for a colour never chosen.
wxString ChosenColourText(const std::optional<RgbColour>& colour);

// The colour first, then the tooltip: GTK reads a widget's tooltip as its description, and a
// description of our own would otherwise hide it.
wxString ColourButtonDescription(const std::optional<RgbColour>& colour, const wxString& tooltip);
