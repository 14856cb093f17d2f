#include "menu/item_editing.h"
#include "menu/item_line.h"
#include "menu/menu_depth.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* line;
    int depth;
    const char* title;
    const char* link;
};

class ParseItemLineTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseItemLineTest, SplitsDepthTitleAndLink)
{
    const ParseCase& c = GetParam();
    const ItemLine parsed = ParseItemLine(wxString::FromUTF8(c.line));
    EXPECT_EQ(parsed.depth, c.depth);
    EXPECT_EQ(parsed.title, wxString::FromUTF8(c.title));
    EXPECT_EQ(parsed.link, wxString::FromUTF8(c.link));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseItemLineTest,
    ::testing::Values(
        ParseCase{"++CSS Menus|menus.html", 2, "CSS Menus", "menus.html"},
        ParseCase{"Home|index.html", 0, "Home", "index.html"},
        // Without "|" the separator stays at 0: no title, the link loses its first character.
        ParseCase{"Home", 0, "", "ome"},
        ParseCase{"|index.html", 0, "", "index.html"},
        ParseCase{"", 0, "", ""},
        // The first `depth` characters are skipped whatever they are.
        ParseCase{"C++|cpp.html", 2, "+", "cpp.html"},
        // The last "|" separates.
        ParseCase{"A|B|c.html", 0, "A|B", "c.html"},
        // A "+" inside the link still counts as a level.
        ParseCase{"Search|find.html?q=a+b", 1, "earch", "find.html?q=a+b"},
        // Skipped and lost characters are whole characters, however many bytes they take.
        ParseCase{"\xC3\xA9+b|x.html", 1, "+b", "x.html"},
        ParseCase{"\xE2\x82\xAC+|\xE2\x82\xAC.html", 1, "+", "\xE2\x82\xAC.html"},
        ParseCase{"\xF0\x9F\x98\x80nd", 0, "", "nd"},
        ParseCase{"+\xC3\x9C|\xC3\xBC.html", 1, "\xC3\x9C", "\xC3\xBC.html"},
        ParseCase{"+++|", 3, "", ""},
        // A separator at or before the depth gives an empty title.
        ParseCase{"++|x", 2, "", "x"},
        ParseCase{"+|", 1, "", ""},
        ParseCase{"++++X|x.html", 4, "X", "x.html"},
        // A lone character without "|" leaves an empty link; nothing is read past the end.
        ParseCase{"H", 0, "", ""},
        ParseCase{"+Caf\xC3\xA9 \xE2\x82\xAC|caf\xC3\xA9.html", 1, "Caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9.html"}));

// A menu file's line is viewed as its UTF-8 bytes: the split is the one of its characters.
TEST_P(ParseItemLineTest, Utf8ViewSplitsAtTheSameCharacters)
{
    const ParseCase& c = GetParam();
    const ItemLineView view = ViewItemLine(std::string_view(c.line));
    EXPECT_FALSE(view.title.IsWide());
    EXPECT_EQ(view.depth, c.depth);
    EXPECT_EQ(wxString(view.title.Wide()), wxString::FromUTF8(c.title));
    EXPECT_EQ(wxString(view.link.Wide()), wxString::FromUTF8(c.link));
}

TEST(ComposeItemLine, PutsOnePlusPerLevelBeforeTitleAndLink)
{
    EXPECT_EQ(ComposeItemLine(2, "CSS Menus", "menus.html"), "++CSS Menus|menus.html");
    EXPECT_EQ(ComposeItemLine(0, "", ""), "|");
    EXPECT_EQ(ComposeItemLine(3, "New Subitem", "index.html"), "+++New Subitem|index.html");
}

TEST(ComposeItemLine, ParsingAComposedWellFormedLineGivesBackItsParts)
{
    const struct {
        int depth;
        const char* title;
        const char* link;
    } cases[] = {{0, "Home", "index.html"},         {1, "Pro & Con", "procontra.html"},
                 {2, "CSS Menus", "menus.html"},    {3, "Orrelis", "orrelis.html"},
                 {1, "", ""},                       {0, "Links", "http://example.org/a?b=c"},
                 {5, "Deep", "deep.html"}};
    for (const auto& c : cases) {
        const ItemLine parsed = ParseItemLine(ComposeItemLine(c.depth, c.title, c.link));
        EXPECT_EQ(parsed.depth, c.depth) << c.title;
        EXPECT_EQ(parsed.title, c.title);
        EXPECT_EQ(parsed.link, c.link);
    }
}

TEST(DefaultItemLines, NestOnlyOneLevelAtATimeAndNoDeeperThanThree)
{
    int previous = 0;
    for (const wxString& line : DefaultItemLines()) {
        const int depth = ParseItemLine(line).depth;
        EXPECT_LE(depth, previous + 1) << line;
        EXPECT_LE(depth, kDeepestDepth) << line;
        previous = depth;
    }
}

TEST(ItemEditingRules, OnlyDepthThreeRefusesASubitem)
{
    EXPECT_TRUE(CanNestBelow(0));
    EXPECT_TRUE(CanNestBelow(2));
    EXPECT_FALSE(CanNestBelow(3));
    EXPECT_TRUE(CanNestBelow(4));
    EXPECT_EQ(ItemLineDepth("+++Orrelis|orrelis.html"), 3);
    EXPECT_EQ(ItemLineDepth(""), 0);
}

}  // namespace
