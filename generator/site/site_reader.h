#pragma once
// Reads a site that Orrelis wrote, of either page style, back into its entries and settings:
// the style is told by index.html (see page_styles.h), and that style's reader takes the site
// only when writing what was read gives again every one of its files byte for byte.

#include <wx/string.h>

#include "generator/site/site_reading.h"

// Reads a site of either page style through the loader.
SiteReading ReadSiteOfEitherStyle(const NamedSiteFileLoader& load);

// Reads a site of either style from a folder, the file names joined to it as the generation run
// joins them; each must be a regular file (see ReadWholeFile). A folder whose pages hold the
// menu's markers is a user's own site, read from those pages (see into_site_reader.h). A run
// writing into the folder is waited for.
SiteReading ReadSiteFolder(const wxString& folder);

// "folder/file:line: reason", the line left out for a problem that has none.
wxString DescribeReadProblem(const wxString& folder, const ReadProblem& problem);
