// Contrast as WCAG 2 counts it, the colours each page style paints, and the warnings that name
// both colours of a pair that reads poorly and its ratio.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "generator/style_sheet/contrast_warnings.h"
#include "style/painted_colours.h"
#include "style/colour_contrast.h"

namespace {

TEST(ColourContrastTest, RatiosAndPaintedColoursAsWcagAndBrowsersHaveThem)
{
    // Black has luminance 0 and white 1, so the ratio is (1 + 0.05) / (0 + 0.05) = 21, the highest
    // there is; the swapped call must give the same, since the lighter colour goes on top of the
    // fraction whichever argument it is.
    EXPECT_DOUBLE_EQ(ContrastRatio(RgbColour{0, 0, 0}, RgbColour{255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(RgbColour{255, 255, 255}, RgbColour{0, 0, 0}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(RgbColour{12, 34, 56}, RgbColour{12, 34, 56}), 1.0);
    // #767676 on white is the well-known least grey that passes 4.5:1; #777777 just fails.
    EXPECT_GE(ContrastRatio(RgbColour{0x76, 0x76, 0x76}, RgbColour{255, 255, 255}), 4.5);
    EXPECT_LT(ContrastRatio(RgbColour{0x77, 0x77, 0x77}, RgbColour{255, 255, 255}), 4.5);

    // Each channel is mixed on its own and rounded: red is 176 × 0.9 + 255 × 0.1 = 183.9, so 184,
    // and blue is 222 × 0.9 + 25.5 = 225.3, so 225.
    EXPECT_EQ(PaintedColour(RgbColour{176, 196, 222}, 0.9, RgbColour{255, 255, 255}), (RgbColour{184, 202, 225}));
    EXPECT_EQ(PaintedColour(RgbColour{10, 20, 30}, 1.0, RgbColour{255, 255, 255}), (RgbColour{10, 20, 30}));
    // With alpha 0 nothing of the upper colour is left, and the backdrop comes back unchanged.
    EXPECT_EQ(PaintedColour(RgbColour{10, 20, 30}, 0.0, RgbColour{1, 2, 3}), (RgbColour{1, 2, 3}));
}

TEST(PaintedColoursTest, EachStylePaintsItsOwnWay)
{
    // Default settings mean the classic style. The black page makes the mix visible: a backdrop
    // wrongly taken as white would give lighter colours.
    StyleSettings classic;
    classic.backgroundColourText = "#000000";
    const PaintedColours classicPainted = PaintedColoursOf(classic);
    // The PNG's alpha is twice the transparency: 180 of 255 at 90 %.
    EXPECT_EQ(classicPainted.menu, PaintedColour(classic.menuColour, 180 / 255.0, RgbColour{0, 0, 0}));
    // Links without a chosen colour are painted in the browser's own, and fontChosen stays false
    // so that a warning can say where the colour came from.
    EXPECT_EQ(classicPainted.font, kBrowserLinkColour);
    EXPECT_FALSE(classicPainted.fontChosen);

    StyleSettings modern;
    modern.pageStyle = PageStyle::Modern;
    const PaintedColours modernPainted = PaintedColoursOf(modern);
    EXPECT_EQ(modernPainted.background, kModernDefaultBackground);
    // The modern style mixes at the plain 90 %, not at 180 of 255, so the same menu colour comes
    // out as in the 0.9 example above.
    EXPECT_EQ(modernPainted.menu, (RgbColour{184, 202, 225}));
    EXPECT_EQ(modernPainted.font, kBlack);
    // With a dark menu and a dark hover colour, the text that was black by default turns white, as
    // long as no font colour is chosen.
    modern.menuColour = RgbColour{0, 0, 80};
    modern.hoverColour = RgbColour{80, 0, 0};
    EXPECT_EQ(PaintedColoursOf(modern).font, kWhite);
}

TEST(ContrastWarningsTest, NamesBothColoursAndTheRatioOfEachPairBelowTheLimit)
{
    struct Case {
        const char* name;
        std::function<void(StyleSettings&)> change;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"classic defaults", [](StyleSettings&) {}, {}},
        {"modern defaults", [](StyleSettings& s) { s.pageStyle = PageStyle::Modern; }, {}},
        {"modern grey text", [](StyleSettings& s) {
             s.pageStyle = PageStyle::Modern;
             s.fontColourText = "#777777";
         },
         {"low contrast: the font colour #777777 on the menu colour #B0C4DE (painted at 90% over #FFFFFF as #B8CAE1) "
          "is 2.68:1, below 4.5:1",
          "low contrast: the font colour #777777 on the hover colour #FFD68C (painted at 90% over #FFFFFF as #FFDA98) "
          "is 3.35:1, below 4.5:1"}},
        {"classic white text on the light menu", [](StyleSettings& s) { s.fontColourText = "#FFFFFF"; },
         {"low contrast: the font colour #FFFFFF on the menu colour #B0C4DE (painted at 71% over #FFFFFF as #C7D5E8) "
          "is 1.48:1, below 4.5:1",
          "low contrast: the font colour #FFFFFF on the hover colour #FFD68C (painted at 71% over #FFFFFF as #FFE2AE) "
          "is 1.25:1, below 4.5:1"}},
        {"classic without a font colour on a dark page", [](StyleSettings& s) {
             s.backgroundColourText = "#000000";
             s.transparency = 0;
         },
         {"low contrast: the browser's link colour #0000EE (no font colour chosen) on the menu colour #B0C4DE "
          "(painted at 0% over #000000 as #000000) is 2.23:1, below 4.5:1",
          "low contrast: the browser's link colour #0000EE (no font colour chosen) on the hover colour #FFD68C "
          "(painted at 0% over #000000 as #000000) is 2.23:1, below 4.5:1"}},
        // Only the hover pair: yellow text reads on the dark menu, not on the light hover.
        {"modern yellow on blue", [](StyleSettings& s) {
             s.pageStyle = PageStyle::Modern;
             s.fontColourText = "#FFFF00";
             s.menuColour = RgbColour{0, 0, 128};
             s.transparency = 100;
         },
         {"low contrast: the font colour #FFFF00 on the hover colour #FFD68C (painted at 100% over #FFFFFF as #FFD68C) "
          "is 1.28:1, below 4.5:1"}},
        // A dark scheme is checked too, with each scheme named: its light text on the light
        // hover colour that it did not replace reads poorly.
        {"modern light text in the dark scheme", [](StyleSettings& s) {
             s.pageStyle = PageStyle::Modern;
             s.darkBackgroundColourText = "#121212";
             s.darkMenuColourText = "#1E2A38";
             s.darkFontColourText = "#EEEEEE";
         },
         {"low contrast in the dark colour scheme: the font colour #EEEEEE on the hover colour #FFD68C (painted at "
          "90% over #121212 as #E7C280) is 1.45:1, below 4.5:1"}},
        {"modern grey text in both schemes", [](StyleSettings& s) {
             s.pageStyle = PageStyle::Modern;
             s.fontColourText = "#777777";
             s.darkMenuColourText = "#666666";
             s.transparency = 100;
         },
         {"low contrast in the light colour scheme: the font colour #777777 on the menu colour #B0C4DE (painted at "
          "100% over #FFFFFF as #B0C4DE) is 2.51:1, below 4.5:1",
          "low contrast in the light colour scheme: the font colour #777777 on the hover colour #FFD68C (painted at "
          "100% over #FFFFFF as #FFD68C) is 3.25:1, below 4.5:1",
          "low contrast in the dark colour scheme: the font colour #777777 on the menu colour #666666 (painted at "
          "100% over #FFFFFF as #666666) is 1.28:1, below 4.5:1",
          "low contrast in the dark colour scheme: the font colour #777777 on the hover colour #FFD68C (painted at "
          "100% over #FFFFFF as #FFD68C) is 3.25:1, below 4.5:1"}},
        // The classic style has no dark scheme: its dark colours are never checked.
        {"classic with dark colours", [](StyleSettings& s) {
             s.fontColourText = "#000000";
             s.darkMenuColourText = "#000000";
         },
         {}},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        StyleSettings settings;
        example.change(settings);
        EXPECT_EQ(ContrastWarnings(settings), example.warnings);
    }
}

TEST(ContrastWarningsTest, ARatioJustBelowTheLimitNeverShowsAsTheLimit)
{
    // Rounding would print 4.50 and give a warning that says 4.50:1 is below 4.5:1; the digits
    // after the second are cut off instead.
    EXPECT_EQ(ContrastRatioText(4.4999), "4.49");
    EXPECT_EQ(ContrastRatioText(4.5), "4.50");
    EXPECT_EQ(ContrastRatioText(21.0), "21.00");
}

}  // namespace
