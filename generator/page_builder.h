#pragma once
// Builds index.html, the demonstration page of the generated site: a fixed head that loads the
// style sheet and both scripts, the menu as nested lists made from the item lines, optional
// filler text and the closing tags.

#include <string>
#include <vector>

#include <wx/arrstr.h>

#include "menu/item_line.h"

#include "style/style_settings.h"

// The whole page as the bytes to write. Only depths 0 to 3 and steps of at most one level
// deeper are written; other entries are left out without a message.
std::string BuildIndexPage(const std::vector<MenuEntryView>& entries, const StyleSettings& settings);
// The page of the item lines, split as ParseItemLine splits them.
std::string BuildIndexPage(const wxArrayString& itemLines, const StyleSettings& settings);
