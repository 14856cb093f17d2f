#pragma once
// What reading a site back gives: its entries and settings, or the first problem found. Every
// site reader, of either page style, returns this.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/base/read_problem.h"
#include "generator/files/file_reading.h"
#include "menu/item_line.h"
#include "style/style_settings.h"

struct SiteReading {
    std::vector<ItemLine> entries;  // in page order
    StyleSettings settings;         // every setting the site holds; the output folder left empty
    std::optional<ReadProblem> problem;  // the first problem found, its file named; the rest is then empty
    // A user's own site that holds the menu in its pages: the shared files' folder from its
    // root ("" or ending in "/"). None for a site of Orrelis's own page.
    std::optional<std::string> intoSiteAssets;
};

// Gives the bytes of a file of the site by its name, or why it cannot be read.
using NamedSiteFileLoader = std::function<FileBytes(const std::string& name)>;

// A reading that failed with the problem, found in the file of this name.
SiteReading FailedReading(const char* fileName, ReadProblem problem);
// The same for a problem that has no line.
SiteReading FailedReading(const char* fileName, const std::string& reason);
// "cannot be read (why)", the problem of a file that could not be loaded.
ReadProblem CannotBeRead(const std::string& why);

// A family that a run refuses to write cannot be written again: the problem on the style
// sheet's line where `familyStart` stands, or none.
std::optional<ReadProblem> FontFamilyNotWrittenAgain(std::string_view sheet, std::string_view familyStart,
                                                     const StyleSettings& settings);
