#pragma once
// Reads a site that Orrelis wrote back into the entries and settings it was written from, so
// that the site itself serves as the saved menu: index.html gives the entries and whether the
// filler text was on, menu.css the other settings, link_bg.png and hover_bg.png the colours of
// the menu and of the hover. Every file read must read wholly as Orrelis's own output; nothing
// is taken from a site in part. The scripts and the JPEG images are not read, except a JPEG
// that stands in for its missing PNG when it tells the colour exactly.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "generator/read_problem.h"
#include "generator/site_files.h"
#include "menu/item_line.h"
#include "style/style_settings.h"

// Gives the bytes of one file of the site, or false with why it cannot be read.
using SiteFileLoader = std::function<bool(SiteFile file, std::string& bytes, std::string& whyNot)>;

struct SiteReading {
    std::vector<ItemLine> entries;  // in page order
    StyleSettings settings;         // every setting the site holds; the output folder left empty
    std::optional<ReadProblem> problem;  // the first problem found, its file named; the rest is then empty
};

SiteReading ReadSite(const SiteFileLoader& load);

// Reads the files from a folder, the file names joined to it as the generation run joins them.
SiteReading ReadSiteFolder(const wxString& folder);

// "folder/file:line: reason", the line left out for a problem that has none.
wxString DescribeReadProblem(const wxString& folder, const ReadProblem& problem);
