#include "app/setting_tooltips.h"

namespace {

// What a control of this kind takes, in the words of the row's range and choices.
wxString WhatItTakes(const SettingRow& row)
{
    switch (row.kind) {
    case SettingKind::Colour:
        return "a colour #RRGGBB, chosen with the button";
    case SettingKind::ColourText:
        return "a colour #RRGGBB, chosen with the button; none until then";
    case SettingKind::Number:
        return wxString::Format("%d to %d", row.range.minimum, row.range.maximum);
    case SettingKind::Choice:
        return wxString::FromUTF8(ChoiceNameList(row.choices));
    case SettingKind::Text:
        return row.textRule ? wxString::FromUTF8(row.textRule) : wxString("any text");
    case SettingKind::Folder:
        return "any folder; Generate makes it when it is missing";
    case SettingKind::Switch:
        break;
    }
    return "";
}

wxString Capitalised(const wxString& text)
{
    return text.empty() ? text : text.Left(1).Upper() + text.Mid(1);
}

}  // namespace

wxString SettingTooltip(const SettingRow& row)
{
    // A switch's words say what it does when given; its check box stands for the setting, so
    // the switch is given when the box is in the other state.
    if (row.kind == SettingKind::Switch)
        return wxString(row.switchValue ? "Checked: " : "Unchecked: ") + wxString::FromUTF8(row.help) + ".";
    return Capitalised(wxString::FromUTF8(row.help)) + ": " + WhatItTakes(row) + ".";
}

wxString ChosenColourText(const std::optional<RgbColour>& colour)
{
    return colour ? ColourText(*colour) : wxString("not set");
}

wxString ColourButtonDescription(const std::optional<RgbColour>& colour, const wxString& tooltip)
{
    return ChosenColourText(colour) + ". " + tooltip;
}
