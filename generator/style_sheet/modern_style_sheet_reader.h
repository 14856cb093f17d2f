#pragma once
// Reads nav.css of the modern page style back into the settings it holds: the colours, the
// transparency, the sizes, the alignment, the font family, the layout and the dark scheme's
// colours. The sheet is taken only
// when those values build it again byte for byte.

#include <string_view>
#include <vector>

#include "generator/style_sheet/style_sheet_reader.h"
#include "menu/item_line.h"

// The settings that nav.css holds; the entries are those of the page, which decide where the
// menu collapses.
StyleSheetReading ReadModernStyleSheet(std::string_view sheet, const std::vector<ItemLine>& entries);
