#include "generator/background_reader.h"

#include "generator/background_image.h"

#include <algorithm>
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
    const RgbColour decoded = PixelColour(image);
    // Every colour near the decoded pixel whose JPEG is these very bytes.
    std::vector<RgbColour> matches;
    const auto nearby = [](unsigned char channel, int offset) {
        return std::clamp(channel + offset, 0, 255);
    };
    for (int red = nearby(decoded.red, -kJpegDeviation); red <= nearby(decoded.red, kJpegDeviation); ++red)
        for (int green = nearby(decoded.green, -kJpegDeviation); green <= nearby(decoded.green, kJpegDeviation); ++green)
            for (int blue = nearby(decoded.blue, -kJpegDeviation); blue <= nearby(decoded.blue, kJpegDeviation); ++blue) {
                const RgbColour colour{static_cast<unsigned char>(red), static_cast<unsigned char>(green),
                                       static_cast<unsigned char>(blue)};
                if (EncodeBackgroundImage(colour, ImageFormat::Jpeg, 0) == bytes)
                    matches.push_back(colour);
            }
    if (matches.empty())
        return Problem(kNotAnOrrelisImage);
    if (matches.size() > 1)
        return Problem("it holds the colour only approximately: " + std::to_string(matches.size()) +
                       " colours give the same JPEG");
    ColourReading reading;
    reading.colour = matches.front();
    return reading;
}
