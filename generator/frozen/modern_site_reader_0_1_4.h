#pragma once
// Frozen: the modern page style as version 0.1.4 wrote it, kept so that its sites still open.
// Nothing here changes; the next Generate writes the current form.
// Reads a site in the modern page style back into the entries and settings it was written
// from: index.html gives the entries, the dummy text, the language, the direction and the
// close delay; nav.css every other setting (the colours, transparency, sizes, alignment, font
// family and layout); nav.js must be the script as Orrelis writes it. Each file is taken only
// when the values read from it build it again byte for byte, so a file edited by hand or
// written by another program is refused with its first line that differs.

#include <string_view>

#include "generator/site/site_reading.h"

namespace form_0_1_4 {

// The whole site, the page already loaded.
SiteReading ReadModernSite(std::string_view page, const NamedSiteFileLoader& load);

}  // namespace form_0_1_4
