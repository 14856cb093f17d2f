#pragma once
// The text form of one menu entry: "+" once per nesting level, the title, "|", the link.
// The item list in the main window holds these lines; there is no other model of the menu.

#include <wx/arrstr.h>
#include <wx/string.h>

struct ItemLine {
    int depth = 0;
    wxString title;
    wxString link;
};

// Splits a line into depth, title and link. Never fails: every "+" anywhere counts as one
// level, the last "|" separates title from link, and the first `depth` characters are
// skipped whatever they are (the "+" signs are assumed to lead the line).
ItemLine ParseItemLine(const wxString& line);

// "+" repeated depth times, the title, "|", the link; nothing is checked or escaped.
wxString ComposeItemLine(int depth, const wxString& title, const wxString& link);

// The 23 entries every start begins with, in menu order.
wxArrayString DefaultItemLines();
