#include "generator/images/background_reader.h"

#include "generator/images/background_image.h"
#include "generator/base/site_files.h"

namespace {

const char kNotAnOrrelisImage[] = "not the one-pixel image that Orrelis writes";

ColourReading Problem(std::string reason)
{
    ColourReading reading;
    reading.problem = std::move(reason);
    return reading;
}

}  // namespace

ColourReading ReadPngBackground(const std::string& bytes, int transparency)
{
    const std::optional<DecodedPng> image = DecodePngImage(bytes);
    // The empty result is ruled out first, since the tests after it dereference the optional.
    if (!image || image->width != 1 || image->height != 1 || !image->hasAlpha)
        return Problem(std::string(kNotAnOrrelisImage) + " (with an alpha channel)");
    // The alpha that the writer sets for this transparency.
    const int written = BackgroundAlpha(transparency);
    const int alpha = image->alpha;
    if (alpha != written)
        return Problem("its alpha " + std::to_string(alpha) + " does not match the transparency " +
                       std::to_string(transparency) + " in " + SiteFileName(SiteFile::StyleSheet) +
                       ", for which Orrelis writes " +
                       std::to_string(written));
    ColourReading reading;
    reading.colour = image->colour;
    return reading;
}
