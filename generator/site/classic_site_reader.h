#pragma once
// Reads a site in the classic page style back into the entries and settings it was written
// from, so that the site itself serves as the saved menu: index.html gives the entries and
// whether the dummy text was on, menu.css the other settings, link_bg.png and hover_bg.png the
// colours of the menu and of the hover. A site is taken only when writing those values again
// gives every one of its eight files byte for byte: the scripts and the JPEG images too, which
// hold no value of their own. Otherwise the first file that differs (or is missing) is named,
// and nothing is taken from the site in part.

#include <functional>
#include <string_view>

#include "generator/base/site_files.h"
#include "generator/site/site_reading.h"

// Gives the bytes of one file of the site, or why it cannot be read.
using SiteFileLoader = std::function<FileBytes(SiteFile file)>;

SiteReading ReadSite(const SiteFileLoader& load);

// The same through a loader of files by name; the page already loaded is not used.
SiteReading ReadClassicSite(std::string_view page, const NamedSiteFileLoader& load);
