#pragma once
// What a screen reader says of an entry of the item list beyond its visible line.

#include <wx/string.h>

// "title News, link news.html, level 2": the line's title, its link and its level, the top
// level being 1.
wxString ItemLineDescription(const wxString& line);
