#pragma once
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

// Whether the page is one of the modern style (the classic page has an HTML 4 doctype).
bool IsModernPage(std::string_view page);

struct ModernPageReading {
    std::vector<ItemLine> entries;  // as written, in page order
    // The dummy text, language, direction and close delay; the rest keeps its start values.
    StyleSettings settings;
    std::optional<ReadProblem> problem;
};

ModernPageReading ReadModernPage(std::string_view page);

// The menu's navigation element as it stands in any page, from "<nav" to the end of its list:
// its entries and the settings it records (language, direction, close delay, its words). The
// element is only parsed here; the caller builds it again to tell whether it is the builder's.
ModernPageReading ReadModernMenuBlock(std::string_view navigation);
