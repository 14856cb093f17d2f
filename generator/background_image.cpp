#include "generator/background_image.h"

wxImage BuildBackgroundImage(const RgbColour& colour, bool withAlpha, int transparency)
{
    wxImage image(1, 1);
    if (withAlpha) {
        image.InitAlpha();
        image.SetAlpha(0, 0, static_cast<unsigned char>((transparency * 2) & 0xFF));
    }
    image.SetRGB(0, 0, colour.red, colour.green, colour.blue);
    return image;
}
