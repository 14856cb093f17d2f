#pragma once
// Builds menu.css, which turns the nested lists of index.html into a drop-down menu, either
// horizontal (sub-menus drop below) or vertical (a column at the left, sub-menus open to the
// right and the content block moves beside it). Every measure derives from the item width.

#include <string>

#include "style/style_settings.h"

// The whole style sheet as the bytes to write.
std::string BuildStyleSheet(const StyleSettings& settings);
