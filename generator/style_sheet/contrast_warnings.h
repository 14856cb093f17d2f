#pragma once
// Warns about link text that is hard to read: the font colour against the menu colour and
// against the hover colour, each as the page paints it (see painted_colours.h), in either page
// style. orrelis-generate prints the texts; the main window can show the same ones.

#include <string>
#include <vector>

#include "style/style_settings.h"

// One text per pair below 4.5:1, naming both colours and the ratio, e.g. "low contrast: the font
// colour #777777 on the menu colour #B0C4DE (painted at 90% over #FFFFFF as #B8CAE1) is 2.93:1,
// below 4.5:1". Empty when both pairs read well. A modern page with a dark scheme is checked in
// both schemes, and each text names its scheme ("low contrast in the dark colour scheme: ...").
std::vector<std::string> ContrastWarnings(const StyleSettings& settings);

// The ratio as the warnings write it: two decimals, cut rather than rounded, so a ratio just
// below the limit never shows as the limit itself.
std::string ContrastRatioText(double ratio);
