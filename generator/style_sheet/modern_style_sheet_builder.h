#pragma once
// Builds the style sheet of the modern page style. Its first rule holds every setting as a
// custom property, one to a line: the menu and hover colours with the transparency as their
// alpha, the page, text and border colours (a colour never chosen takes the style's own, named
// by a keyword), the item width, target size and font size in rem, the text alignment and the
// font family. A dark colour scheme, when one is given, redefines the colour properties in the
// rule after it. The rules after those are fixed but for the layout's own rules and the width below
// which the menu collapses into one menu button; that width is where the menu's columns no
// longer fit, so the sheet depends on the entries too. Every size is in em or rem, and every
// side is a logical one, so a right-to-left page mirrors the menu.

#include <string>
#include <string_view>
#include <vector>

#include "menu/item_line.h"
#include "style/colour_scheme.h"
#include "style/style_settings.h"

// The names of the custom properties, each written as "--name:value;" on a line of its own.
extern const char kModernPropertyPrefix[];  // "--orrelis-", before each name
extern const char kModernSettingsStart[];  // the header comment and the opening of the first rule
extern const char kModernSettingsEnd[];    // what follows the font family, the last setting
extern const char kModernHorizontalLayout[];  // the comment that opens the wide-screen rules of each layout
extern const char kModernVerticalLayout[];

// The dark colour scheme's rule: the colour properties again, for a browser whose reader
// prefers dark. It stands right after the first rule, and only where a dark colour is given.
extern const char kModernDarkSchemeStart[];  // "@media (prefers-color-scheme:dark){:where(:root){" and a line end
extern const char kModernDarkSchemeEnd[];
// The rule, or "" when the settings give no dark colour (or are not modern).
std::string ModernDarkSchemeRule(const StyleSettings& settings);
// The sheet as a browser would apply it in one scheme whatever its reader prefers: for the
// light scheme without the dark scheme's rule, for the dark one with that rule's colours
// applied always. A sheet without a dark scheme comes back as it is. The preview shows either.
std::string ModernStyleSheetInScheme(std::string_view sheet, ColourScheme scheme);

// Keywords of the colours never chosen.
extern const char kPageColourKeyword[];      // the page: white
extern const char kBorderColourKeyword[];    // the border: the text's own colour

// A length in px as rem (px / 16), in the shortest decimal form: 120 gives "7.5rem".
std::string RemText(int pixels);
// The transparency as an alpha value: 90 gives "0.9", 100 gives "1".
std::string AlphaText(int transparency);
// "start", "center" or "end" for the text alignments (left and right are the reading
// direction's start and end, so they swap on a right-to-left page); "" for any other value.
const char* LogicalTextAlign(TextAlign textAlign);

// "black" or "white".
const char* ColourKeyword(const RgbColour& colour);

std::string BuildModernStyleSheet(const std::vector<ItemLineView>& entries, const StyleSettings& settings);

// The media query of the wide-screen form: from the width where the menu's columns (see
// ModernMenuColumns) and the page's padding fit.
std::string ModernWideScreenQuery(const std::vector<ItemLineView>& entries, const StyleSettings& settings);
