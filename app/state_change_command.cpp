/*
 * Undo and a repeated Do each hand a complete saved EditorState to the restore callback, so going
 * back and forward needs no reverse operation.
 */
#include "app/state_change_command.h"

#include <utility>

StateChangeCommand::StateChangeCommand(const wxString& name, EditorState before, EditorState after,
                                       Restore restore)
    : wxCommand(true, name), before(std::move(before)), after(std::move(after)), restore(std::move(restore))
{
}

bool StateChangeCommand::Do()
{
    if (done)
        restore(after);
    done = true;
    return true;
}

bool StateChangeCommand::Undo()
{
    restore(before);
    return true;
}
