// index.html read back: the entries as typed, the dummy text, and a problem naming the line
// and entry for every page that does not read wholly as the page builder's own output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/page/page_builder.h"
#include "generator/page/page_reader.h"
#include "menu/item_line.h"

namespace {

std::string PageOf(const std::vector<ItemLine>& entries, bool dummyText = true)
{
    StyleSettings settings;
    settings.dummyText = dummyText;
    return BuildIndexPage(ViewEntries(entries), settings);
}

// Goes through the typed item form instead: leading pluses give the depth and the bar parts title
// from link, so "+B|b" becomes depth 1, title B, link b. Depths the page cannot hold are passed on
// as typed, which is how the pages with lost entries come about.
std::string PageOfLines(const std::vector<const char*>& lines, bool dummyText = true)
{
    wxArrayString items;
    for (const char* line : lines)
        items.Add(wxString::FromUTF8(line));
    StyleSettings settings;
    settings.dummyText = dummyText;
    return BuildIndexPage(ViewItemLines(items), settings);
}

// The line (from 1) of the first place that holds the text; 0, which no problem names, when
// none does.
size_t LineOf(const std::string& page, const std::string& text)
{
    const size_t at = page.find(text);
    return at == std::string::npos ? 0 : LineAt(page, at);
}

// The page with the first place that holds `from` changed to `to`; empty when none does.
std::string Replaced(std::string page, const std::string& from, const std::string& to)
{
    const size_t at = page.find(from);
    return at == std::string::npos ? std::string() : page.replace(at, from.size(), to);
}

void ExpectSameEntries(const std::vector<ItemLine>& read, const std::vector<ItemLine>& expected)
{
    ASSERT_EQ(read.size(), expected.size());
    for (size_t index = 0; index < read.size(); ++index) {
        SCOPED_TRACE("entry " + std::to_string(index + 1));
        EXPECT_EQ(read[index].depth, expected[index].depth);
        EXPECT_EQ(read[index].title, expected[index].title);
        EXPECT_EQ(read[index].link, expected[index].link);
    }
}

struct ReadBackCase {
    const char* name;
    std::vector<ItemLine> entries;
    bool dummyText;
};

const ReadBackCase kReadBackCases[] = {
    {"Empty", {}, true},
    {"EmptyWithoutDummyText", {}, false},
    {"EveryStepUpAndDown",
     {{0, "A", "a"}, {1, "B", "b"}, {2, "C", "c"}, {3, "D", "d"}, {3, "E", "e"}, {2, "F", "f"},
      {3, "G", "g"}, {0, "H", "h"}, {0, "I", "i"}, {1, "J", "j"}, {0, "K", "k"}},
     false},
    {"FirstEntryOneLevelDeep", {{1, "Sub", "s.html"}, {0, "Top", "t.html"}}, true},
    {"EndsDeepest", {{0, "A", "a"}, {1, "B", "b"}, {2, "C", "c"}, {3, "D", "d"}}, true},
    {"EmptyTitleAndLink", {{0, "", ""}, {1, "", ""}}, true},
    // Texts that hold the ends of links, titles and items read as the rest of the page allows.
    {"TitlesHoldingEndTags",
     {{0, "x</a></div>", "a"}, {1, "y</a>", "b"}, {1, "z</a></li>", "c"}, {2, "</li>", "d"},
      {0, "w</a></div></li>", "e"}},
     true},
    {"QuoteAndBracketApart", {{0, "say \"hi\" > there", "a\"b>c\""}, {1, ">", "\""}}, true},
    {"LatinOneAndBeyond",
     {{0, wxString(L"Caf\u00e9 \u00ff"), wxString(L"caf\u00e9.html")},
      {1, wxString(L"\u20ac \u65e5\u672c \U0001F600"), wxString(L"/\u00fcber/\u20ac")}},
     true},
    {"PlusAndBarKeptAsRead", {{0, "C++", "a|b"}, {1, "+|+", "+"}}, true},
    {"ReferencesTypedAsTheyStand", {{0, "&#65; &#0256; &#55296; &#1114112; &#;", "&#256"}}, true},
    {"ControlCharacters", {{0, wxString("tab\there\rcr"), wxString("nul\0x", 5)}}, true},
};

class PageReadBackTest : public ::testing::TestWithParam<ReadBackCase> {};

TEST_P(PageReadBackTest, ReadsTheEntriesAndDummyTextThePageWasWrittenFrom)
{
    const ReadBackCase& example = GetParam();
    const PageReading reading = ReadIndexPage(PageOf(example.entries, example.dummyText));
    ASSERT_FALSE(reading.problem) << reading.problem->line << ": " << reading.problem->reason;
    ExpectSameEntries(reading.entries, example.entries);
    EXPECT_EQ(reading.dummyText, example.dummyText);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageReadBackTest, ::testing::ValuesIn(kReadBackCases),
                         [](const ::testing::TestParamInfo<ReadBackCase>& info) { return std::string(info.param.name); });

TEST(PageReader, AReferenceAboveLatinOneIsTakenAsTheCharacter)
{
    // Typed as the reference or as the character, the page is the same; it reads as the latter.
    const PageReading reading = ReadIndexPage(PageOf({{0, "&#8364;", "&#256;.html"}}));
    // Must hold before the first entry is indexed, because a refused page comes back with no
    // entries.
    ASSERT_FALSE(reading.problem);
    // 8364 is 0x20AC, and 256 in the link is 0x100, the first code point above Latin-1. The typed
    // digits cannot be recovered, so this is the one kind of text here that reads back different
    // from what was typed.
    EXPECT_EQ(reading.entries[0].title, wxString(L"\u20ac"));
    EXPECT_EQ(reading.entries[0].link, wxString(L"\u0100.html"));
}

// Lines and entries count from 1. The whole reason is compared, so a change of wording in the
// reader has to be made here too.
struct RefusalCase {
    const char* name;
    std::string page;
    size_t line;
    // Counts the entries present on the page, not those typed, and is 0 when the problem is not
    // pinned to one entry.
    size_t entry;
    std::string reason;
};

// Tail shared by the reasons for lost entries; each case puts in front of it which entry, or the
// menu's end, does not follow.
const std::string kLostEntries =
    ": the page lost entries when it was written (a step more than one level deeper, or a depth above 3)";
const std::string kNotUnderstood = "not understood as Orrelis's own output (edited by hand, or written by another program)";
const std::string kEndsEarly = "the file ends after this line, before Orrelis's output does (it was cut short)";

// Depths 0, 1, 2, 0. The edited and cut pages below are made from this one.
const std::string kDefaultPage = PageOfLines({"Home|index.html", "+News|news.html", "++Deep|deep.html", "Links|links.html"});
// Lost jumps from depth 0 to 2 and leaves nothing on the page. Next has the same depth as Lost and
// is written, so it is the second entry on the page but does not follow from Home.
const std::string kJumpPage = PageOfLines({"Home|h", "++Lost|l", "++Next|n", "+Sub|s"});
// C at depth 4 is lost and so is D after it, which makes E the third entry on the page, where the
// gap shows.
const std::string kDeepMiddlePage = PageOfLines({"A|a", "+B|b", "++++C|c", "D|d", "E|e"});
const std::string kDeepLastPage = PageOfLines({"A|a", "+B|b", "++++C|c"}, false);
const std::string kOnlyLostPage = PageOfLines({"++X|x"});
// C stays within depth 3 but jumps two levels from B, so it is lost while the menu still closes as
// if it were there.
const std::string kWrongClosingPage = PageOfLines({"A|a", "+B|b", "+++C|c"});
// The link could be b with the title Say ">hi, or it could run on to the second quote and bracket.
// The reader refuses instead of choosing; a quote and a bracket that do not adjoin are read
// without trouble.
const std::string kTitleQuotePage = PageOfLines({"A|a", "+Say \">hi|b"});
const std::string kLinkQuotePage = PageOfLines({"A|a\">x"});
const std::string kOtherProgramPage = "<!DOCTYPE html>\n<html><head><title>Mine</title></head>\n<body></body></html>\n";

std::vector<RefusalCase> RefusalCases()
{
    return {
        {"StepTwoLevelsDeeper", kJumpPage, LineOf(kJumpPage, "n\">Next"), 2, "entry 2 does not follow from the entry before it" + kLostEntries},
        {"EntriesAfterADepthAboveThree", kDeepMiddlePage, LineOf(kDeepMiddlePage, "e\">E"), 3,
         "entry 3 does not follow from the entry before it" + kLostEntries},
        {"LastEntryDeeperThanThree", kDeepLastPage, LineOf(kDeepLastPage, "b\">B"), 0,
         "the menu's end does not follow from entry 2, the last one on the page" + kLostEntries},
        {"EveryEntryLost", kOnlyLostPage, LineOf(kOnlyLostPage, "<ul id"), 0,
         "the menu's end does not follow from an empty menu" + kLostEntries},
        {"ClosingOfADeeperEntry", kWrongClosingPage, LineOf(kWrongClosingPage, "b\">B"), 0,
         "the menu's end does not follow from entry 2, the last one on the page" + kLostEntries},
        {"TitleHoldsQuoteBracket", kTitleQuotePage, LineOf(kTitleQuotePage, "b\">Say"), 2,
         "entry 2 can be read in more than one way: its link or title holds \">, so where the link ends cannot be told"},
        {"LinkHoldsQuoteBracket", kLinkQuotePage, LineOf(kLinkQuotePage, "a\">x"), 1,
         "entry 1 can be read in more than one way: its link or title holds \">, so where the link ends cannot be told"},
        {"EntryWithoutItsEndTag", Replaced(kDefaultPage, "News</a>", "News</b>"), LineOf(kDefaultPage, "News</a>"), 0, kNotUnderstood},
        {"EntryWithoutLinkEnd", Replaced(kDefaultPage, "news.html\">", "news.html"), LineOf(kDefaultPage, "News</a>"), 0, kNotUnderstood},
        {"IndentationChanged", Replaced(kDefaultPage, "\t\t\t<li><a href=\"deep", "\t\t<li><a href=\"deep"),
         LineOf(kDefaultPage, "deep.html"), 0, kNotUnderstood},
        {"ListLevelRemoved", Replaced(kDefaultPage, "\n\t</ul></li>\n<li>", "\n<li>"),
         LineOf(kDefaultPage, "\t</ul></li>\n<li>"), 0, kNotUnderstood},
        {"HeadRetitled", Replaced(kDefaultPage, "Generated CSS Menu", "My Menu"), 7, 0, kNotUnderstood},
        {"DummyTextLineEdited", Replaced(kDefaultPage, "Duis libero.", "Duis liber."), LineOf(kDefaultPage, "Duis libero."), 0, kNotUnderstood},
        {"TextAfterTheEnd", kDefaultPage + "<!-- saved -->\n", LineAt(kDefaultPage, kDefaultPage.size()), 0, kNotUnderstood},
        {"WindowsLineEnds", Replaced(kDefaultPage, "\n", "\r\n"), 1, 0, kNotUnderstood},
        {"AnotherProgramsPage", kOtherProgramPage, 1, 0, kNotUnderstood},
        {"CutInsideAnEntry", kDefaultPage.substr(0, kDefaultPage.find("News<")), LineOf(kDefaultPage, "News<"), 0, kEndsEarly},
        {"CutAfterTheMenu", kDefaultPage.substr(0, kDefaultPage.find("<div id=\"content")), LineOf(kDefaultPage, "</div>\n<div id=\"content"), 0, kEndsEarly},
        {"CutBeforeTheLastLine", kDefaultPage.substr(0, kDefaultPage.size() - 8), LineOf(kDefaultPage, "</body>"), 0, kEndsEarly},
        {"Empty", "", 1, 0, kEndsEarly},
    };
}

class PageRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PageRefusalTest, NamesTheLineAndEntryThatDoNotRead)
{
    const RefusalCase& example = GetParam();
    const PageReading reading = ReadIndexPage(example.page);
    // Checked first because the lines below read through the problem.
    ASSERT_TRUE(reading.problem);
    EXPECT_EQ(reading.problem->line, example.line);
    EXPECT_EQ(reading.problem->entry, example.entry);
    EXPECT_EQ(reading.problem->reason, example.reason);
    // Entries read before the problem are not handed out either, so a caller cannot take half a
    // menu for a whole one.
    EXPECT_TRUE(reading.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Pages, PageRefusalTest, ::testing::ValuesIn(RefusalCases()),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(PageReader, APageThatLostEntriesUnseenReadsAsTheEntriesItKept)
{
    // The depth-4 entry and the one after it left nothing on the page: it is the page of the
    // two entries it kept, byte for byte, and reads as those.
    const std::string page = PageOfLines({"A|a", "+B|b", "++++C|c", "+D|d"});
    // Proves the premise: with equal bytes no reader could tell the two apart. The lost D has
    // depth 1 like B, so the menu closes just as it would after B; had the list ended with C, the
    // closing would have given the loss away.
    ASSERT_EQ(page, PageOfLines({"A|a", "+B|b"}));
    const PageReading reading = ReadIndexPage(page);
    ASSERT_FALSE(reading.problem);
    ExpectSameEntries(reading.entries, {{0, "A", "a"}, {1, "B", "b"}});
}

}  // namespace
