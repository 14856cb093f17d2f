// index.html byte for byte: the fixed head, the opening pieces chosen by the depth step, the
// closing chosen by the last line, and the optional dummy text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/page/page_builder.h"
#include "menu/item_line.h"
#include "support/golden_site.h"

namespace {

// It ends without a newline because kTop brings its own, so the first entry starts on a fresh
// line.
const std::string kMenuStart = "<div id=\"navi\">\n<ul id=\"menu\">";
// Its length is also used to cut kContent, so it must match the end of the golden page exactly and
// stay defined above it: constants in one file are initialized from top to bottom.
const std::string kEnd = "</body>\n</html>\n";

// The fixed head and dummy text, cut from the golden default site's page.
const std::string kGoldenPage = GoldenSiteFile("index.html");
const std::string kHead = kGoldenPage.substr(0, kGoldenPage.find("<div id=\"navi\">"));
// The second argument is a count, not an end position: page size, less the closing tags, less the
// offset where the filler starts. FullPage can then append kEnd itself, with or without the
// filler.
const std::string kContent = kGoldenPage.substr(kGoldenPage.find("<div id=\"content\">"),
                                                kGoldenPage.size() - kEnd.size() -
                                                    kGoldenPage.find("<div id=\"content\">"));


// Pieces of the menu part, spelled out so that the expected pages read like the files.
const std::string kTop = "\n<li><div id=\"top\"><a href=\"";
// Neither ending closes the li item, since that depends on the following line: a deeper line nests
// its list inside the open item, while the kNext, kBack and kClose pieces begin with the end tag.
const std::string kTopEnd = "</a></div>";
const std::string kEnd1 = "</a>";
// kOpenN steps from depth N-1 to depth N, starting a nested list inside the item that is still
// open.
const std::string kOpen1 = "\n\t<ul>\n\t\t<li><a href=\"";
const std::string kOpen2 = "\n\t\t<ul>\n\t\t\t<li><a href=\"";
const std::string kOpen3 = "\n\t\t\t<ul>\n\t\t\t\t<li><a href=\"";
// kNextN stays at depth N, closing the previous item and opening a sibling.
const std::string kNext1 = "</li>\n\t\t<li><a href=\"";
const std::string kNext2 = "</li>\n\t\t\t<li><a href=\"";
// A sibling at depth 3 is indented by three tabs, as at depth 2, although kOpen3 indents the first
// item there by four. The comparison is byte for byte, so the difference matters.
const std::string kNext3 = kNext2;
// kBackNToM closes the current item, then one nested list with its parent item for each level
// left: 3 to 1 closes two. Pieces returning to depth 0 reopen the top div, the others only a plain
// item.
const std::string kBack1To0 = "</li>\n\t</ul></li>\n<li><div id=\"top\"><a href=\"";
const std::string kBack2To0 = "</li>\n\t\t</ul></li>\n\t</ul></li>\n<li><div id=\"top\"><a href=\"";
const std::string kBack2To1 = "</li>\n\t\t</ul></li>\n\t\t<li><a href=\"";
const std::string kBack3To0 =
    "</li>\n\t\t\t</ul></li>\n\t\t</ul></li>\n\t</ul></li>\n<li><div id=\"top\"><a href=\"";
const std::string kBack3To1 = "</li>\n\t\t\t</ul></li>\n\t\t</ul></li>\n\t\t<li><a href=\"";
const std::string kBack3To2 = "</li>\n\t\t\t</ul></li>\n\t\t\t<li><a href=\"";
// kCloseN follows a last line of depth N, closing N nested lists and then the menu list and its
// div. An empty menu uses the same text as depth 0, so its end tag has no item to match.
const std::string kClose0 = "</li>\n</ul>\n</div>\n";
const std::string kClose1 = "</li>\n\t</ul></li>\n</ul>\n</div>\n";
const std::string kClose2 = "</li>\n\t\t</ul></li>\n\t</ul></li>\n</ul>\n</div>\n";
const std::string kClose3 = "</li>\n\t\t\t</ul></li>\n\t\t</ul></li>\n\t</ul></li>\n</ul>\n</div>\n";

// Every opening piece stops inside the href quote, so the link follows directly and the quote is
// closed here. Link and title are inserted as given, so a case must pass them in the form expected
// on the page.
std::string Entry(const std::string& opening, const std::string& link, const std::string& title,
                  const std::string& ending)
{
    return opening + link + "\">" + title + ending;
}

wxArrayString Lines(const std::vector<const char*>& lines)
{
    wxArrayString result;
    for (const char* line : lines)
        result.Add(wxString::FromUTF8(line));
    return result;
}

// The menu part must run from the navi div through the closing text. For a last line too deep to
// have a closing, the filler follows the last entry directly.
std::string FullPage(const std::string& menuPart, bool dummyText = true)
{
    return kHead + menuPart + (dummyText ? kContent : std::string()) + kEnd;
}

StyleSettings Settings(bool dummyText = true)
{
    StyleSettings settings;
    settings.dummyText = dummyText;
    return settings;
}

// One menu and the markup expected for it. In a line, the number of plus signs is the depth and a
// bar separates title from link: "+News|news.html" is News at depth 1, linking to news.html.
struct MenuCase {
    const char* name;
    std::vector<const char*> lines;
    std::string expectedMenu;  // from "<div id=\"navi\">" to the end of the closing text
};

class MenuPartTest : public ::testing::TestWithParam<MenuCase> {};

// The whole page is compared, so stray or missing text around the menu fails as well.
TEST_P(MenuPartTest, PageHoldsExactlyTheExpectedMenu)
{
    const MenuCase& example = GetParam();
    EXPECT_EQ(BuildIndexPage(ViewItemLines(Lines(example.lines)), Settings()), FullPage(example.expectedMenu));
}

// The first three cases spell out their markup in full and so do not depend on the pieces above.
// In the case with depths 0, 4, 0, neither later entry is written: no opening exists for 0 to 4 or
// 4 to 0. The last depth is still 0, so kClose0 closes Home. The final lambda makes each case name
// part of the test name, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    PageWriter, MenuPartTest,
    ::testing::Values(
        MenuCase{"TopLevelWithOneChild",
                 {"Home|index.html", "+News|news.html", "Links|links.html"},
                 "<div id=\"navi\">\n<ul id=\"menu\">\n<li><div id=\"top\"><a href=\"index.html\">Home"
                 "</a></div>\n\t<ul>\n\t\t<li><a href=\"news.html\">News</a></li>\n\t</ul></li>\n<li>"
                 "<div id=\"top\"><a href=\"links.html\">Links</a></div></li>\n</ul>\n</div>\n"},
        // The first top-level item is left without its end tag.
        MenuCase{"TwoTopLevelItemsWithoutEndTagBetween",
                 {"Home|index.html", "Links|links.html"},
                 "<div id=\"navi\">\n<ul id=\"menu\">\n<li><div id=\"top\"><a href=\"index.html\">Home"
                 "</a></div>\n<li><div id=\"top\"><a href=\"links.html\">Links</a></div></li>\n</ul>\n"
                 "</div>\n"},
        MenuCase{"EmptyListClosesAsDepthZero", {},
                 "<div id=\"navi\">\n<ul id=\"menu\"></li>\n</ul>\n</div>\n"},
        // 0 to 2 is skipped, but the skipped entry still sets the previous depth to 2.
        MenuCase{"JumpOfTwoLevelsIsLeftOut",
                 {"Home|index.html", "++Deep|deep.html", "++Next|next.html"},
                 kMenuStart + Entry(kTop, "index.html", "Home", kTopEnd)
                     + Entry(kNext2, "next.html", "Next", kEnd1) + kClose2},
        MenuCase{"LastLineDeeperThanThreeWritesNoClosing",
                 {"Home|index.html", "+News|news.html", "++More|more.html", "+++Most|most.html",
                  "++++X|x.html"},
                 kMenuStart + Entry(kTop, "index.html", "Home", kTopEnd)
                     + Entry(kOpen1, "news.html", "News", kEnd1)
                     + Entry(kOpen2, "more.html", "More", kEnd1)
                     + Entry(kOpen3, "most.html", "Most", kEnd1)},
        MenuCase{"EntryAfterDepthFourIsLeftOutButClosingFollowsIt",
                 {"Home|index.html", "++++X|x.html", "Links|links.html"},
                 kMenuStart + Entry(kTop, "index.html", "Home", kTopEnd) + kClose0},
        MenuCase{"AmpersandIsCopiedUnescaped",
                 {"Open Source|opensrc.html", "+Pro & Con|procontra.html?a=1&b=2"},
                 kMenuStart + Entry(kTop, "opensrc.html", "Open Source", kTopEnd)
                     + Entry(kOpen1, "procontra.html?a=1&b=2", "Pro & Con", kEnd1) + kClose1},
        MenuCase{"EveryStepBackFromDepthThree",
                 {"A|a", "+B|b", "++C|c", "+++D|d", "+++E|e", "++F|f", "+++G|g", "+H|h", "++I|i",
                  "+++J|j", "K|k", "+L|l", "++M|m", "N|n", "+O|o", "++P|p", "+++Q|q"},
                 kMenuStart + Entry(kTop, "a", "A", kTopEnd) + Entry(kOpen1, "b", "B", kEnd1)
                     + Entry(kOpen2, "c", "C", kEnd1) + Entry(kOpen3, "d", "D", kEnd1)
                     + Entry(kNext3, "e", "E", kEnd1) + Entry(kBack3To2, "f", "F", kEnd1)
                     + Entry(kOpen3, "g", "G", kEnd1) + Entry(kBack3To1, "h", "H", kEnd1)
                     + Entry(kOpen2, "i", "I", kEnd1) + Entry(kOpen3, "j", "J", kEnd1)
                     + Entry(kBack3To0, "k", "K", kTopEnd) + Entry(kOpen1, "l", "L", kEnd1)
                     + Entry(kOpen2, "m", "M", kEnd1) + Entry(kBack2To0, "n", "N", kTopEnd)
                     + Entry(kOpen1, "o", "O", kEnd1) + Entry(kOpen2, "p", "P", kEnd1)
                     + Entry(kOpen3, "q", "Q", kEnd1) + kClose3}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST(PageWriter, DefaultLinesGiveTheGoldenPage)
{
    ASSERT_NE(kGoldenPage.find("<div id=\"content\">"), std::string::npos);
    // FullPage borrows only head and filler from the golden page; here its menu part is compared
    // too.
    EXPECT_EQ(BuildIndexPage(ViewItemLines(DefaultItemLines()), Settings()), kGoldenPage);
}

TEST(PageWriter, WithoutDummyTextThePageEndsRightAfterTheMenu)
{
    const std::string page = BuildIndexPage(ViewItemLines(Lines({"Home|index.html"})), Settings(false));
    EXPECT_EQ(page, FullPage(kMenuStart + Entry(kTop, "index.html", "Home", kTopEnd) + kClose0,
                             false));
}

// Comparing with the golden page alone would accept carriage returns if that file contained them.
TEST(PageWriter, PageHasNoCarriageReturn)
{
    EXPECT_EQ(BuildIndexPage(ViewItemLines(DefaultItemLines()), Settings()).find('\r'), std::string::npos);
}

TEST(PageWriter, TitlesBeyondLatinOneBecomeCharacterReferences)
{
    wxArrayString lines;
    // The first accented letter fits Latin-1 and becomes the single byte E9, in title and link
    // alike. The euro sign, U+20AC, does not fit and becomes a reference with its decimal value,
    // 8364.
    lines.Add(wxString(L"Caf\u00e9 \u20ac|caf\u00e9.html"));
    const std::string page = BuildIndexPage(ViewItemLines(lines), Settings(false));
    const std::string expectedEntry =
        "<a href=\"caf\xE9.html\">Caf\xE9 &#8364;</a></div>";
    EXPECT_NE(page.find(expectedEntry), std::string::npos) << page;
    EXPECT_NE(page.find("charset=iso-8859-1"), std::string::npos);
    // In UTF-8 the accented letter would be the bytes C3 A9, so a C3 shows that the text was not
    // converted.
    EXPECT_EQ(page.find("\xC3"), std::string::npos) << "no UTF-8 lead byte may appear";
}

}  // namespace

namespace {

// A menu file's lines viewed in UTF-8 give the page the window's wide strings give, whole or
// written in pieces of any size; a sink that refuses a piece stops the page there.
TEST(IndexPagePieces, Utf8LinesInPiecesMakeTheWindowsPage)
{
    // The lines cover characters of two, three and four bytes, markup and an ampersand, and depths
    // 0 to 3 with a return to 0. The literal is split before "ber" because b and e are hex digits
    // and would be read as part of the escape.
    const char* const utf8Lines[] = {"Start|index.html", "+\xE2\x82\xAC uro \xC3\xBC" "ber|euro.html",
                                     "++\xF0\x9F\x98\x80|smile.html", "+++<b>bold</b>|a&b.html",
                                     "Zweite|z.html"};
    wxArrayString wideLines;
    // The views point into string literals, which outlive every call below.
    std::vector<std::string_view> views;
    for (const char* line : utf8Lines) {
        wideLines.Add(wxString::FromUTF8(line));
        views.emplace_back(line);
    }
    StyleSettings settings;
    settings.dummyText = true;
    const std::string expected = BuildIndexPage(ViewItemLines(wideLines), settings);
    EXPECT_EQ(BuildIndexPage(ViewItemLines(views), settings), expected);
    for (const size_t pieceSize : {size_t(1), size_t(7), size_t(100), size_t(1) << 20}) {
        SCOPED_TRACE("pieces of " + std::to_string(pieceSize));
        std::string joined;
        size_t pieces = 0;
        ASSERT_TRUE(ProduceIndexPage(ViewItemLines(views), settings, [&](std::string_view piece) {
            joined += piece;
            ++pieces;
            return true;
        }, pieceSize));
        EXPECT_EQ(joined, expected);
        // Only a lower bound is checked: at size 1 there must be at least one piece per menu line,
        // five here, while larger sizes may deliver the page in one.
        EXPECT_GE(pieces, pieceSize == 1 ? std::size(utf8Lines) : size_t(1));
    }
    // The sink refuses its first piece, so the call must return false and the count must stay at
    // 1.
    size_t offered = 0;
    EXPECT_FALSE(ProduceIndexPage(ViewItemLines(views), settings, [&offered](std::string_view) {
        ++offered;
        return false;
    }, 1));
    EXPECT_EQ(offered, 1u);
}

}  // namespace
