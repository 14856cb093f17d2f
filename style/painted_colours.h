#pragma once
// The colours a generated page shows, as the browser paints them, for either page style: the
// page background, the menu and hover backgrounds composed over it with the transparency, and
// the link text. The modern style sheet writes these; the contrast warnings check them.

#include "style/style_settings.h"

// The modern style's own colours for a colour never chosen: the page is white, and the link
// text is whichever of black and white reads better on both menu backgrounds.
constexpr RgbColour kModernDefaultBackground{255, 255, 255};
constexpr RgbColour kBlack{0, 0, 0};
constexpr RgbColour kWhite{255, 255, 255};
// What a browser gives a link that the classic style sheet leaves without a colour.
constexpr RgbColour kBrowserLinkColour{0, 0, 238};

struct PaintedColours {
    RgbColour background;   // the page behind the menu
    RgbColour menu;         // a link's background, composed over the page
    RgbColour hover;        // a hovered link's background, composed over the page
    RgbColour font;         // the link text
    bool fontChosen = false;  // false: the style's or the browser's own colour
    int opacityPercent = 100; // how opaque the menu and hover colours are painted
};

PaintedColours PaintedColoursOf(const StyleSettings& settings);

// The modern style's opacity of the menu and hover colours: the transparency as a fraction.
double ModernOpacity(int transparency);

// The classic style's: the PNG's alpha, twice the transparency kept to 8 bits, out of 255.
double ClassicOpacity(int transparency);

// Black or white, whichever gives the higher contrast on every one of the backgrounds.
RgbColour ReadableTextColour(const RgbColour& first, const RgbColour& second);
