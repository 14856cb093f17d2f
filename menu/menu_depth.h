#pragma once
// How deep a menu entry may stand: the page holds the top level and three levels below it, and
// each entry at most one level deeper than the entry before it. The page builder, the menu
// check and the item editing commands all ask these.

// The deepest level a menu entry can have; the page holds nothing deeper.
constexpr int kDeepestDepth = 3;

// Whether the page can hold an entry of this depth at all (0 to the deepest depth).
bool IsWrittenDepth(int depth);

// Whether an entry of this depth is written after one of previousDepth: both at most the
// deepest depth, and at most one level deeper than the entry before.
bool EntryFollows(int previousDepth, int depth);

// Whether a sub-entry may be added below a line of this depth. Only the deepest depth exactly is
// refused: a line with more "+" (typed by hand) passes, as it always has.
bool CanNestBelow(int depth);
