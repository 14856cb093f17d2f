#pragma once
// The text form of one menu entry: "+" once per nesting level, the title, "|", the link.
// The item list in the main window holds these lines; there is no other model of the menu.

#include <string_view>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "menu/menu_text.h"

// One menu entry as an item line says it: its depth (the line's "+" count), title and link.
struct ItemLine {
    int depth = 0;
    wxString title;
    wxString link;
};

// One menu entry as the page writes it: its depth and views of its title and link. The views
// point into strings (or a menu file's bytes) that must outlive the entry; nothing is copied.
struct ItemLineView {
    int depth = 0;
    MenuText title;
    MenuText link;
};

// The characters of a string as a view, valid while the string lives unchanged.
std::wstring_view ViewOf(const wxString& text);

// ParseItemLine's split, as views into the line: its wide characters, or its UTF-8 bytes
// (valid UTF-8, as a menu file's lines are), split at the same characters.
ItemLineView ViewItemLine(std::wstring_view line);
ItemLineView ViewItemLine(std::string_view utf8Line);
ItemLineView ViewItemLine(const wxString& line);
std::vector<ItemLineView> ViewItemLines(const wxArrayString& lines);
std::vector<ItemLineView> ViewItemLines(const std::vector<std::string_view>& utf8Lines);
std::vector<ItemLineView> ViewEntries(const std::vector<ItemLine>& entries);

// Splits a line into depth, title and link. Never fails: every "+" anywhere counts as one
// level, the last "|" separates title from link, and the first `depth` characters are
// skipped whatever they are (the "+" signs are assumed to lead the line).
ItemLine ParseItemLine(const wxString& line);

// "+" repeated depth times, the title, "|", the link; nothing is checked or escaped.
wxString ComposeItemLine(int depth, const wxString& title, const wxString& link);

// The 23 entries every start begins with, in menu order.
wxArrayString DefaultItemLines();
