#pragma once
// Frozen: the modern page style as version 0.1.4 wrote it, kept so that its sites still open.
// Nothing here changes; the next Generate writes the current form.
// Reads nav.css of the modern page style back into the settings it holds: the colours, the
// transparency, the sizes, the alignment, the font family and the layout. The sheet is taken only
// when those values build it again byte for byte.

#include <string_view>
#include <vector>

#include "generator/style_sheet/style_sheet_reader.h"
#include "menu/item_line.h"

namespace form_0_1_4 {

// The settings that nav.css holds; the entries are those of the page, which decide where the
// menu collapses.
StyleSheetReading ReadModernStyleSheet(std::string_view sheet, const std::vector<ItemLine>& entries);

}  // namespace form_0_1_4
