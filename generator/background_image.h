#pragma once
// The one-pixel background images of the menu links. The PNG forms carry the menu's
// transparency in their alpha channel; the JPEG forms carry the colour alone.

#include <string>

#include <wx/image.h>

#include "style/style_settings.h"

enum class ImageFormat { Jpeg, Png };

// A 1x1 image of the colour. A PNG image has an alpha channel holding twice the
// transparency, kept to its low 8 bits (0 to 200 for the field's range 0 to 100).
wxImage BuildBackgroundImage(const RgbColour& colour, ImageFormat format, int transparency);

// The encoded bytes of that image, as the toolkit's encoder writes them (JPEG at its default
// quality). Empty when encoding failed.
std::string EncodeBackgroundImage(const RgbColour& colour, ImageFormat format, int transparency);

// The image that these bytes encode in the format; not IsOk() when they encode none.
wxImage DecodeBackgroundImage(const std::string& bytes, ImageFormat format);
