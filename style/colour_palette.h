#pragma once
// The custom colours offered by the colour dialogs: a blue ramp for most colours and a grey
// ramp for the page background.

#include "style/style_settings.h"

#include <array>

constexpr int kCustomColourCount = 16;
using CustomColourPalette = std::array<RgbColour, kCustomColourCount>;

// Slot i is (6i, 10i, 16i): black up to (90, 150, 240).
CustomColourPalette BlueRamp();
// Slot i is 255 - 16i on every channel: white down to (15, 15, 15).
CustomColourPalette GreyRamp();
