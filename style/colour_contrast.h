#pragma once
// Colour arithmetic for readable menus: a colour painted with some opacity over another, and
// the WCAG 2 contrast ratio of two colours. Plain functions, no window.

#include "style/style_settings.h"

// The least contrast WCAG 2 level AA asks of normal-sized text.
constexpr double kLeastTextContrast = 4.5;

// WCAG 2's relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(const RgbColour& colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(const RgbColour& first, const RgbColour& second);

// The colour seen where `colour` is painted with `opacity` (0 to 1) over `under`, each channel
// rounded to the nearest whole value as a browser composes it.
RgbColour PaintedColour(const RgbColour& colour, double opacity, const RgbColour& under);
