/*
 * Computes the contrast between two colours from their relative luminance, as WCAG defines it.
 * PaintedColour mixes a translucent colour with the one under it, giving an opaque colour that can
 * be compared.
 */
#include "style/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double LinearChannel(unsigned char value)
{
    const double channel = value / 255.0;
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

unsigned char Blend(unsigned char top, double opacity, unsigned char under)
{
    // A channel of 200 at opacity 0.25 over 100 gives 50 + 75 = 125.
    const double value = top * opacity + under * (1.0 - opacity);
    return static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

double RelativeLuminance(const RgbColour& colour)
{
    return 0.2126 * LinearChannel(colour.red) + 0.7152 * LinearChannel(colour.green) +
           0.0722 * LinearChannel(colour.blue);
}

double ContrastRatio(const RgbColour& first, const RgbColour& second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The lighter colour goes on top, so argument order does not matter: black and white give 1.05
    // / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

RgbColour PaintedColour(const RgbColour& colour, double opacity, const RgbColour& under)
{
    const double clamped = std::clamp(opacity, 0.0, 1.0);
    return RgbColour{Blend(colour.red, clamped, under.red), Blend(colour.green, clamped, under.green),
                     Blend(colour.blue, clamped, under.blue)};
}
