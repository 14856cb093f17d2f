#include "generator/style_sheet/modern_style_sheet_builder.h"

#include "generator/page/modern_menu_tree.h"
#include "style/colour_scheme.h"
#include "style/painted_colours.h"

#include <cstdlib>
#include <cstring>

const char kModernSettingsStart[] = "/* Menu style written by Orrelis */\n:where(:root){\n";
const char kModernSettingsEnd[] =
    ";\n}\n#orrelis-nav,#orrelis-nav *,#orrelis-nav ::before,#orrelis-nav ::after{box-sizing:border-box}\n";
const char kModernHorizontalLayout[] = "/* horizontal menu */\n";
const char kModernVerticalLayout[] = "/* vertical menu */\n";
const char kPageColourKeyword[] = "white";
const char kBorderColourKeyword[] = "currentColor";
const char kModernPropertyPrefix[] = "--orrelis-";

namespace {

// The menu as nested lists and the menu button: the small-screen form, which is also what a
// page without the script shows at every width (every list open, every link in the flow). With
// the script ("orrelis-js" on the html element), toggles and the menu button work, and
// sub-menus show while open. The current page's link is underlined, the entries that hold it
// dotted, so neither mark rests on colour alone. Every rule matches inside the menu only.
const char kCommonRules[] =
    "#orrelis-nav{font-family:var(--orrelis-font);font-size:var(--orrelis-size);line-height:1.5}\n"
    "#orrelis-nav ul{list-style:none;margin:0;padding:0}\n"
    "#orrelis-nav ul ul{padding-inline-start:1em;background:var(--orrelis-page)}\n"
    "#orrelis-nav li{position:relative;display:flex;flex-wrap:wrap}\n"
    "#orrelis-nav li>ul{flex-basis:100%}\n"
    "#orrelis-nav a,#orrelis-nav button{display:flex;align-items:center;min-width:var(--orrelis-target);"
    "min-height:var(--orrelis-target);margin:0;padding:.25em .5em;border:1px solid var(--orrelis-border);"
    "background:var(--orrelis-menu);color:var(--orrelis-text);font:inherit;font-weight:bold;text-decoration:none;"
    "overflow-wrap:anywhere;cursor:pointer}\n"
    "#orrelis-nav li>a{flex:1 1 0;min-width:0;justify-content:var(--orrelis-justify);text-align:var(--orrelis-align)}\n"
    "#orrelis-nav li>button{flex:none;justify-content:center;width:var(--orrelis-target);padding:0}\n"
    "#orrelis-nav a:hover,#orrelis-nav button:hover,#orrelis-nav [aria-expanded=true]{background:var(--orrelis-hover)}\n"
    "#orrelis-nav :focus-visible{outline:.1875rem solid var(--orrelis-text);outline-offset:-.3125rem}\n"
    "#orrelis-nav [aria-current=page]{text-decoration:underline;text-decoration-thickness:.15em;"
    "text-underline-offset:.2em}\n"
    "#orrelis-nav .orrelis-holds-current{text-decoration:underline dotted;text-decoration-thickness:.1em;"
    "text-underline-offset:.2em}\n"
    "#orrelis-skip:not(:focus){position:absolute;inset-inline-start:-100vw}\n"
    "#orrelis-nav button::after{content:\"\";width:.5em;height:.5em;margin:0 .25em;border:solid currentColor;"
    "border-width:0 .15em .15em 0;transform:translateY(-25%) rotate(45deg);transition:transform .2s}\n"
    "#orrelis-nav [aria-expanded=true]::after{transform:translateY(25%) rotate(225deg)}\n"
    "html:not(.orrelis-js) #orrelis-nav button,.orrelis-js #orrelis-menu ul{display:none}\n"
    ".orrelis-js #orrelis-menu [aria-expanded=true]+ul{display:block}\n"
    ".orrelis-js #orrelis-menu-button[aria-expanded=false]+#orrelis-menu{display:none}\n"
    "@media (prefers-reduced-motion:reduce){#orrelis-nav button::after{transition:none}}\n"
    "@media (forced-colors:active){#orrelis-nav [aria-expanded=true],#orrelis-nav a:hover{outline:.125rem dashed}"
    "#orrelis-nav :focus-visible{outline:.1875rem solid Highlight}}\n";

// The wide-screen rules that both layouts share, with the script only: sub-menus stand beside
// or below their entry, over the page; one that would leave the window or cover a list that
// holds it opens the other way ("orrelis-flip"), and where neither side has room, below its
// entry inside its parent's column ("orrelis-below"), both set by the script. A toggle whose
// sub-menu opens sideways points to that side.
const char kWideRules[] =
    ".orrelis-js #orrelis-nav li{width:var(--orrelis-width)}\n"
    ".orrelis-js #orrelis-nav ul ul{position:absolute;z-index:1;width:var(--orrelis-width);padding:0}\n"
    ".orrelis-js #orrelis-nav ul ul ul{top:0;inset-inline-start:100%}\n"
    ".orrelis-js #orrelis-nav ul ul.orrelis-flip{inset-inline-start:auto;inset-inline-end:0}\n"
    ".orrelis-js #orrelis-nav ul ul ul.orrelis-flip{inset-inline-end:100%}\n"
    ".orrelis-js #orrelis-nav ul ul.orrelis-below{position:static;width:auto;padding-inline-start:1em}\n"
    ".orrelis-js #orrelis-nav .orrelis-below li{width:auto}\n"
    ".orrelis-js #orrelis-menu-button{display:none}\n";

// Horizontal: the top-level items in a row, their sub-menus dropping below, deeper ones beside.
const char kHorizontalRules[] =
    ".orrelis-js #orrelis-menu-button[aria-expanded]+#orrelis-menu{display:flex}\n"
    ".orrelis-js #orrelis-menu>li>ul{top:100%;inset-inline-start:0}\n"
    ".orrelis-js #orrelis-menu ul button::after{transform:rotate(-45deg)}\n"
    ".orrelis-js #orrelis-menu ul button:dir(rtl)::after{transform:rotate(135deg)}\n"
    "}\n";

// Vertical: a column, sub-menus opening beside it.
const char kVerticalRules[] =
    ".orrelis-js #orrelis-menu-button[aria-expanded]+#orrelis-menu{display:block}\n"
    ".orrelis-js #orrelis-menu>li>ul{top:0;inset-inline-start:100%}\n"
    ".orrelis-js #orrelis-menu>li>ul.orrelis-flip{inset-inline-start:auto;inset-inline-end:100%}\n"
    ".orrelis-js #orrelis-menu button::after{transform:rotate(-45deg)}\n"
    ".orrelis-js #orrelis-menu button:dir(rtl)::after{transform:rotate(135deg)}\n"
    "}\n";


// numerator / denominator in the shortest exact decimal form; the denominator divides a power
// of ten.
std::string DecimalText(long long numerator, int denominator)
{
    const bool negative = numerator < 0;
    const long long magnitude = std::llabs(numerator);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / denominator);
    long long rest = magnitude % denominator;
    if (rest == 0)
        return text;
    text += '.';
    while (rest != 0) {
        rest *= 10;
        text += static_cast<char>('0' + rest / denominator);
        rest %= denominator;
    }
    return text;
}

