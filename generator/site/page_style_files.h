#pragma once
// The files that each page style writes, the bytes of a modern site's files, and the files of
// the other style that a run finds in its folder. A run writes only its own style's files and
// leaves the others as they are, but names them, so that nobody wonders where a stale
// menu.css or nav.js came from.

#include <string>
#include <vector>

#include <wx/string.h>

#include "generator/base/modern_site_files.h"
#include "menu/item_line.h"
#include "style/style_settings.h"

// The names of the files a run of this style writes, in run order.
std::vector<std::string> PageStyleFileNames(PageStyle style);

// The bytes of one file of a modern site.
std::string BuildModernSiteFile(ModernSiteFile file, const std::vector<ItemLineView>& entries,
                                const StyleSettings& settings);

// The other style's files, the page they share excepted, that have an entry in the folder.
std::vector<std::string> OtherStyleFilesIn(const wxString& folder, PageStyle style);

// "warning: FOLDER holds files of the classic page style, left as they are: menu.css, …", or
// empty when there are none.
wxString OtherStyleFilesWarning(const wxString& folder, PageStyle style, const std::vector<std::string>& names);
