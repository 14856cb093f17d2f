#pragma once
// Settings that write a page people cannot use well, named by their command-line option: a
// font too small to read, a menu whose colours vanish, and for the modern page links narrower
// than its targets.

#include <string>
#include <vector>

#include "menu/item_line.h"
#include "style/style_settings.h"

// The smallest font size that stays readable on a phone, in pixels.
constexpr int kLeastReadableFontSize = 12;

// The findings that hold for a page of either style.
std::vector<std::string> CommonSettingFindings(const StyleSettings& settings);

// The modern page's item width against its target size: a link and its sub-menu toggle stand
// side by side in one item.
std::vector<std::string> ItemWidthFindings(const std::vector<ItemLineView>& entries, const StyleSettings& settings);
