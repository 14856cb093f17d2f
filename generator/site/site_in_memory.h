#pragma once
// The files a run would write, built in memory and nothing written: what the window's preview
// shows must be the bytes the next Generate writes, without touching the output folder.

#include <string>
#include <vector>

#include "generator/site/page_style_description.h"

struct SiteFileBytes {
    std::string name;
    std::string bytes;
};

// Every file of the settings' page style, in run order; a file that grows with the menu is
// gathered from its pieces. An image that could not be encoded comes out empty, as the run
// leaves it out.
std::vector<SiteFileBytes> BuildSiteInMemory(const ItemLineViews& entries, const StyleSettings& settings);
