#pragma once
// The check before a run, the same for both front ends: what the chosen page style makes of
// the entries (entries left out or read differently, and with --check the titles and links read
// as markup), link text that is hard to read on the chosen colours and sizes too small to use. orrelis-generate and the
// main window print what this finds; neither decides it for itself.

#include <string>
#include <string_view>
#include <vector>

#include "generator/site/page_style_description.h"

struct RunFindings {
    std::vector<MenuFinding> entries;   // in entry order; the index is the entry's place
    // Colour pairs that read poorly, then settings that write a page people cannot use well
    std::vector<std::string> settings;

    bool empty() const { return entries.empty() && settings.empty(); }
};

// The findings for item lines (UTF-8, as a menu file holds them).
RunFindings CheckMenuLines(const std::vector<std::string_view>& lines, const StyleSettings& settings,
                           FindingDepth depth);

// The findings for entries read from a site, which are written as they are.
RunFindings CheckSiteEntries(const std::vector<ItemLineView>& entries, const StyleSettings& settings,
                             FindingDepth depth);
