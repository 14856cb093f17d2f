// Undo and redo: every change the user makes to the entries or the settings becomes one step
// that restores the state before it. A typed value counts when its control loses the focus or
// Enter is pressed; a click on a choice, radio button, check box or spin arrow counts at once.
#include "app/main_frame.h"
#include "app/state_change_command.h"

#include <wx/listbox.h>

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
    if (itemList->GetStrings() != state.lines)
        itemList->Set(state.lines);
    if (state.selection == wxNOT_FOUND || state.selection < static_cast<int>(itemList->GetCount()))
        itemList->SetSelection(state.selection);

    otherSettings = state.settings;
    ShowColourSwatches();
    for (const SettingControl& binding : settingControls)
        ShowSettingInControl(binding, state.settings);
    UpdatePreview();
}

void MainFrame::RecordChange(const wxString& stepName)
{
    EditorState now = CurrentState();
    if (SameWork(now, recordedState)) {
        recordedState.selection = now.selection;
        return;
    }
    auto restore = [this](const EditorState& state) {
        ShowState(state);
        recordedState = state;
    };
    EditorState before = recordedState;
    recordedState = now;
    editHistory.Submit(new StateChangeCommand(stepName, std::move(before), std::move(now), restore));
    ShowUndoSteps();
    UpdatePreview();
}

void MainFrame::WatchSettingChanges()
{
    // Each step is taken after the control has taken the value.
    const auto recordLater = [this](const wxString& name) { CallAfter([this, name] { RecordChange(name); }); };
    for (const SettingControl& binding : settingControls)
        WatchSettingControl(binding, recordLater);
    itemList->Bind(wxEVT_CONTEXT_MENU, &MainFrame::OnItemListContextMenu, this);
    itemList->Bind(wxEVT_KEY_DOWN, &MainFrame::OnItemListKey, this);
    itemList->Bind(wxEVT_LISTBOX_DCLICK, &MainFrame::OnItemListDoubleClick, this);
    itemList->Bind(wxEVT_LEFT_DOWN, &MainFrame::OnItemListMouseDown, this);
    itemList->Bind(wxEVT_MOTION, &MainFrame::OnItemListMouseMove, this);
    itemList->Bind(wxEVT_LEFT_UP, &MainFrame::OnItemListMouseUp, this);
}
