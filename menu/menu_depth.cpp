/*
 * Defines the depth limits; EntryFollows builds on IsWrittenDepth, so negative depths are refused
 * on either side.
 */
#include "menu/menu_depth.h"

bool IsWrittenDepth(int depth)
{
    return depth >= 0 && depth <= kDeepestDepth;
}

bool EntryFollows(int previousDepth, int depth)
{
    return IsWrittenDepth(previousDepth) && IsWrittenDepth(depth) && depth <= previousDepth + 1;
}

bool CanNestBelow(int depth)
{
    return depth != kDeepestDepth;
}
