#pragma once
// The page styles, chosen in one place: by the settings for a run, by the page for a site read
// back. Also the files of the other style that a run finds in its folder: a run writes only
// its own style's files and leaves the others as they are, but names them, so that nobody
// wonders where a stale menu.css or nav.js came from.

#include <string>
#include <string_view>
#include <vector>

#include <wx/string.h>

#include "generator/site/page_style_description.h"

const PageStyleDescription& PageStyleOf(PageStyle style);

// The style whose page this is: the first style that recognises it, the classic one last.
const PageStyleDescription& PageStyleOfPage(std::string_view page);

// The names of the files a run of this style writes, in run order.
std::vector<std::string> PageStyleFileNames(PageStyle style);

// The other style's files, the page they share excepted, that have an entry in the folder.
std::vector<std::string> OtherStyleFilesIn(const wxString& folder, PageStyle style);

// "warning: FOLDER holds files of the classic page style, left as they are: menu.css, …", or
// empty when there are none.
wxString OtherStyleFilesWarning(const wxString& folder, PageStyle style, const std::vector<std::string>& names);
