#pragma once
// What the X server shows on the screen, and how well text stands out from its background.
// For GUI tests that link GTK.

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

// What the X server shows in this rectangle of the screen, read afresh each time (the
// toolkit's screen context hands back its first picture again on later reads).
inline wxImage Screenshot(const wxRect& onScreen)
{
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), onScreen.x, onScreen.y,
                                                 onScreen.width, onScreen.height);
    wxImage image(onScreen.width, onScreen.height);
    if (!shot)
        return image;
    const int stride = gdk_pixbuf_get_rowstride(shot);
    const int channels = gdk_pixbuf_get_n_channels(shot);
    const guchar* pixels = gdk_pixbuf_get_pixels(shot);
    for (int y = 0; y < onScreen.height; ++y) {
        for (int x = 0; x < onScreen.width; ++x) {
            const guchar* pixel = pixels + y * stride + x * channels;
            image.SetRGB(x, y, pixel[0], pixel[1], pixel[2]);
        }
    }
    g_object_unref(shot);
    return image;
}

// The relative luminance of an sRGB colour (WCAG 2).
inline double RelativeLuminance(unsigned char red, unsigned char green, unsigned char blue)
{
    const auto linear = [](unsigned char channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

inline double ContrastRatio(double first, double second)
{
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The contrast of the text in a picture of one piece of text: the commonest colour is taken
// as the background, and the pixel that differs most from it as the text's own colour (the
// middle of a stroke; its anti-aliased edges lie between the two).
inline double TextContrast(const wxImage& picture)
{
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            ++counts[{picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y)}];
    if (counts.empty())
        return 1.0;
    const auto background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->first;
    const double backgroundLuminance =
        RelativeLuminance(std::get<0>(background), std::get<1>(background), std::get<2>(background));
    double best = 1.0;
    for (const auto& [colour, count] : counts)
        best = std::max(best, ContrastRatio(backgroundLuminance, RelativeLuminance(std::get<0>(colour),
                                                                                   std::get<1>(colour),
                                                                                   std::get<2>(colour))));
    return best;
}
