#pragma once
// Compares two settings records in everything a generated site holds, for the tests and the
// fuzz target that read a site back.

#include <string>

#include "style/style_settings.h"

// The name of the first setting in which the two differ, or empty when they agree in every
// setting but the output folder, which the site does not hold.
inline std::string SettingsDifference(const StyleSettings& first, const StyleSettings& second)
{
    if (first.menuColour != second.menuColour)
        return "menu colour";
    if (first.hoverColour != second.hoverColour)
        return "hover colour";
    if (first.backgroundColourText != second.backgroundColourText)
        return "background colour";
    if (first.fontColourText != second.fontColourText)
        return "font colour";
    if (first.borderColourText != second.borderColourText)
        return "border colour";
    if (first.transparency != second.transparency)
        return "transparency";
    if (first.itemWidth != second.itemWidth)
        return "item width";
    if (first.fontSize != second.fontSize)
        return "font size";
    if (first.fontFamily != second.fontFamily)
        return "font family";
    if (first.textAlign != second.textAlign)
        return "text align";
    if (first.menuAlignment != second.menuAlignment)
        return "layout";
    if (first.dummyText != second.dummyText)
        return "dummy text";
    if (first.pageStyle != second.pageStyle)
        return "page style";
    if (first.language != second.language)
        return "language";
    if (first.direction != second.direction)
        return "direction";
    if (first.targetSize != second.targetSize)
        return "target size";
    if (first.closeDelay != second.closeDelay)
        return "close delay";
    return std::string();
}