std::string RgbaText(const RgbColour& colour, int transparency)
{
    return "rgba(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
           std::to_string(colour.blue) + "," + AlphaText(transparency) + ")";
}

// A chosen colour's text, or the keyword of the style's own.
std::string ColourValue(const wxString& chosen, const std::string& keyword)
{
    return chosen.empty() ? keyword : chosen.ToStdString();
}

const char* JustifyContent(TextAlign textAlign)
{
    switch (textAlign) {
    case TextAlign::Left:
        return "flex-start";
    case TextAlign::Right:
        return "flex-end";
    default:
        return "center";
    }
}

void AppendSetting(std::string& sheet, const char* name, const std::string& value, bool last = false)
{
    sheet += kModernPropertyPrefix;
    sheet += name;
    sheet += ':';
    sheet += value;
    if (!last)
        sheet += ";\n";
}

}  // namespace

std::string RemText(int pixels)
{
    return DecimalText(pixels, 16) + "rem";
}

std::string AlphaText(int transparency)
{
    return DecimalText(transparency, 100);
}

const char* LogicalTextAlign(TextAlign textAlign)
{
    switch (textAlign) {
    case TextAlign::Left:
        return "start";
    case TextAlign::Center:
        return "center";
    case TextAlign::Right:
        return "end";
    default:
        return "";
    }
}

