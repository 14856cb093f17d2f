#pragma once
// What the page makes of item lines that do not say what they seem to: entries the page
// leaves out and lines that read differently from how they look.

#include <string>
#include <string_view>
#include <vector>

#include "menu/item_line.h"

struct MenuFinding {
    size_t index;        // the line's place in the list, from 0
    std::string reason;  // plain words, without the line's number
};

// Every finding of every line, in line order; a line may have more than one. Besides entries
// the page leaves out, these are lines whose entry reads differently from how it looks, among
// them a title or link holding "\">", which the page cannot be read back from.
// The lines are UTF-8, as a menu file holds them.
std::vector<MenuFinding> CheckItemLines(const std::vector<std::string_view>& lines);

// Every title or link that the classic page reads as more than text, in entry order: it
// copies them into the page as they are, so that an author may put markup in a title. A title
// holding "<" is read as markup; a link holding "\"" ends its attribute early, so the rest is
// read as markup; a link that is a "javascript:" address runs a script when followed; and a
// C1 control character (U+0080 to U+009F) is shown as another character or not at all.
std::vector<MenuFinding> CheckMarkup(const std::vector<ItemLineView>& entries);

// Every written entry that lands under another entry than the line above it at its parent's
// depth, because that one is left out; `written` says which entries the page writes, and the
// page's name goes into the reason ("classic", "modern").
std::vector<MenuFinding> CheckMovedEntries(const std::vector<ItemLineView>& entries, const std::vector<bool>& written,
                                           const char* pageName);

// Which entries the classic page writes.
std::vector<bool> ClassicWrittenEntries(const std::vector<ItemLineView>& entries);

// What the modern page, which writes titles and links as text, still cannot write well: a
// javascript: link, a link holding a space or a double quote, and control characters.
std::vector<MenuFinding> CheckTextOfModernPage(const std::vector<ItemLineView>& entries);

// Both lists in one, in entry order; the first list's findings of an entry come first.
std::vector<MenuFinding> MergedFindings(std::vector<MenuFinding> first, const std::vector<MenuFinding>& second);

// Both kinds of finding, in entry order (the entries are the lines' own).
std::vector<MenuFinding> CheckItemLinesAndMarkup(const std::vector<std::string_view>& lines);

// Every entry that ComposeItemLine cannot turn into a line that reads back as the same entry,
// from a menu file or the item list: a "+" in its title or link, a "|" in its link, a line
// feed anywhere or a carriage return ending the link. The index is the entry's place.
std::vector<MenuFinding> CheckEntriesAsLines(const std::vector<ItemLine>& entries);
