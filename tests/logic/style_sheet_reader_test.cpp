// menu.css read back into the settings it was written from, and a problem naming the first
// line that a hand edit or another program made unlike the builder's own output.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "generator/style_sheet/style_sheet_builder.h"
#include "generator/style_sheet/style_sheet_reader.h"
#include "support/settings_difference.h"

#include <wx/debug.h>

namespace {

// `change` edits a StyleSettings that holds its start values, so a case states just what differs
// from them. `name` becomes the last part of the test's name, where GoogleTest takes only letters,
// digits and underscores, and no name twice in the table.
struct SheetCase {
    const char* name;
    std::function<void(StyleSettings&)> change;
};

const SheetCase kSheetCases[] = {
    {"StartValues", [](StyleSettings&) {}},
    {"VerticalWithEveryColour",
     [](StyleSettings& s) {
         s.menuAlignment = MenuAlignment::Vertical;
         // Colours are given in capitals, because the reader refuses small hex letters
         // (LowerCaseColour below).
         s.backgroundColourText = "#FAFAFA";
         s.fontColourText = "#000000";
         s.borderColourText = "#C0FFEE";
     }},
    {"SmallestValues",
     [](StyleSettings& s) {
         // The lower ends of the ranges the reader accepts: 1 to 999 for the item width, 8 to 72
         // for the font size, 0 to 100 for the transparency. One less is a refusal, as
         // ItemWidthZero below shows.
         s.itemWidth = 1;
         s.fontSize = 8;
         s.transparency = 0;
         s.textAlign = TextAlign::Left;
     }},
    {"LargestValuesVertical",
     [](StyleSettings& s) {
         // The upper ends of the same ranges. A transparency of 101 is refused below.
         s.itemWidth = 999;
         s.fontSize = 72;
         s.transparency = 100;
         s.textAlign = TextAlign::Right;
         s.menuAlignment = MenuAlignment::Vertical;
     }},
    {"FontFamilyBeyondLatinOne", [](StyleSettings& s) { s.fontFamily = wxString(L"\u65e5\u672c \u00e9, \u20acA, sans"); }},
    // The font family runs to the last place the font size is introduced, line feeds and all.
    {"FontFamilyHoldingTheNextDeclarations",
     [](StyleSettings& s) { s.fontFamily = "x;margin-top:8%;font-size:99px;}\n#navi {display:none;float:left;width:1px;"; }},
    {"FontFamilyHoldingBackslashesAsTyped", [](StyleSettings& s) { s.fontFamily = "a\\41 \\0100 \\20ac \\110000 b\\"; }},
    {"EmptyFontFamily", [](StyleSettings& s) { s.fontFamily = ""; }},
};

class StyleSheetReadBackTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(StyleSheetReadBackTest, ReadsTheSettingsTheSheetWasWrittenFrom)
{
    StyleSettings written;
    GetParam().change(written);
    const StyleSheetReading reading = ReadStyleSheet(BuildStyleSheet(written));
    // The message reads through `problem`, which is sound because GoogleTest evaluates it just
    // when the assertion fails, and then there is a problem to read.
    ASSERT_FALSE(reading.problem) << reading.problem->line << ": " << reading.problem->reason;
    // The sheet does not hold the dummy text or the image colours; those keep their start values.
    EXPECT_EQ(SettingsDifference(reading.settings, written), "");
}

INSTANTIATE_TEST_SUITE_P(Sheets, StyleSheetReadBackTest, ::testing::ValuesIn(kSheetCases),
                         [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

// The text read back differs from the text written (six characters in, one euro sign out), so this
// cannot be a row of kSheetCases, where both must be equal. The typed text in that table has the
// same escape with small letters, and there it has to come back as typed.
TEST(StyleSheetReader, AnEscapeAboveLatinOneIsTakenAsTheCharacter)
{
    StyleSettings written;
    written.fontFamily = "\\20AC ";
    const StyleSheetReading reading = ReadStyleSheet(BuildStyleSheet(written));
    ASSERT_FALSE(reading.problem);
    EXPECT_EQ(reading.settings.fontFamily, wxString(L"\u20ac"));
}

// Nothing here checks the settings, so a case can ask for a sheet with values out of range, such
// as a font size of 99, and leave the refusal to the reader.
std::string SheetOf(const std::function<void(StyleSettings&)>& change)
{
    StyleSettings settings;
    change(settings);
    return BuildStyleSheet(settings);
}

// The sheet with the first place that holds `from` changed to `to`; empty when none does.
std::string Replaced(std::string sheet, const std::string& from, const std::string& to)
{
    // The empty result is the sign of an edit that found nothing, which
    // NamesTheFirstLineNotUnderstood checks before it reads the sheet.
    const size_t at = sheet.find(from);
    return at == std::string::npos ? std::string() : sheet.replace(at, from.size(), to);
}

// `line` counts from 1, and `reason` is the whole text of the problem, compared for equality.
struct SheetRefusalCase {
    const char* name;
    std::string sheet;
    size_t line;
    std::string reason;
};

// These wordings must match the reader's to the letter, so a change of either text there has to be
// made here as well.
const std::string kNotUnderstood = "not understood as Orrelis's own output (edited by hand, or written by another program)";
const std::string kEndsEarly = "the file ends after this line, before Orrelis's output does (it was cut short)";
// Both sheets are built during static initialisation, so building one must not depend on anything
// set up in main.
const std::string kHorizontal = SheetOf([](StyleSettings&) {});
const std::string kVertical = SheetOf([](StyleSettings& s) { s.menuAlignment = MenuAlignment::Vertical; });

// Lines of the horizontal sheet: 2 the body, 4 .menu, 5 .menu ul, 10 the first link rule.
std::vector<SheetRefusalCase> SheetRefusalCases()
{
    return {
        {"MenuWidthEdited", Replaced(kHorizontal, "width:500px", "width:520px"), 5, kNotUnderstood},
        {"MenuWidthNotFromAnyItemWidth", Replaced(kHorizontal, "width:500px", "width:501px"), 4, kNotUnderstood},
        {"LinkWidthEdited", Replaced(kHorizontal, "display:block;width:120px", "display:block;width:130px"), 10, kNotUnderstood},
        {"NaviWidthEdited", Replaced(kVertical, "width:150px", "width:151px"), 4, kNotUnderstood},
        {"ContentMarginEdited", Replaced(kVertical, "margin-left:180px", "margin-left:200px"), 17, kNotUnderstood},
        {"LowerCaseColour", SheetOf([](StyleSettings& s) { s.backgroundColourText = "#fafafa"; }), 2, kNotUnderstood},
        {"ColourName", Replaced(kHorizontal, "border:1px  solid", "border:1px red solid"), 10, kNotUnderstood},
        {"UnknownAlignment", Replaced(kHorizontal, "text-align:center", "text-align:justify"), 10, kNotUnderstood},
        {"NoAlignment", SheetOf([](StyleSettings& s) { s.textAlign = static_cast<TextAlign>(3); }), 10, kNotUnderstood},
        {"FontSizeAboveRange", SheetOf([](StyleSettings& s) { s.fontSize = 99; }), 2, "font size 99 is out of range 8 to 72"},
        {"ItemWidthZero", SheetOf([](StyleSettings& s) { s.itemWidth = 0; }), 4, "item width 0 is out of range 1 to 999"},
        {"TransparencyAboveRange", SheetOf([](StyleSettings& s) { s.transparency = 101; }), 10,
         "transparency 101 is out of range 0 to 100"},
        {"NegativeTransparency", SheetOf([](StyleSettings& s) { s.transparency = -1; }), 10, kNotUnderstood},
        {"LeadingZero", Replaced(kHorizontal, "font-size:12px", "font-size:012px"), 2, kNotUnderstood},
        {"HeaderChanged", Replaced(kHorizontal, "Orrelis", "Someone"), 1, kNotUnderstood},
        {"RuleAdded", Replaced(kHorizontal, ".menu span", "h1 {color:red;}\n.menu span"), 13, kNotUnderstood},
        {"AnotherProgramsSheet", "body { margin: 0; }\n", 1, kNotUnderstood},
        {"CutShort", kHorizontal.substr(0, kHorizontal.find(".menu a:hover")), 10, kEndsEarly},
        {"Empty", "", 1, kEndsEarly},
    };
}

class StyleSheetRefusalTest : public ::testing::TestWithParam<SheetRefusalCase> {};

TEST_P(StyleSheetRefusalTest, NamesTheFirstLineNotUnderstood)
{
    const SheetRefusalCase& example = GetParam();
    // Without this check, an edit that found nothing would give an empty sheet, and the test would
    // fail with a misleading line and reason. The case named Empty is the one that means it.
    ASSERT_FALSE(example.sheet.empty() && std::string(example.name) != "Empty") << "the edit found nothing to change";
    const StyleSheetReading reading = ReadStyleSheet(example.sheet);
    ASSERT_TRUE(reading.problem);
    EXPECT_EQ(reading.problem->line, example.line);
    EXPECT_EQ(reading.problem->reason, example.reason);
}

// ValuesIn copies the cases, so the temporary vector may go.
INSTANTIATE_TEST_SUITE_P(Sheets, StyleSheetRefusalTest, ::testing::ValuesIn(SheetRefusalCases()),
                         [](const ::testing::TestParamInfo<SheetRefusalCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Kept outside the test because wxWidgets takes a plain function as its handler, which cannot
// capture a local counter.
int assertionsSeen = 0;

// Returning lets the code that asserted carry on, so an assertion is counted instead of stopping
// the run.
void CountAssertion(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    ++assertionsSeen;
}

// Every byte that is not ASCII, in each colour value the sheet holds as text: refused at the
// colour's line in the reader's own words, with no toolkit assertion on the way.
TEST(StyleSheetReader, ABadByteInAColourIsAnOrdinaryRefusal)
{
    // Three different colours, so that searching for each one finds its own place in the sheet.
    StyleSettings settings;
    settings.backgroundColourText = "#FAFAFA";
    settings.fontColourText = "#000000";
    settings.borderColourText = "#C0FFEE";
    const std::string sheet = BuildStyleSheet(settings);
    // Installed after the sheet is built, so the count covers the reading and not the building.
    const wxAssertHandler_t previous = wxSetAssertHandler(CountAssertion);
    assertionsSeen = 0;
    for (const char* colour : {"#FAFAFA", "#000000", "#C0FFEE"}) {
        const size_t at = sheet.find(colour);
        ASSERT_NE(at, std::string::npos);
        // An int, since a char could not count up to 0xFF and past it to end the loop.
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            SCOPED_TRACE(std::string(colour) + " with byte " + std::to_string(byte));
            std::string spoiled = sheet;
            // The third digit after the '#': "#FAFAFA" keeps "#FA" and "AFA" around the bad byte.
            // The length and the line feeds stay as they were, so `at` still points to the colour.
            spoiled[at + 3] = static_cast<char>(byte);
            const StyleSheetReading reading = ReadStyleSheet(spoiled);
            ASSERT_TRUE(reading.problem);
            EXPECT_EQ(reading.problem->line, LineAt(spoiled, at));
        }
    }
    wxSetAssertHandler(previous);
    EXPECT_EQ(assertionsSeen, 0);
}

}  // namespace
