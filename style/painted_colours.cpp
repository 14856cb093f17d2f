#include "style/painted_colours.h"

#include "style/colour_contrast.h"

#include <algorithm>

namespace {

// The colour of a text form, or `fallback` when none was chosen.
RgbColour ColourOrDefault(const wxString& text, const RgbColour& fallback)
{
    RgbColour colour;
    return ParseColourText(text, colour) ? colour : fallback;
}

}  // namespace

double ModernOpacity(int transparency)
{
    return std::clamp(transparency, 0, 100) / 100.0;
}

double ClassicOpacity(int transparency)
{
    return ((2 * transparency) & 0xFF) / 255.0;
}

RgbColour ReadableTextColour(const RgbColour& first, const RgbColour& second)
{
    const double onBlack = std::min(ContrastRatio(kBlack, first), ContrastRatio(kBlack, second));
    const double onWhite = std::min(ContrastRatio(kWhite, first), ContrastRatio(kWhite, second));
    return onBlack >= onWhite ? kBlack : kWhite;
}

PaintedColours PaintedColoursOf(const StyleSettings& settings)
{
    PaintedColours painted;
    RgbColour font;
    painted.fontChosen = ParseColourText(settings.fontColourText, font);
    // A page without a background colour is white in every browser, as the modern default is.
    painted.background = ColourOrDefault(settings.backgroundColourText, kModernDefaultBackground);
    const bool modern = settings.pageStyle == PageStyle::Modern;
    const double opacity = modern ? ModernOpacity(settings.transparency) : ClassicOpacity(settings.transparency);
    painted.opacityPercent = static_cast<int>(opacity * 100.0 + 0.5);
    painted.menu = PaintedColour(settings.menuColour, opacity, painted.background);
    painted.hover = PaintedColour(settings.hoverColour, opacity, painted.background);
    if (painted.fontChosen)
        painted.font = font;
    else
        painted.font = modern ? ReadableTextColour(painted.menu, painted.hover) : kBrowserLinkColour;
    return painted;
}