const char* ColourKeyword(const RgbColour& colour)
{
    return colour == kWhite ? "white" : "black";
}

namespace {

// The six colour properties of one scheme, the last one ending the line without its ";".
void AppendColours(std::string& sheet, const StyleSettings& scheme)
{
    const PaintedColours painted = PaintedColoursOf(scheme);
    const RgbColour pageText = ReadableTextColour(painted.background, painted.background);
    AppendSetting(sheet, "menu", RgbaText(scheme.menuColour, scheme.transparency));
    AppendSetting(sheet, "hover", RgbaText(scheme.hoverColour, scheme.transparency));
    AppendSetting(sheet, "page", ColourValue(scheme.backgroundColourText, kPageColourKeyword));
    AppendSetting(sheet, "page-text", ColourKeyword(pageText));
    AppendSetting(sheet, "text", ColourValue(scheme.fontColourText, ColourKeyword(painted.font)));
    AppendSetting(sheet, "border", ColourValue(scheme.borderColourText, kBorderColourKeyword), true);
}

}  // namespace

const char kModernDarkSchemeStart[] = "@media (prefers-color-scheme:dark){:where(:root){\n";
const char kModernDarkSchemeEnd[] = "\n}}\n";

std::string ModernDarkSchemeRule(const StyleSettings& settings)
{
    if (!WritesDarkScheme(settings))
        return std::string();
    std::string rule = kModernDarkSchemeStart;
    AppendColours(rule, InColourScheme(settings, ColourScheme::Dark));
    rule += kModernDarkSchemeEnd;
    return rule;
}

std::string ModernStyleSheetInScheme(std::string_view sheet, ColourScheme scheme)
{
    const size_t start = sheet.find(kModernDarkSchemeStart);
    const size_t end = start == std::string_view::npos ? start : sheet.find(kModernDarkSchemeEnd, start);
    if (end == std::string_view::npos)
        return std::string(sheet);
    std::string shown(sheet.substr(0, start));
    if (scheme == ColourScheme::Dark) {
        // The same declarations under the same selector, out of their media query.
        const size_t rootStart = sheet.find(":where(:root){", start);
        shown += sheet.substr(rootStart, end - rootStart);
        shown += "\n}\n";
    }
    shown += sheet.substr(end + std::strlen(kModernDarkSchemeEnd));
    return shown;
}

std::string BuildModernStyleSheet(const std::vector<ItemLineView>& entries, const StyleSettings& settings)
{
    const bool vertical = settings.menuAlignment == MenuAlignment::Vertical;

    std::string sheet = kModernSettingsStart;
    AppendColours(sheet, InColourScheme(settings, ColourScheme::Light));
    sheet += ";\n";
    AppendSetting(sheet, "width", RemText(settings.itemWidth));
    AppendSetting(sheet, "target", RemText(settings.targetSize));
    AppendSetting(sheet, "size", RemText(settings.fontSize));
    AppendSetting(sheet, "align", LogicalTextAlign(settings.textAlign));
    AppendSetting(sheet, "justify", JustifyContent(settings.textAlign));
    AppendSetting(sheet, "font", settings.fontFamily.ToStdString(wxConvUTF8), true);
    sheet += kModernSettingsEnd;
    sheet += ModernDarkSchemeRule(settings);
    sheet += kCommonRules;

    sheet += ModernWideScreenQuery(entries, settings);
    sheet += "{\n";
    sheet += vertical ? kModernVerticalLayout : kModernHorizontalLayout;
    sheet += kWideRules;
    sheet += vertical ? kVerticalRules : kHorizontalRules;
    return sheet;
}

std::string ModernWideScreenQuery(const std::vector<ItemLineView>& entries, const StyleSettings& settings)
{
    // Widened so that no item width times columns can overflow.
    const bool vertical = settings.menuAlignment == MenuAlignment::Vertical;
    const long long columns = ModernMenuColumns(ModernMenuItems(entries), vertical);
    const long long wideFrom = columns * settings.itemWidth + kModernPagePadding;
    return "@media (min-width:" + DecimalText(wideFrom, 16) + "em)";
}
