#include "generator/style_sheet/style_sheet_builder.h"

#include "generator/base/latin1_text.h"
#include "generator/base/site_files.h"
#include "generator/style_sheet/style_sheet_texts.h"

namespace {

const char kSheetHeader[] = "/* CSS generated with Orrelis by Corvath */\n";

std::string BackgroundOf(SiteFile image)
{
    return std::string("background: url(") + SiteFileName(image) + ");";
}

}  // namespace

std::string BuildStyleSheet(const StyleSettings& settings)
{
    const bool vertical = settings.menuAlignment == MenuAlignment::Vertical;
    // Widened so that the derived measures of any int width cannot overflow.
    const long long width = settings.itemWidth;
    const std::string itemWidth = std::to_string(width);
    const std::string listWidth = std::to_string(width + kListItemExtra);
    // An item width of 120 gives 124 in the vertical layout, one item across, and 120 × 4 + 20 =
    // 500 in the horizontal one, from which the reader gets the width back as (500 - 20) / 4.
    const std::string menuWidth = vertical
        ? listWidth
        : std::to_string(width * kHorizontalMenuItems + kHorizontalMenuExtra);
    const std::string background = CssLatin1(settings.backgroundColourText);
    const std::string fontColour = CssLatin1(settings.fontColourText);
    // The colour is always followed by one space, so an unchosen colour leaves two.
    const std::string border = kBorderColourStart + CssLatin1(settings.borderColourText) + kBorderColourEnd;
    const std::string textAlign = TextAlignName(settings.textAlign);

    std::string sheet(kSheetHeader);

    // The reader ends the font family at the last kFontSizeStart in the sheet, so that text must
    // not be written again further down.
    sheet += kBackgroundStart + background + kFontFamilyStart + CssLatin1(settings.fontFamily)
        + kFontSizeStart + std::to_string(settings.fontSize) + "px;}\n" + kNaviStart;
    // The reader tells the layouts apart by whether this text directly follows kNaviStart, so
    // nothing may come between the two.
    if (vertical)
        sheet += kVerticalNaviWidth + std::to_string(width + kNaviColumnExtra) + "px;";

    sheet += std::string("}\n") + kMenuRuleStart + "position:absolute;top:3em;left:3em;";
    sheet += "display:block;margin:0;padding:0;";
    sheet += kWidthStart + menuWidth + "px;}\n.menu ul{position:absolute;display:block;";
    sheet += "width:" + listWidth + "px;margin:0;padding:0;}\n";

    sheet += ".menu li ul{visibility:hidden;";
    if (vertical)
        sheet += "\n\tmargin-left:" + listWidth + "px;margin-top:-23px;";

    sheet += "}\n.menu li li ul{position:absolute;top:auto;";
    // With top and left at auto the list keeps the place it would have in the flow, and the
    // margins move it from there: one list width to the right and 23px up, in both layouts.
    sheet += "left:auto;margin-left:" + listWidth + "px;margin-top:-23px;}\n";

    // The empty comments and the "* html" rule steer old browsers; they are written as is.
    sheet += ".menu li{list-style:none;width:" + listWidth
        + "px;height:auto;display:inline;display/**/:block;float:none;";
    sheet += "float/**/:left;margin:0;padding:0;}\n";
    sheet += "* html .menu li li{display:inline;}\n";

    // First styling of the links: JPEG backgrounds and the opacity filter.
    sheet += kTextAlignStart + textAlign + kValueEnd + BackgroundOf(SiteFile::LinkBackgroundJpeg);
    // The number counts opacity, so 100 is fully opaque and 0 invisible.
    sheet += kOpacityStart + std::to_string(settings.transparency) + ");" + border
        + kFontColourStart + fontColour + ";display:block;width:" + itemWidth
        + "px;text-decoration:none;padding:2px 0;";
    sheet += "margin:1px;font-weight:bold;}\n";
    sheet += ".menu a:hover {" + BackgroundOf(SiteFile::HoverBackgroundJpeg);
    sheet += border + "}\n";
    sheet += ".menu a:focus {background-color: #aaf;}\n";
    sheet += ".menu span {display:none;}\n";

    // Second styling under a child selector: PNG backgrounds carry the transparency instead.
    sheet += "div[id=\"navi\"]>.menu a {text-align:" + textAlign + ";" + BackgroundOf(SiteFile::LinkBackgroundPng);
    // The reader takes alignment, border and font colour from the first styling only; these
    // repeats are checked when the whole sheet is compared.
    sheet += border + "color:" + fontColour + ";display:block;width:" + itemWidth
        + "px;text-decoration:none;padding:2px 0;margin:1px;}\n";
    sheet += "div[id=\"navi\"]>.menu a:hover {" + border;
    sheet += BackgroundOf(SiteFile::HoverBackgroundPng) + "}\n";

    // At an item width of 120 the #navi column is 150px wide and the content starts at 180px,
    // clear of it.
    if (vertical)
        sheet += "#content {margin-left:" + std::to_string(width + kContentOffsetExtra)
            + "px;width:450px;}\n";
    sheet += "#content p a:link, a:visited {}\n#content a:hover {}\n";
    return sheet;
}
