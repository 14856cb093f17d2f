#include "menu/item_editing.h"

#include "menu/item_line.h"

const char* const kItemDialogPrompt = "Don't use + or |";

int ItemLineDepth(const wxString& line)
{
    return ParseItemLine(line).depth;
}

bool CanNestBelow(int depth)
{
    return depth != kDeepestDepth;
}
