#pragma once
// Which entries the modern page writes, and how they nest. The page's lists are always whole:
// an entry is written when the classic page writes it too (depth 0 to 3, at most one level
// deeper than the line before) and it also stands at most one level below the entry written
// before it, so an entry that follows a left-out one never lands in a list that is not there.

#include <cstddef>
#include <string_view>
#include <vector>

#include "menu/item_line.h"
#include "menu/menu_check.h"

struct ModernMenuItem {
    size_t index;       // the entry's place in the list, from 0
    int depth;
    bool hasSubMenu;    // the next written entry stands one level deeper
};

// The written entries in list order.
std::vector<ModernMenuItem> ModernMenuItems(const std::vector<ItemLineView>& entries);

// Which entries the modern page writes.
std::vector<bool> ModernWrittenEntries(const std::vector<ItemLineView>& entries);

// The entries that the modern page leaves out although the classic page writes them, with why.
std::vector<MenuFinding> CheckModernMenu(const std::vector<ItemLineView>& entries);

// How many columns of items the menu needs side by side on a wide screen, so that no open list
// covers the lists that hold it: the top-level items of a horizontal menu or its deepest chain
// of sub-menus beside each other, whichever is wider; the column and each level of sub-menus
// beside it in a vertical one. At least 1.
// Room that the demonstration page's own padding takes beside the menu, in px.
constexpr int kModernPagePadding = 32;

int ModernMenuColumns(const std::vector<ModernMenuItem>& items, bool vertical);
