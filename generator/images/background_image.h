#pragma once
// The one-pixel background images of the menu links. The PNG forms carry the menu's
// transparency in their alpha channel; the JPEG forms carry the colour alone.
// They are encoded with libpng and libjpeg directly, so that orrelis-generate needs no window
// toolkit; the settings are those of the toolkit's image handlers, whose bytes the sites written
// so far hold.

#include <optional>
#include <string>

#include "style/style_settings.h"

enum class ImageFormat { Jpeg, Png };

// The alpha of a PNG background: twice the transparency, kept to its low 8 bits (0 to 200 for
// the field's range 0 to 100).
unsigned char BackgroundAlpha(int transparency);

// The encoded bytes of a 1x1 image of the colour: an 8-bit RGBA PNG with BackgroundAlpha, or a
// baseline JPEG at libjpeg's default quality. Empty when encoding failed.
std::string EncodeBackgroundImage(const RgbColour& colour, ImageFormat format, int transparency);

// The first pixel of a decoded PNG and what the file says of its shape.
struct DecodedPng {
    unsigned width = 0;
    unsigned height = 0;
    bool hasAlpha = false;  // an alpha channel or a transparency chunk
    RgbColour colour;
    unsigned char alpha = 255;
};

// The PNG these bytes hold, expanded to 8-bit RGBA; nothing when they hold none.
std::optional<DecodedPng> DecodePngImage(const std::string& bytes);
