#pragma once
// The one-pixel background images of the menu links. The PNG forms carry the menu's
// transparency in their alpha channel; the JPEG forms carry the colour alone.

#include <wx/image.h>

#include "style/style_settings.h"

// A 1x1 image of the colour. With withAlpha the pixel's alpha is twice the transparency,
// kept to its low 8 bits (0 to 200 for the field's range 0 to 100).
wxImage BuildBackgroundImage(const RgbColour& colour, bool withAlpha, int transparency);
