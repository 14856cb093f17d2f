#pragma once
// Reads the colour back from a background image of the site. The PNG form keeps the colour
// exactly and the transparency in its alpha; the JPEG form is lossy and is not read.

#include <optional>
#include <string>

#include "style/style_settings.h"

struct ColourReading {
    RgbColour colour;
    std::optional<std::string> problem;  // why the bytes give no colour, in plain words
};

// The pixel of a one-pixel PNG with alpha, as Orrelis writes it for this transparency.
ColourReading ReadPngBackground(const std::string& bytes, int transparency);
