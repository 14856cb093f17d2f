/*
 * Decodes a PNG background and gives its colour only when it is one pixel with an alpha channel
 * and that alpha equals the one BuildBackgroundImage sets for the given transparency. The shape is
 * checked first, because the pixel accessors need a valid image that has alpha. A refusal carries
 * its reason in the problem field and leaves the colour at its default.
 */
#include "generator/background_reader.h"

#include "generator/background_image.h"

namespace {

const char kNotAnOrrelisImage[] = "not the one-pixel image that Orrelis writes";

bool IsOnePixel(const wxImage& image)
{
    return image.IsOk() && image.GetWidth() == 1 && image.GetHeight() == 1;
}

RgbColour PixelColour(const wxImage& image)
{
    return RgbColour{image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)};
}

ColourReading Problem(std::string reason)
{
    ColourReading reading;
    reading.problem = std::move(reason);
    return reading;
}

}  // namespace

ColourReading ReadPngBackground(const std::string& bytes, int transparency)
{
    const wxImage image = DecodeBackgroundImage(bytes, ImageFormat::Png);
    if (!IsOnePixel(image) || !image.HasAlpha())
        return Problem(std::string(kNotAnOrrelisImage) + " (with an alpha channel)");
    // The alpha that the writer sets for this transparency.
    const wxImage written = BuildBackgroundImage(RgbColour(), ImageFormat::Png, transparency);
    // Transparency 50 needs alpha 100, but so does 178, since 356 & 0xFF is also 100.
    const int alpha = image.GetAlpha(0, 0);
    if (alpha != written.GetAlpha(0, 0))
        return Problem("its alpha " + std::to_string(alpha) + " does not match the transparency " +
                       std::to_string(transparency) + " in menu.css, for which Orrelis writes " +
                       std::to_string(written.GetAlpha(0, 0)));
    ColourReading reading;
    reading.colour = PixelColour(image);
    return reading;
}
