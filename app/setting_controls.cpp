#include "app/setting_controls.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <type_traits>

namespace {

// A choice's index in its control, for either kind of choice control.
int SelectionOf(wxWindow* control)
{
    if (auto* choice = dynamic_cast<wxChoice*>(control))
        return choice->GetSelection();
    if (auto* radio = dynamic_cast<wxRadioBox*>(control))
        return radio->GetSelection();
    return wxNOT_FOUND;
}

void Select(wxWindow* control, int index)
{
    if (auto* choice = dynamic_cast<wxChoice*>(control))
        choice->SetSelection(index);
    else if (auto* radio = dynamic_cast<wxRadioBox*>(control))
        radio->SetSelection(index);
}

}  // namespace

void ReadSettingControl(const SettingControl& binding, StyleSettings& settings)
{
    wxWindow* control = binding.control;
    std::visit(
        [&](auto member) {
            using Value = std::decay_t<decltype(settings.*member)>;
            if constexpr (std::is_same_v<Value, wxString>) {
                settings.*member = static_cast<wxTextCtrl*>(control)->GetValue();
            } else if constexpr (std::is_same_v<Value, std::string>) {
                settings.*member = static_cast<wxTextCtrl*>(control)->GetValue().ToStdString(wxConvUTF8);
            } else if constexpr (std::is_same_v<Value, int>) {
                settings.*member = static_cast<wxSpinCtrl*>(control)->GetValue();
            } else if constexpr (std::is_same_v<Value, bool>) {
                settings.*member = static_cast<wxCheckBox*>(control)->GetValue();
            } else if constexpr (std::is_enum_v<Value>) {
                settings.*member = static_cast<Value>(SelectionOf(control));
            }
        },
        binding.row->member);
}

void ShowSettingInControl(const SettingControl& binding, const StyleSettings& settings)
{
    wxWindow* control = binding.control;
    std::visit(
        [&](auto member) {
            using Value = std::decay_t<decltype(settings.*member)>;
            const Value& value = settings.*member;
            if constexpr (std::is_same_v<Value, wxString> || std::is_same_v<Value, std::string>) {
                auto* text = static_cast<wxTextCtrl*>(control);
                wxString shown;
                if constexpr (std::is_same_v<Value, std::string>)
                    shown = wxString::FromUTF8(value);
                else
                    shown = value;
                if (text->GetValue() != shown)
                    text->ChangeValue(shown);
            } else if constexpr (std::is_same_v<Value, int>) {
                static_cast<wxSpinCtrl*>(control)->SetValue(value);
            } else if constexpr (std::is_same_v<Value, bool>) {
                static_cast<wxCheckBox*>(control)->SetValue(value);
            } else if constexpr (std::is_enum_v<Value>) {
                Select(control, static_cast<int>(value));
            }
        },
        binding.row->member);
}

void WatchSettingControl(const SettingControl& binding, const std::function<void(const wxString& stepName)>& changed)
{
    wxWindow* control = binding.control;
    const auto step = [changed](const wxString& name) {
        return [changed, name](wxEvent& event) {
            event.Skip();
            changed(name);
        };
    };
    const wxString name = binding.row->stepName;
    if (dynamic_cast<wxSpinCtrl*>(control)) {
        control->Bind(wxEVT_SPINCTRL, step(name));
        // A typed number is taken when the field is left, whatever the field.
        control->Bind(wxEVT_KILL_FOCUS, step("Change"));
    } else if (dynamic_cast<wxTextCtrl*>(control)) {
        control->Bind(wxEVT_KILL_FOCUS, step(name));
        control->Bind(wxEVT_TEXT_ENTER, step(name));
    } else if (dynamic_cast<wxChoice*>(control)) {
        control->Bind(wxEVT_CHOICE, step(name));
    } else if (dynamic_cast<wxRadioBox*>(control)) {
        control->Bind(wxEVT_RADIOBOX, step(name));
    } else if (dynamic_cast<wxCheckBox*>(control)) {
        control->Bind(wxEVT_CHECKBOX, step(name));
    }
}

void ReadSettingControls(const std::vector<SettingControl>& bindings, StyleSettings& settings)
{
    for (const SettingControl& binding : bindings)
        ReadSettingControl(binding, settings);
}
