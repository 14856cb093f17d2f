#include "generator/style_sheet/contrast_warnings.h"

#include "style/colour_scheme.h"
#include "style/painted_colours.h"
#include "style/colour_contrast.h"

#include <cmath>
#include <cstdio>

namespace {

std::string Hex(const RgbColour& colour)
{
    return ColourText(colour).ToStdString();
}

std::string FontColourName(const PaintedColours& painted, PageStyle style)
{
    // With no font colour chosen, the text says where the painted one comes from, so that the
    // reader does not look for a setting never made.
    if (painted.fontChosen)
        return "the font colour " + Hex(painted.font);
    if (style == PageStyle::Modern)
        return "the font colour " + Hex(painted.font) + " (the style's own, none chosen)";
    return "the browser's link colour " + Hex(painted.font) + " (no font colour chosen)";
}

}  // namespace

std::string ContrastRatioText(double ratio)
{
    char text[32];
    // A ratio of 4.499 becomes 449.9, then 449, then "4.49"; printf alone would round it to
    // "4.50".
    std::snprintf(text, sizeof text, "%.2f", std::floor(ratio * 100.0) / 100.0);
    return text;
}

namespace {

// The warnings of one scheme's colours; `scheme` names the scheme after "low contrast", or is
// empty for a page with one scheme.
std::vector<std::string> SchemeWarnings(const StyleSettings& settings, const std::string& scheme)
{
    const PaintedColours painted = PaintedColoursOf(settings);
    struct Pair {
        const char* name;
        RgbColour chosen;
        RgbColour shown;
    };
    const Pair pairs[] = {
        {"menu", settings.menuColour, painted.menu},
        {"hover", settings.hoverColour, painted.hover},
    };
    std::vector<std::string> warnings;
    for (const Pair& pair : pairs) {
        const double ratio = ContrastRatio(painted.font, pair.shown);
        if (ratio >= kLeastTextContrast)
            continue;
        warnings.push_back("low contrast" + scheme + ": " + FontColourName(painted, settings.pageStyle) + " on the " + pair.name +
                           " colour " + Hex(pair.chosen) + " (painted at " + std::to_string(painted.opacityPercent) +
                           "% over " + Hex(painted.background) + " as " + Hex(pair.shown) + ") is " +
                           ContrastRatioText(ratio) + ":1, below 4.5:1");
    }
    return warnings;
}

}  // namespace

std::vector<std::string> ContrastWarnings(const StyleSettings& settings)
{
    if (!WritesDarkScheme(settings))
        return SchemeWarnings(settings, "");
    std::vector<std::string> warnings;
    for (const ColourScheme scheme : {ColourScheme::Light, ColourScheme::Dark})
        for (std::string& warning :
             SchemeWarnings(InColourScheme(settings, scheme), std::string(" in the ") + ColourSchemeName(scheme) +
                                                                   " colour scheme"))
            warnings.push_back(std::move(warning));
    return warnings;
}
