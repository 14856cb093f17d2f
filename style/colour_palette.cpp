/*
 * Fills both sixteen-slot ramps by arithmetic on the slot index, with each channel staying within
 * a byte.
 */
#include "style/colour_palette.h"

CustomColourPalette BlueRamp()
{
    CustomColourPalette palette;
    for (int i = 0; i < kCustomColourCount; ++i)
        palette[i] = RgbColour{static_cast<unsigned char>(6 * i), static_cast<unsigned char>(10 * i),
                               static_cast<unsigned char>(16 * i)};
    return palette;
}

CustomColourPalette GreyRamp()
{
    CustomColourPalette palette;
    for (int i = 0; i < kCustomColourCount; ++i) {
        // Slot 15 gives 255 - 240 = 15, so the cast never wraps.
        const auto level = static_cast<unsigned char>(255 - 16 * i);
        palette[i] = RgbColour{level, level, level};
    }
    return palette;
}
