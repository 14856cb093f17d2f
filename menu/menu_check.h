#pragma once
// What the page makes of item lines that do not say what they seem to: entries the page
// leaves out and lines that read differently from how they look.

#include <string>
#include <string_view>
#include <vector>

#include "menu/item_line.h"

// Whether the page can hold an entry of this depth at all (0 to the deepest depth).
bool IsWrittenDepth(int depth);

// Whether an entry of this depth is written after one of previousDepth: both at most the
// deepest depth, and at most one level deeper than the entry before.
bool EntryFollows(int previousDepth, int depth);

struct MenuFinding {
    size_t index;        // the line's place in the list, from 0
    std::string reason;  // plain words, without the line's number
};

// Every finding of every line, in line order; a line may have more than one.
std::vector<MenuFinding> CheckItemLines(const std::vector<std::wstring_view>& lines);

// Every entry that ComposeItemLine cannot turn into a line that reads back as the same entry,
// from a menu file or the item list: a "+" in its title or link, a "|" in its link, a line
// feed anywhere or a carriage return ending the link. The index is the entry's place.
std::vector<MenuFinding> CheckEntriesAsLines(const std::vector<ItemLine>& entries);
