#pragma once
// Reads menu.css back into the settings it was written from: the three colours written as
// text, transparency, item width, font size, font family, text alignment and layout. Each
// value is taken where the sheet first holds it; the sheet that those values make must then be
// the sheet read, byte for byte, so the first line that differs is the one not understood.

#include <optional>
#include <string_view>

#include "generator/base/read_problem.h"
#include "style/style_settings.h"

struct StyleSheetReading {
    // The settings read; the image colours, the dummy text and the output folder keep their
    // start values, as the sheet does not hold them.
    StyleSettings settings;
    std::optional<ReadProblem> problem;  // set when the sheet cannot be read
};

StyleSheetReading ReadStyleSheet(std::string_view sheet);
