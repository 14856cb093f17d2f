#pragma once
// The modern page style: a standards-mode page with one style sheet and one script.

#include <string>
#include <vector>

#include "generator/base/modern_site_files.h"
#include "generator/site/page_style_description.h"

// The bytes of one file of a modern site.
std::string BuildModernSiteFile(ModernSiteFile file, const std::vector<ItemLineView>& entries,
                                const StyleSettings& settings);

const PageStyleDescription& ModernPageStyle();
