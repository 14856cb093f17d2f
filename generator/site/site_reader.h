#pragma once
// Reads a site that Orrelis wrote back into the entries and settings it was written from, so
// that the site itself serves as the saved menu: index.html gives the entries and whether the
// filler text was on, menu.css the other settings, link_bg.png and hover_bg.png the colours of
// the menu and of the hover. A site is taken only when writing those values again gives every
// one of its eight files byte for byte: the scripts and the JPEG images too, which hold no value
// of their own. Otherwise the first file that differs (or is missing) is named, and nothing is
// taken from the site in part.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "generator/files/file_reading.h"
#include "generator/base/read_problem.h"
#include "generator/base/site_files.h"
#include "menu/item_line.h"
#include "style/style_settings.h"

// Gives the bytes of one file of the site, or why it cannot be read.
using SiteFileLoader = std::function<FileBytes(SiteFile file)>;

struct SiteReading {
    std::vector<ItemLine> entries;  // in page order
    StyleSettings settings;         // every setting the site holds; the output folder left empty
    std::optional<ReadProblem> problem;  // the first problem found, its file named; the rest is then empty
};

SiteReading ReadSite(const SiteFileLoader& load);

// Gives the bytes of a file of the site by its name, or why it cannot be read.
using NamedSiteFileLoader = std::function<FileBytes(const std::string& name)>;

// Reads a site of either page style, told by its index.html: the classic files as ReadSite
// reads them, or the modern ones (see modern_site_reader.h).
SiteReading ReadSiteOfEitherStyle(const NamedSiteFileLoader& load);

// Reads a site of either style from a folder, the file names joined to it as the generation run
// joins them; each must be a regular file (see ReadWholeFile). A run writing into the folder is
// waited for.
SiteReading ReadSiteFolder(const wxString& folder);

// "folder/file:line: reason", the line left out for a problem that has none.
wxString DescribeReadProblem(const wxString& folder, const ReadProblem& problem);
