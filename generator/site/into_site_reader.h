#pragma once
// Reads the menu back out of the pages of a user's own site that Orrelis wrote it into: the
// entries and the settings from the menu's block in the page nearest the root, the rest of the
// settings from the shared style sheet. The site is taken only when writing what was read
// gives every marked page and the shared files byte for byte; otherwise the first page that
// differs is named.

#include <wx/string.h>

#include "generator/site/site_reading.h"

SiteReading ReadIntoSite(const wxString& site);
