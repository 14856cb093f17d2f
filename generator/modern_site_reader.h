#pragma once
// Reads a site in the modern page style back into the entries and settings it was written
// from: index.html gives the entries, the filler text, the language, the direction and the
// close delay; nav.css every other setting (the colours, transparency, sizes, alignment, font
// family and layout); nav.js must be the script as Orrelis writes it. Each file is taken only
// when the values read from it build it again byte for byte, so a file edited by hand or
// written by another program is refused with its first line that differs.

#include <optional>
#include <string_view>
#include <vector>

#include "generator/read_problem.h"
#include "generator/site_reader.h"
#include "generator/style_sheet_reader.h"
#include "menu/item_line.h"
#include "style/style_settings.h"

// Whether the page is one of the modern style (the classic page has an HTML 4 doctype).
bool IsModernPage(std::string_view page);

struct ModernPageReading {
    std::vector<ItemLine> entries;  // as written, in page order
    // The filler text, language, direction and close delay; the rest keeps its start values.
    StyleSettings settings;
    std::optional<ReadProblem> problem;
};

ModernPageReading ReadModernPage(std::string_view page);

// The settings that nav.css holds; the entries are those of the page, which decide where the
// menu collapses.
StyleSheetReading ReadModernStyleSheet(std::string_view sheet, const std::vector<ItemLine>& entries);

// The whole site, the page already loaded.
SiteReading ReadModernSite(std::string_view page, const NamedSiteFileLoader& load);
