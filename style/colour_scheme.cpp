#include "style/colour_scheme.h"

#include <variant>

namespace {

using S = StyleSettings;

// Each dark colour and the light colour it stands in for.
struct DarkColour {
    wxString S::*dark;
    std::variant<RgbColour S::*, wxString S::*> light;
};

const DarkColour kDarkColours[] = {
    {&S::darkMenuColourText, &S::menuColour},
    {&S::darkHoverColourText, &S::hoverColour},
    {&S::darkBackgroundColourText, &S::backgroundColourText},
    {&S::darkFontColourText, &S::fontColourText},
    {&S::darkBorderColourText, &S::borderColourText},
};

}  // namespace

const char* ColourSchemeName(ColourScheme scheme)
{
    return scheme == ColourScheme::Dark ? "dark" : "light";
}

bool HasDarkColours(const StyleSettings& settings)
{
    for (const DarkColour& colour : kDarkColours)
        if (!(settings.*colour.dark).empty())
            return true;
    return false;
}

bool WritesDarkScheme(const StyleSettings& settings)
{
    return settings.pageStyle == PageStyle::Modern && HasDarkColours(settings);
}

StyleSettings InColourScheme(const StyleSettings& settings, ColourScheme scheme)
{
    StyleSettings inScheme = settings;
    for (const DarkColour& colour : kDarkColours) {
        const wxString& dark = settings.*colour.dark;
        inScheme.*colour.dark = wxString();
        if (scheme == ColourScheme::Light || dark.empty())
            continue;
        if (const auto* light = std::get_if<RgbColour S::*>(&colour.light)) {
            RgbColour parsed;
            if (ParseColourText(dark, parsed))
                inScheme.**light = parsed;
        } else {
            inScheme.*std::get<wxString S::*>(colour.light) = dark;
        }
    }
    return inScheme;
}

void ForgetDarkColoursLikeLight(StyleSettings& settings)
{
    if (!HasDarkColours(settings))
        return;
    const StyleSettings light = InColourScheme(settings, ColourScheme::Light);
    const StyleSettings dark = InColourScheme(settings, ColourScheme::Dark);
    bool anyDiffers = false;
    for (const DarkColour& colour : kDarkColours) {
        const bool same = std::visit([&](auto member) { return light.*member == dark.*member; }, colour.light);
        if (same)
            settings.*colour.dark = wxString();
        else
            anyDiffers = true;
    }
    if (!anyDiffers)
        settings.darkMenuColourText = ColourText(settings.menuColour);
}
