#pragma once
// One user action as an undoable step: the state before it and the state after it. The action
// has already been carried out when the step is recorded, so the first Do changes nothing.

#include "app/editor_state.h"

#include <wx/cmdproc.h>

#include <functional>

class StateChangeCommand : public wxCommand {
public:
    using Restore = std::function<void(const EditorState&)>;

    StateChangeCommand(const wxString& name, EditorState before, EditorState after, Restore restore);

    bool Do() override;
    bool Undo() override;

private:
    EditorState before;
    EditorState after;
    Restore restore;
    bool done = false;
};
