// Undo and redo: every change the user makes to the entries or the settings becomes one step
// that restores the state before it. A typed value counts when its control loses the focus or
// Enter is pressed; a click on a choice, radio button, check box or spin arrow counts at once.
#include "app/main_frame.h"
#include "app/state_change_command.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

// The counterpart of ShowState: what is gathered here is what ShowState can put back, so a new
// setting has to be handled in both directions.
EditorState MainFrame::CurrentState() const
{
    EditorState state;
    state.lines = GatherItemLines();
    state.selection = itemList->GetSelection();
    state.settings = GatherStyleSettings();
    return state;
}

void MainFrame::ShowState(const EditorState& state)
{
    // Set replaces every line and drops the selection, so it runs only when the lines differ, and
    // the selection is put back after it.
    if (itemList->GetStrings() != state.lines)
        itemList->Set(state.lines);
    // wxNOT_FOUND clears the selection. An index past the end is skipped: with 3 lines, 2 is
    // selected but 3 is not.
    if (state.selection == wxNOT_FOUND || state.selection < static_cast<int>(itemList->GetCount()))
        itemList->SetSelection(state.selection);

    const StyleSettings& settings = state.settings;
    // Keeps the settings that have no control. GatherStyleSettings starts from this copy, so
    // without it they would not follow an undo.
    otherSettings = settings;
    menuColour = settings.menuColour;
    hoverColour = settings.hoverColour;
    backgroundColourText = settings.backgroundColourText;
    fontColourText = settings.fontColourText;
    borderColourText = settings.borderColourText;
    // A colour never chosen opens its dialog at the start colour again.
    if (!ParseColourText(backgroundColourText, backgroundColour))
        backgroundColour = kInitialBackgroundColour;
    if (!ParseColourText(fontColourText, fontColour))
        fontColour = kInitialFontColour;
    if (!ParseColourText(borderColourText, borderColour))
        borderColour = kInitialBorderColour;
    ShowColourSwatches();

    transparencySpin->SetValue(settings.transparency);
    itemWidthSpin->SetValue(settings.itemWidth);
    fontSizeSpin->SetValue(settings.fontSize);
    // ChangeValue sends no text event, and skipping an equal text leaves the cursor where it is.
    if (fontFamilyText->GetValue() != settings.fontFamily)
        fontFamilyText->ChangeValue(settings.fontFamily);
    // Enum values serve as list positions here, and GatherStyleSettings casts them back, so the
    // order of the choices must match the enums.
    textAlignChoice->SetSelection(static_cast<int>(settings.textAlign));
    menuAlignmentRadio->SetSelection(static_cast<int>(settings.menuAlignment));
    dummyTextCheck->SetValue(settings.dummyText);
    pageStyleChoice->SetSelection(static_cast<int>(settings.pageStyle));
    if (outputDirectoryText->GetValue() != settings.outputDirectory)
        outputDirectoryText->ChangeValue(settings.outputDirectory);
}

void MainFrame::RecordChange(const wxString& stepName)
{
    EditorState now = CurrentState();
    // Losing the focus without an edit ends here and adds no step. The selection is still taken
    // over, so the next step's "before" state has the line that was last selected.
    if (SameWork(now, recordedState)) {
        recordedState.selection = now.selection;
        return;
    }
    // Besides showing the state, this makes it the recorded one. Otherwise the next focus loss
    // after an undo would see a difference and record the undo itself as a new change.
    auto restore = [this](const EditorState& state) {
        ShowState(state);
        recordedState = state;
    };
    // The old state must be copied before recordedState is overwritten, or the step would lead
    // from the new state to itself.
    EditorState before = recordedState;
    recordedState = now;
    editHistory.Submit(new StateChangeCommand(stepName, std::move(before), std::move(now), restore));
    ShowUndoSteps();
}

void MainFrame::WatchSettingChanges()
{
    // Builds a handler for one step name. The name is captured by value because the handler
    // outlives this call. Skip lets the control do its own processing, which focus events in
    // particular need.
    const auto step = [this](const wxString& name) {
        return [this, name](wxEvent& event) {
            event.Skip();
            // After the control has taken the value.
            CallAfter([this, name] { RecordChange(name); });
        };
    };
    transparencySpin->Bind(wxEVT_SPINCTRL, step("Transparency"));
    itemWidthSpin->Bind(wxEVT_SPINCTRL, step("Menu Item Width"));
    fontSizeSpin->Bind(wxEVT_SPINCTRL, step("Font Size"));
    // Catches a typed number that sent no spin event. If one was already recorded, RecordChange
    // finds the same work and adds nothing; Enter followed by a focus loss in the text fields
    // works the same way.
    for (wxSpinCtrl* spin : {transparencySpin, itemWidthSpin, fontSizeSpin})
        spin->Bind(wxEVT_KILL_FOCUS, step("Change"));
    fontFamilyText->Bind(wxEVT_KILL_FOCUS, step("Font Family"));
    fontFamilyText->Bind(wxEVT_TEXT_ENTER, step("Font Family"));
    outputDirectoryText->Bind(wxEVT_KILL_FOCUS, step("Output Directory"));
    outputDirectoryText->Bind(wxEVT_TEXT_ENTER, step("Output Directory"));
    textAlignChoice->Bind(wxEVT_CHOICE, step("Text Align"));
    menuAlignmentRadio->Bind(wxEVT_RADIOBOX, step("Menu Alignment"));
    dummyTextCheck->Bind(wxEVT_CHECKBOX, step("Dummy Text"));
    pageStyleChoice->Bind(wxEVT_CHOICE, step("Page Style"));
    itemList->Bind(wxEVT_CONTEXT_MENU, &MainFrame::OnItemListContextMenu, this);
}
