// menu.css byte for byte for both layouts, plus the parts that follow single settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/style_sheet/style_sheet_builder.h"

namespace {

StyleSettings Defaults()
{
    return StyleSettings();
}

// Differs from the defaults in layout, colours, transparency, alignment and font, but keeps the
// item width, so the widths in the two expected sheets can be compared directly.
StyleSettings ChosenColoursVertical()
{
    StyleSettings settings;
    settings.menuAlignment = MenuAlignment::Vertical;
    settings.backgroundColourText = "#FFFFFF";
    settings.fontColourText = "#000080";
    settings.borderColourText = "#FF0000";
    settings.transparency = 0;
    settings.textAlign = TextAlign::Right;
    settings.fontSize = 14;
    // The quotes are expected in the sheet just as they stand here, without escaping.
    settings.fontFamily = "Georgia, \"Times New Roman\"";
    return settings;
}

TEST(StyleSheetWriter, HorizontalDefaultsWithNoColourChosen)
{
    // A colour that was not chosen is an empty text, which leaves "background:;" and "color:;" and
    // two blanks in "1px  solid". With the default item width 120 the list items are 124 wide, 4
    // more, and the whole menu is 500, which is 4 times 120 plus 20. The first link rules use the
    // JPEG images and an opacity filter, the later rules for div[id="navi"] the PNG images without
    // a filter.
    const std::string expected =
        "/* CSS generated with Orrelis by Corvath */\n"
        "body {background:;font-family:verdana,serif;margin-top:8%;font-size:12px;}\n"
        "#navi {display:none;}\n"
        ".menu {position:absolute;top:3em;left:3em;display:block;margin:0;padding:0;width:500px;}\n"
        ".menu ul{position:absolute;display:block;width:124px;margin:0;padding:0;}\n"
        ".menu li ul{visibility:hidden;}\n"
        ".menu li li ul{position:absolute;top:auto;left:auto;margin-left:124px;margin-top:-23px;}\n"
        ".menu li{list-style:none;width:124px;height:auto;display:inline;display/**/:block;"
        "float:none;float/**/:left;margin:0;padding:0;}\n"
        "* html .menu li li{display:inline;}\n"
        ".menu a {text-align:center;background: url(link_bg.jpg);filter:Alpha(opacity=90);"
        "border:1px  solid;color:;display:block;width:120px;text-decoration:none;padding:2px 0;"
        "margin:1px;font-weight:bold;}\n"
        ".menu a:hover {background: url(hover_bg.jpg);border:1px  solid;}\n"
        ".menu a:focus {background-color: #aaf;}\n"
        ".menu span {display:none;}\n"
        "div[id=\"navi\"]>.menu a {text-align:center;background: url(link_bg.png);border:1px  solid;"
        "color:;display:block;width:120px;text-decoration:none;padding:2px 0;margin:1px;}\n"
        "div[id=\"navi\"]>.menu a:hover {border:1px  solid;background: url(hover_bg.png);}\n"
        "#content p a:link, a:visited {}\n"
        "#content a:hover {}\n";
    EXPECT_EQ(BuildStyleSheet(Defaults()), expected);
}

TEST(StyleSheetWriter, VerticalWithChosenColours)
{
    // Vertical adds to the sheet in three places: #navi floats with width 150 (120 + 30), the
    // first submenu gets a second line with its margins, and a #content rule appears with margin
    // 180 (120 + 60). The menu itself is now as wide as one item, 124 instead of 500. Transparency
    // 0 is still written out as opacity=0.
    const std::string expected =
        "/* CSS generated with Orrelis by Corvath */\n"
        "body {background:#FFFFFF;font-family:Georgia, \"Times New Roman\";margin-top:8%;"
        "font-size:14px;}\n"
        "#navi {display:none;float:left;width:150px;}\n"
        ".menu {position:absolute;top:3em;left:3em;display:block;margin:0;padding:0;width:124px;}\n"
        ".menu ul{position:absolute;display:block;width:124px;margin:0;padding:0;}\n"
        ".menu li ul{visibility:hidden;\n"
        "\tmargin-left:124px;margin-top:-23px;}\n"
        ".menu li li ul{position:absolute;top:auto;left:auto;margin-left:124px;margin-top:-23px;}\n"
        ".menu li{list-style:none;width:124px;height:auto;display:inline;display/**/:block;"
        "float:none;float/**/:left;margin:0;padding:0;}\n"
        "* html .menu li li{display:inline;}\n"
        ".menu a {text-align:right;background: url(link_bg.jpg);filter:Alpha(opacity=0);"
        "border:1px #FF0000 solid;color:#000080;display:block;width:120px;text-decoration:none;"
        "padding:2px 0;margin:1px;font-weight:bold;}\n"
        ".menu a:hover {background: url(hover_bg.jpg);border:1px #FF0000 solid;}\n"
        ".menu a:focus {background-color: #aaf;}\n"
        ".menu span {display:none;}\n"
        "div[id=\"navi\"]>.menu a {text-align:right;background: url(link_bg.png);"
        "border:1px #FF0000 solid;color:#000080;display:block;width:120px;text-decoration:none;"
        "padding:2px 0;margin:1px;}\n"
        "div[id=\"navi\"]>.menu a:hover {border:1px #FF0000 solid;background: url(hover_bg.png);}\n"
        "#content {margin-left:180px;width:450px;}\n"
        "#content p a:link, a:visited {}\n"
        "#content a:hover {}\n";
    EXPECT_EQ(BuildStyleSheet(ChosenColoursVertical()), expected);
}

// Fragments that single settings decide; each must appear (or not) in the built sheet.
struct FragmentCase {
    const char* name;
    MenuAlignment menuAlignment;
    // Width of one link in pixels, from which the other widths in the sheet are derived.
    int itemWidth;
    int transparency;
    TextAlign textAlign;
    // Searched for anywhere in the sheet, so a fragment needs enough text around its value to
    // point at one rule.
    std::vector<std::string> present;
    // Must not occur anywhere in the sheet, which makes a short word such as "center" a strict
    // check over all rules.
    std::vector<std::string> absent;
};

class StyleSheetFragmentTest : public ::testing::TestWithParam<FragmentCase> {};

TEST_P(StyleSheetFragmentTest, SettingShowsUpWhereExpected)
{
    const FragmentCase& example = GetParam();
    // Settings that the case does not name keep their defaults, so the colours are empty in these
    // sheets.
    StyleSettings settings;
    settings.menuAlignment = example.menuAlignment;
    settings.itemWidth = example.itemWidth;
    settings.transparency = example.transparency;
    settings.textAlign = example.textAlign;
    const std::string sheet = BuildStyleSheet(settings);
    // Both loops go on after a failure, so one run lists all fragments that are missing or
    // unexpected.
    for (const std::string& fragment : example.present)
        EXPECT_NE(sheet.find(fragment), std::string::npos) << "missing: " << fragment;
    for (const std::string& fragment : example.absent)
        EXPECT_EQ(sheet.find(fragment), std::string::npos) << "unexpected: " << fragment;
}

// Widths 1 and 999 make the sums easy to tell apart. For 1 the items are 5 wide (1 + 4), the
// horizontal menu 24 (4 times 1 plus 20), the vertical #navi 31 and the content margin 61. For 999
// the same sums give 1003, 1029 and 1059. An alignment outside the known values, here 7, leaves
// text-align empty and does not fall back to the default.
INSTANTIATE_TEST_SUITE_P(
    StyleSheetWriter, StyleSheetFragmentTest,
    ::testing::Values(
        FragmentCase{"HorizontalWidthOne", MenuAlignment::Horizontal, 1, 90, TextAlign::Center,
                     {"padding:0;width:24px;}\n", ".menu ul{position:absolute;display:block;width:5px;",
                      ".menu li{list-style:none;width:5px;", "margin-left:5px;margin-top:-23px;}\n",
                      ";display:block;width:1px;text-decoration"},
                     {"#content {", "float:left;width:"}},
        FragmentCase{"VerticalWidthOne", MenuAlignment::Vertical, 1, 90, TextAlign::Center,
                     {"#navi {display:none;float:left;width:31px;}\n", "padding:0;width:5px;}\n",
                      ".menu li ul{visibility:hidden;\n\tmargin-left:5px;margin-top:-23px;}\n",
                      "#content {margin-left:61px;width:450px;}\n"},
                     {}},
        FragmentCase{"TransparencyZero", MenuAlignment::Horizontal, 120, 0, TextAlign::Center,
                     {"filter:Alpha(opacity=0);border:1px "}, {"opacity=90"}},
        FragmentCase{"TransparencyNinetyOnlyInFirstLinkRule", MenuAlignment::Horizontal, 120, 90,
                     TextAlign::Center, {".menu a {text-align:center;background: url(link_bg.jpg);"
                                       "filter:Alpha(opacity=90);"},
                     {"link_bg.png);filter"}},
        FragmentCase{"AlignLeft", MenuAlignment::Horizontal, 120, 90, TextAlign::Left,
                     {".menu a {text-align:left;", ">.menu a {text-align:left;"}, {"center"}},
        FragmentCase{"AlignRight", MenuAlignment::Vertical, 120, 90, TextAlign::Right,
                     {".menu a {text-align:right;", ">.menu a {text-align:right;"}, {"center"}},
        FragmentCase{"UnknownAlignWritesNothing", MenuAlignment::Horizontal, 120, 90, static_cast<TextAlign>(7),
                     {".menu a {text-align:;background", ">.menu a {text-align:;background"},
                     {"text-align:left", "center", "right"}},
        FragmentCase{"WidthNineHundredNinetyNine", MenuAlignment::Vertical, 999, 100, TextAlign::Center,
                     {"float:left;width:1029px;", "width:1003px;", "width:999px;",
                      "#content {margin-left:1059px;", "opacity=100"},
                     {}}),
    [](const ::testing::TestParamInfo<FragmentCase>& info) { return std::string(info.param.name); });

TEST(StyleSheetWriter, FontFamilyBeyondLatinOneBecomesCssEscape)
{
    StyleSettings settings;
    // The e with an acute accent fits Latin-1 and is written as the single byte E9. The euro sign
    // does not, so it becomes a backslash, its hexadecimal code 20AC and a blank. That blank ends
    // the escape; without it a hexadecimal digit following in the name would be read as part of
    // the code.
    settings.fontFamily = wxString(L"Caf\u00e9 \u20ac,serif");
    EXPECT_NE(BuildStyleSheet(settings).find(";font-family:Caf\xE9 \\20AC ,serif;margin-top"),
              std::string::npos);
}

}  // namespace
