#pragma once
// The window's controls bound to the settings they show, each through its row of the table of
// settings: reading a control into the settings, showing the settings in it and taking its
// changes as undo steps are one routine for every control of its kind.

#include "style/setting_table.h"

#include <functional>
#include <vector>

class wxWindow;

// A spin control (numbers), text field (texts and the folder), choice or radio box (choices)
// or check box (switches) and the setting it shows.
struct SettingControl {
    const SettingRow* row;
    wxWindow* control;
};

// Puts the control's value into its setting.
void ReadSettingControl(const SettingControl& binding, StyleSettings& settings);

// Shows the setting's value in the control, without raising a change.
void ShowSettingInControl(const SettingControl& binding, const StyleSettings& settings);

// Calls `changed` with a step's name after the user is done changing the control: at once
// for a click on a choice, radio button, check box or spin arrow; when a typed value's field
// loses the focus or Enter is pressed. It is called while the event is handled, before the
// control has taken the value: the caller defers its reading.
void WatchSettingControl(const SettingControl& binding, const std::function<void(const wxString& stepName)>& changed);

// Every bound control's value over `settings`.
void ReadSettingControls(const std::vector<SettingControl>& bindings, StyleSettings& settings);
