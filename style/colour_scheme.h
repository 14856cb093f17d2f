#pragma once
// The modern page's two colour schemes. The five colours make the light one; the dark one is
// what a browser shows when its reader prefers dark, and takes each dark colour given in place
// of its light one. A page gets a dark scheme only when a dark colour is given, so a site
// without one stays as it was. The classic page has no dark scheme.

#include "style/style_settings.h"

enum class ColourScheme { Light, Dark };

// "light" or "dark", as the findings name a scheme.
const char* ColourSchemeName(ColourScheme scheme);

// Whether any of the five dark colours is given.
bool HasDarkColours(const StyleSettings& settings);

// Whether the page written from these settings has a dark scheme: modern, with a dark colour.
bool WritesDarkScheme(const StyleSettings& settings);

// The settings with the five colours of the scheme in the places of the light ones, and no dark
// colour left, so the result describes that one scheme alone.
StyleSettings InColourScheme(const StyleSettings& settings, ColourScheme scheme);

// A site records the dark scheme whole, so a dark colour read back may only repeat its light one:
// each such colour becomes not given, as it most likely was. When every dark colour repeats its
// light one, the dark menu colour stays given, so the page keeps its dark scheme.
void ForgetDarkColoursLikeLight(StyleSettings& settings);
