#include "generator/frozen/modern_style_sheet_builder_0_1_4.h"

#include "generator/page/modern_menu_tree.h"
#include "style/painted_colours.h"

#include <cstdlib>

namespace form_0_1_4 {

const char kModernSettingsStart[] = "/* Menu style written by Orrelis */\n:root{\n";
const char kModernSettingsEnd[] = ";\n}\n*,::before,::after{box-sizing:border-box}\n";
const char kModernHorizontalLayout[] = "/* horizontal menu */\n";
const char kModernVerticalLayout[] = "/* vertical menu */\n";
const char kPageColourKeyword[] = "white";
const char kBorderColourKeyword[] = "currentColor";

namespace {

// The page, the menu as nested lists and the menu button: the small-screen form, which is also
// what a page without the script shows (every list open, every link in the flow). With the
// script (".js" on the html element), toggles and the menu button work, and sub-menus show while open.
const char kCommonRules[] =
    "body{margin:0;padding:1rem;background:var(--page);color:var(--page-text);"
    "font-family:var(--font);font-size:var(--size);line-height:1.5}\n"
    "main{max-width:40em}\n"
    "#navi ul{list-style:none;margin:0;padding:0}\n"
    "#navi ul ul{padding-inline-start:1em;background:var(--page)}\n"
    "#navi li{position:relative;display:flex;flex-wrap:wrap}\n"
    "#navi li>ul{flex-basis:100%}\n"
    "#navi a,#navi button{display:flex;align-items:center;min-width:var(--target);min-height:var(--target);"
    "margin:0;padding:.25em .5em;border:1px solid var(--border);background:var(--menu);color:var(--text);"
    "font:inherit;font-weight:bold;text-decoration:none;overflow-wrap:anywhere;cursor:pointer}\n"
    "#navi a{flex:1 1 0;min-width:0;justify-content:var(--justify);text-align:var(--align)}\n"
    "#navi li>button{flex:none;justify-content:center;width:var(--target);padding:0}\n"
    "#navi a:hover,#navi button:hover,#navi [aria-expanded=true]{background:var(--hover)}\n"
    "#navi :focus-visible{outline:.1875rem solid var(--text);outline-offset:-.3125rem}\n"
    "#navi button::after{content:\"\";width:.5em;height:.5em;margin:0 .25em;border:solid currentColor;"
    "border-width:0 .15em .15em 0;transform:translateY(-25%) rotate(45deg);transition:transform .2s}\n"
    "#navi [aria-expanded=true]::after{transform:translateY(25%) rotate(225deg)}\n"
    "html:not(.js) #navi button,.js #menu ul{display:none}\n"
    ".js #menu [aria-expanded=true]+ul{display:block}\n"
    ".js #menu-button[aria-expanded=false]+#menu{display:none}\n"
    "@media (prefers-reduced-motion:reduce){#navi button::after{transition:none}}\n"
    "@media (forced-colors:active){#navi [aria-expanded=true],#navi a:hover{outline:.125rem dashed}"
    "#navi :focus-visible{outline:.1875rem solid Highlight}}\n";

// The wide-screen rules that both layouts share: sub-menus stand beside or below their entry,
// over the page; one that would leave the window opens the other way ("flip", set by the
// script). Without the script a sub-menu shows while its entry is hovered or holds the focus.
const char kWideRules[] =
    "#navi li{width:var(--width)}\n"
    "#navi ul ul{position:absolute;z-index:1;width:var(--width);padding:0}\n"
    "#navi ul ul ul{top:0;inset-inline-start:100%}\n"
    "#navi ul ul.flip{inset-inline-start:auto;inset-inline-end:0}\n"
    "#navi ul ul ul.flip{inset-inline-end:100%}\n"
    ".js #menu-button{display:none}\n"
    "html:not(.js) #menu ul{opacity:0;pointer-events:none}\n"
    "html:not(.js) #menu li:hover>ul,html:not(.js) #menu li:focus-within>ul{opacity:1;pointer-events:auto}\n";

// Horizontal: the top-level items in a row, their sub-menus dropping below.
const char kHorizontalRules[] =
    ".js #menu-button[aria-expanded]+#menu,#menu{display:flex}\n"
    "#menu>li>ul{top:100%;inset-inline-start:0}\n"
    "}\n";

// Vertical: a column at the start of the page with the content beside it; sub-menus open
// beside the column.
const char kVerticalRules[] =
    "body{display:flex;align-items:flex-start;gap:2rem}\n"
    "#navi{flex:none;width:var(--width)}\n"
    "main{flex:1 1 0}\n"
    ".js #menu-button[aria-expanded]+#menu{display:block}\n"
    "#menu>li>ul{top:0;inset-inline-start:100%}\n"
    "#menu>li>ul.flip{inset-inline-start:auto;inset-inline-end:100%}\n"
    "}\n";

// Room that the page's own padding takes beside the menu, in px.
constexpr int kPagePadding = 32;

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
    sheet += "--";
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

std::string BuildModernStyleSheet(const std::vector<ItemLineView>& entries, const StyleSettings& settings)
{
    const PaintedColours painted = PaintedColoursOf(settings);
    const RgbColour pageText = ReadableTextColour(painted.background, painted.background);
    const bool vertical = settings.menuAlignment == MenuAlignment::Vertical;

    std::string sheet = kModernSettingsStart;
    AppendSetting(sheet, "menu", RgbaText(settings.menuColour, settings.transparency));
    AppendSetting(sheet, "hover", RgbaText(settings.hoverColour, settings.transparency));
    AppendSetting(sheet, "page", ColourValue(settings.backgroundColourText, kPageColourKeyword));
    AppendSetting(sheet, "page-text", ColourKeyword(pageText));
    AppendSetting(sheet, "text", ColourValue(settings.fontColourText, ColourKeyword(painted.font)));
    AppendSetting(sheet, "border", ColourValue(settings.borderColourText, kBorderColourKeyword));
    AppendSetting(sheet, "width", RemText(settings.itemWidth));
    AppendSetting(sheet, "target", RemText(settings.targetSize));
    AppendSetting(sheet, "size", RemText(settings.fontSize));
    AppendSetting(sheet, "align", LogicalTextAlign(settings.textAlign));
    AppendSetting(sheet, "justify", JustifyContent(settings.textAlign));
    AppendSetting(sheet, "font", settings.fontFamily.ToStdString(wxConvUTF8), true);
    sheet += kModernSettingsEnd;
    sheet += kCommonRules;

    // Widened so that no item width times columns can overflow.
    const long long columns = ModernMenuColumns(ModernMenuItems(entries), vertical);
    const long long wideFrom = columns * settings.itemWidth + kPagePadding;
    sheet += "@media (min-width:" + DecimalText(wideFrom, 16) + "em){\n";
    sheet += vertical ? kModernVerticalLayout : kModernHorizontalLayout;
    sheet += kWideRules;
    sheet += vertical ? kVerticalRules : kHorizontalRules;
    return sheet;
}

}  // namespace form_0_1_4
