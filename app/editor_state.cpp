/*
 * Compares the lines position by position, so reordered lines count as different work.
 */
#include "app/editor_state.h"

bool SameWork(const EditorState& a, const EditorState& b)
{
    return a.lines == b.lines && a.settings == b.settings;
}
