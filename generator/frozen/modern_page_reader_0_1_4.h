#pragma once
// Frozen: the modern page style as version 0.1.4 wrote it, kept so that its sites still open.
// Nothing here changes; the next Generate writes the current form.
// Reads index.html of the modern page style back into its entries, the dummy text, the
// language, the direction and the close delay. The page is taken only when the values read from
// it build it again byte for byte, so a page edited by hand or written by another program is
// refused with its first line that differs.

#include <optional>
#include <string_view>
#include <vector>

#include "generator/base/read_problem.h"
#include "menu/item_line.h"
#include "style/style_settings.h"

namespace form_0_1_4 {

// Whether the page is one of the modern style (the classic page has an HTML 4 doctype).
bool IsModernPage(std::string_view page);

struct ModernPageReading {
    std::vector<ItemLine> entries;  // as written, in page order
    // The dummy text, language, direction and close delay; the rest keeps its start values.
    StyleSettings settings;
    std::optional<ReadProblem> problem;
};

ModernPageReading ReadModernPage(std::string_view page);

}  // namespace form_0_1_4
