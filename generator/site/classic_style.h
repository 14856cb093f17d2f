#pragma once
// The classic page style: the page of old with its style sheet, two scripts and four
// background images, byte for byte.

#include <string>
#include <vector>

#include "generator/base/site_files.h"
#include "generator/site/page_style_description.h"

// The bytes of one file of the classic site.
std::string BuildSiteFile(SiteFile file, const std::vector<ItemLineView>& entries, const StyleSettings& settings);

const PageStyleDescription& ClassicPageStyle();
