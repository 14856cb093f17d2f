#include "generator/background_reader.h"

#include "generator/background_image.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

const char kNotAnOrrelisImage[] = "not the one-pixel image that Orrelis writes";

// How far the decoded pixel of a JPEG background lies at most from the colour it was made
// from, in any channel: 3 over 5.6 million colours tried, so 4 leaves a margin. Every colour
// that gives the same bytes lies within this of the decoded pixel.
constexpr int kJpegDeviation = 4;

bool IsOnePixel(const wxImage& image)
{
    return image.IsOk() && image.GetWidth() == 1 && image.GetHeight() == 1;
}

RgbColour PixelColour(const wxImage& image)
{
    return RgbColour{image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)};
}

// The colours whose largest channel difference from `centre` is `distance`: the shell of the
// cube of that size around it, within the channels' range.
std::vector<RgbColour> ColoursAtDistance(const RgbColour& centre, int distance)
{
    std::vector<RgbColour> shell;
    const auto channel = [](unsigned char value, int offset) { return static_cast<int>(value) + offset; };
    const auto inRange = [](int value) { return value >= 0 && value <= 255; };
    for (int red = -distance; red <= distance; ++red)
        for (int green = -distance; green <= distance; ++green)
            for (int blue = -distance; blue <= distance; ++blue) {
                const int r = channel(centre.red, red), g = channel(centre.green, green), b = channel(centre.blue, blue);
                if (std::max({std::abs(red), std::abs(green), std::abs(blue)}) == distance && inRange(r) && inRange(g) &&
                    inRange(b))
                    shell.push_back(RgbColour{static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                                              static_cast<unsigned char>(b)});
            }
    return shell;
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
    const int alpha = image.GetAlpha(0, 0);
    if (alpha != written.GetAlpha(0, 0))
        return Problem("its alpha " + std::to_string(alpha) + " does not match the transparency " +
                       std::to_string(transparency) + " in menu.css, for which Orrelis writes " +
                       std::to_string(written.GetAlpha(0, 0)));
    ColourReading reading;
    reading.colour = PixelColour(image);
    return reading;
}

ColourReading ReadJpegBackground(const std::string& bytes)
{
    const wxImage image = DecodeBackgroundImage(bytes, ImageFormat::Jpeg);
    if (!IsOnePixel(image))
        return Problem(kNotAnOrrelisImage);
    // The colours whose JPEG is these very bytes, searched outwards from the decoded pixel
    // until a second one shows the bytes ambiguous.
    std::vector<RgbColour> matches;
    for (int distance = 0; distance <= kJpegDeviation && matches.size() < 2; ++distance)
        for (const RgbColour& colour : ColoursAtDistance(PixelColour(image), distance))
            if (EncodeBackgroundImage(colour, ImageFormat::Jpeg, 0) == bytes)
                matches.push_back(colour);
    if (matches.empty())
        return Problem(kNotAnOrrelisImage);
    if (matches.size() > 1)
        return Problem("it holds the colour only approximately: other colours give the same JPEG");
    ColourReading reading;
    reading.colour = matches.front();
    return reading;
}
