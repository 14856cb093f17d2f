#pragma once
// Builds menu.css, which turns the nested lists of index.html into a drop-down menu, either
// horizontal (sub-menus drop below) or vertical (a column at the left, sub-menus open to the
// right and the content block moves beside it). Every measure derives from the item width.

#include <string>

#include "style/style_settings.h"

// Margins the vertical layout adds around the item width: the #navi column and the content
// block to its right.
constexpr int kNaviColumnExtra = 30;
constexpr int kContentOffsetExtra = 60;
// Four items side by side plus room for their borders and margins.
constexpr int kHorizontalMenuItems = 4;
constexpr int kHorizontalMenuExtra = 20;
// An item's width plus its 1px border and 1px margin on both sides.
constexpr int kListItemExtra = 4;

// The whole style sheet as the bytes to write.
std::string BuildStyleSheet(const StyleSettings& settings);
