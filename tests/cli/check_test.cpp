// --check and --print-menu: what the page would make of a menu file, and the lines that would
// be used, without writing anything.
#include "cli_fixture.h"
#include "menu/item_line.h"

#include <sstream>

namespace {

// Line numbers count every line of the file, blank ones included.
const char kMenuWithFindings[] =
    "Home|index.html\n"                 // 1
    "\n"                                // 2
    "+News|news.html\n"                 // 3
    "+++Jump|jump.html\n"               // 4: two levels deeper than line 3
    "C++ Corner|cpp.html\n"             // 5: "+" inside the title (depth 2 after 3)
    "+Deep\r\n"                         // 6: no "|"
    "++++Too deep|deep.html\n"          // 7: depth 4 (and a step of three)
    "Back|back.html\n"                  // 8: follows an entry deeper than 3
    "Fine|fine.html\n";                 // 9

TEST_F(CommandLineTest, CheckReportsEachFindingWithItsLineNumberAndExitsOne)
{
    const std::string menu = WriteFile("menu.txt", kMenuWithFindings);
    const CommandResult result = Generate({"--check", menu});
    EXPECT_EQ(result.exitStatus, 1);
    const std::string place = menu + ":";
    EXPECT_EQ(result.output,
              place + "4: left out of the page: it steps from depth 1 to 3, more than one level deeper than the entry before it\n" +
              place + "5: has a \"+\" inside the title or link, which counts as one more level\n" +
              place + "6: has no \"|\" between title and link, so the link loses its first character\n" +
              place + "7: left out of the page: its depth 4 is above 3\n" +
              place + "8: left out of the page: it follows an entry deeper than 3\n");
    EXPECT_FALSE(wxDirExists(work.WxPath() + "/Output"));
}

// An empty findings list marks a line that must pass: no output and exit status 0.
struct MarkupCase {
    const char* line;
    std::vector<std::string> findings;  // the reasons reported for the line, in order
};

const char kTitleMarkup[] = "its title holds \"<\": classic titles are HTML, so it is read as markup";
const char kLinkQuote[] = "its link holds a double quote (\"), which ends the link's attribute: the rest is read as markup";
const char kScript[] = "its link is a javascript: address, which runs a script when followed";
const char kControl[] = "its title or link holds a control character U+0080 to U+009F, which browsers show as another "
                        "character or not at all";
const char kLinkEnd[] = "its title or link holds \">, so the page written from it cannot be read back: where the link "
                        "ends cannot be told";

// The script rows hide the address behind leading blanks, mixed case, a tab, and character
// references: &#106; is "j", &#x4A; is "J" and &colon; is ":". The last four rows are near misses:
// "javascript:" later in a link or in a title, a lone ">" or "&", and a quote in a title are all
// accepted. Where a line has both link findings, kLinkEnd has to come first, because the test
// looks for it at index 0.
const MarkupCase kMarkupCases[] = {
    {"<script>alert(1)</script>|x.html", {kTitleMarkup}},
    {"<b>New</b>|new.html", {kTitleMarkup}},
    {"Breakout|x\" id=\"y", {kLinkQuote}},
    {"Say \">hi|x.html", {kLinkEnd}},
    {"Both|a\">b", {kLinkEnd, kLinkQuote}},
    {"Run|javascript:alert(1)", {kScript}},
    {"Run|  JaVaScRiPt:alert(1)", {kScript}},
    {"Run|java\tscript:alert(1)", {kScript}},
    {"Run|&#106;avascript&colon;alert(1)", {kScript}},
    {"Run|&#x4A;avascript:alert(1)", {kScript}},
    {"Euro \xC2\x80|e.html", {kControl}},
    {"Fine|x.html?javascript:no", {}},
    {"A > B & C|a-b.html", {}},
    {"Quote \" in a title|q.html", {}},
    {"javascript: a title|j.html", {}},
};

// --check reports every title or link that the classic page reads as markup or a script, and
// every title or link that the site could not be read back from; a normal run warns only of
// the latter, classic titles being HTML on purpose.
TEST_F(CommandLineTest, CheckReportsMarkupScriptsAndTitlesThatCannotBeReadBack)
{
    for (const MarkupCase& c : kMarkupCases) {
        SCOPED_TRACE(c.line);
        const CommandResult check = Generate({"--check", "-"}, std::string("Home|index.html\n") + c.line + "\n");
        std::string expected;
        for (const std::string& finding : c.findings)
            expected += "standard input:2: " + finding + "\n";
        EXPECT_EQ(check.output, expected);
        EXPECT_EQ(check.exitStatus, c.findings.empty() ? 0 : 1);
        EXPECT_EQ(check.errors, "");

        // The same menu now goes through a normal run, which must succeed whatever --check found.
        const CommandResult run = Generate({"-o", "site", "-"}, std::string("Home|index.html\n") + c.line + "\n");
        EXPECT_EQ(run.exitStatus, 0);
        // The size is tested first because findings[0] does not exist for the lines that pass.
        const bool warned = c.findings.size() > 0 && c.findings[0] == kLinkEnd;
        EXPECT_EQ(run.errors, warned ? "orrelis-generate: standard input:2: warning: " + std::string(kLinkEnd) + "\n" : "");
    }
}

TEST_F(CommandLineTest, CheckOfASiteReportsItsMarkupByEntry)
{
    // The link and the title here must survive being written to a page and read back, or the
    // second run would have nothing to report.
    const std::string menu = WriteFile("marked.txt", "Home|index.html\n+<em>News</em>|news.html\n+Run|javascript:go()\n");
    ASSERT_EQ(Generate({"-q", "-o", "A", menu}).exitStatus, 0);
    const CommandResult check = Generate({"--from-site", "A", "--check"});
    EXPECT_EQ(check.exitStatus, 1);
    // Findings in a site are placed by entry and not by line: Home is entry 1, so the two marked
    // ones are 2 and 3.
    EXPECT_EQ(check.output, std::string("A/index.html: entry 2: ") + kTitleMarkup + "\nA/index.html: entry 3: " + kScript + "\n");
    EXPECT_EQ(check.errors, "");
}

TEST_F(CommandLineTest, CheckOfAGoodMenuReportsNothingAndExitsZero)
{
    // The second menu goes down one level at a time, 0, 1, 2, and then straight back to 0. Only
    // steps downwards are limited to one level, so this gives no finding.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--check"},
                                                      {"--check", WriteFile("good.txt", "A|a.html\n+B|b.html\n++C|c.html\nD|d.html\n")}}) {
        const CommandResult result = Generate(arguments);
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(result.errors, "");
    }
    EXPECT_FALSE(wxDirExists(work.WxPath() + "/Output"));
}

TEST_F(CommandLineTest, NormalRunWarnsOnStandardErrorAndGoesOn)
{
    const CommandResult result = Generate({"-o", "site", "-"}, "Top|top.html\n++Lost|lost.html\n");
    EXPECT_EQ(result.exitStatus, 0);
    // An entry that is left out does not count as a failure: the exit status is 0 and all the
    // result lines report success.
    EXPECT_EQ(result.output, SuccessLines("site"));
    EXPECT_EQ(result.errors, "orrelis-generate: standard input:2: warning: left out of the page: it steps from "
                             "depth 0 to 2, more than one level deeper than the entry before it\n");
    const CommandResult quiet = Generate({"-q", "-o", "site", "-"}, "Top|top.html\n++Lost|lost.html\n");
    EXPECT_EQ(quiet.exitStatus, 0);
    // With -q both streams must be empty, so the warning is silenced along with the result lines.
    EXPECT_EQ(quiet.output + quiet.errors, "");
}

TEST_F(CommandLineTest, PrintMenuPrintsTheLinesThatWouldBeUsedAndWritesNothing)
{
    // The input combines a byte order mark, CRLF endings, an empty line, a line of blanks and a
    // last line without a line break. What comes out is the two entries alone, each ended by a
    // plain "\n".
    const CommandResult file = Generate({"--print-menu", "-"}, "\xEF\xBB\xBFOne|1.html\r\n\r\n  \n+Two \xE2\x82\xAC|2.html");
    EXPECT_EQ(file.exitStatus, 0);
    EXPECT_EQ(file.output, "One|1.html\n+Two \xE2\x82\xAC|2.html\n");

    const CommandResult defaults = Generate({"--print-menu"});
    std::string expected;
    // With no menu named, the program must print its default entries. They are taken from
    // DefaultItemLines, so changing the defaults does not break this test.
    for (const wxString& line : DefaultItemLines())
        expected += line.ToStdString(wxConvUTF8) + "\n";
    EXPECT_EQ(defaults.output, expected);
    EXPECT_FALSE(wxDirExists(work.WxPath() + "/Output"));
}

}  // namespace

namespace {

// One menu or setting that writes a broken or failing page, and what --check says of it.
struct BrokenPageCase {
    const char* name;
    std::vector<std::string> options;  // besides --check
    std::string menu;                  // standard input; none for the default entries
    std::string place;                 // "standard input:LINE" or the option's name
    const char* reason;                // a piece of the finding's words
};

const BrokenPageCase kBrokenPageCases[] = {
    {"TwoBars", {}, "Title|a|b\n", "standard input:1", "more than one \"|\""},
    {"FirstEntryWithoutParent", {}, "+First|f.html\nB|b.html\n", "standard input:1", "the first entry stands at depth 1"},
    {"EntryMovedUnderAnotherParent", {"--page-style", "modern"}, "A|a.html\n++++X|x.html\nB|b.html\n+B1|b1.html\n",
     "standard input:4", "is written under \"A\" on the modern page, not under \"B\""},
    {"EmptyTitle", {}, "Home|index.html\n|a.html\n", "standard input:2", "empty title"},
    {"EmptyLink", {"--page-style", "modern"}, "Home|index.html\nB|\n", "standard input:2", "empty link"},
    {"ScriptLinkOnTheModernPage", {"--page-style", "modern"}, "Run|javascript:go()\n", "standard input:1",
     "javascript: address"},
    {"SpaceInLink", {"--page-style", "modern"}, "A|a b.html\n", "standard input:1", "a space or a double quote"},
    {"QuoteInLink", {"--page-style", "modern"}, "A|a\"b.html\n", "standard input:1", "a space or a double quote"},
    {"NulInTitle", {}, std::string("A\0B|a.html\n", 11), "standard input:1", "control character U+0000"},
    {"EscapeOnTheModernPage", {"--page-style", "modern"}, "A\x1b|a.html\n", "standard input:1",
     "control character U+001B"},
    {"BellInLink", {}, "A|a\x07.html\n", "standard input:1", "control character U+0007"},
    {"DeleteInTitle", {}, "A\x7f|a.html\n", "standard input:1", "control character U+007F"},
    {"NarrowItemsWithSubMenus", {"--page-style", "modern", "--item-width", "40"}, "", "--item-width",
     "narrower than the 50 px"},
    {"NarrowItemsWithoutSubMenus", {"--page-style", "modern", "--item-width", "20"}, "A|a.html\nB|b.html\n",
     "--item-width", "narrower than the 24 px"},
    {"NarrowItemsForLargeTargets", {"--page-style", "modern", "--target-size", "44", "--item-width", "80"}, "",
     "--item-width", "narrower than the 90 px"},
    {"SmallFont", {"--font-size", "11"}, "", "--font-size", "below 12 px"},
    {"NoOpacity", {"--transparency", "0"}, "", "--transparency", "colours vanish"},
};

TEST_F(CommandLineTest, CheckFindsEveryMenuAndSettingThatWritesABrokenPage)
{
    for (const BrokenPageCase& c : kBrokenPageCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = c.options;
        arguments.push_back("--check");
        if (!c.menu.empty())
            arguments.push_back("-");
        const CommandResult check = Generate(arguments, c.menu);
        EXPECT_EQ(check.exitStatus, 1);
        EXPECT_NE(check.output.find(c.place + ": "), std::string::npos) << check.output;
        EXPECT_NE(check.output.find(c.reason), std::string::npos) << check.output;
        EXPECT_FALSE(wxDirExists(work.WxPath() + "/Output"));
    }
}

// A tab is a blank, and entries that land where they were meant to are not moved.
TEST_F(CommandLineTest, CheckLetsTabsAndWholeTreesPass)
{
    const CommandResult check =
        Generate({"--check", "--page-style", "modern", "-"}, "A\tB|a.html\n+C|c.html\n++D|d.html\nE|e.html\n+F|f.html\n");
    EXPECT_EQ(check.exitStatus, 0);
    EXPECT_EQ(check.output, "");
}

// The examples the README gives for CI and for a Makefile pass the check as they stand.
TEST_F(CommandLineTest, TheReadmeExamplesPassTheCheck)
{
    const std::string readme = ReadFileBytes(std::string(ORRELIS_SOURCE_DIR) + "/README.md");
    const size_t block = readme.find("```make\n");
    ASSERT_NE(block, std::string::npos);
    const std::string recipe = readme.substr(block, readme.find("```", block + 8) - block);
    // The command with its continuation lines joined, split into words at blanks; a quoted
    // word holds no blank.
    std::string command = recipe.substr(recipe.find("orrelis-generate"));
    for (size_t at; (at = command.find("\\\n")) != std::string::npos;)
        command.replace(at, 2, " ");
    command = command.substr(0, command.find('\n'));
    std::vector<std::string> arguments;
    std::istringstream words(command.substr(std::string("orrelis-generate").size()));
    for (std::string word; words >> word;) {
        if (word.size() >= 2 && word.front() == '\'' && word.back() == '\'')
            word = word.substr(1, word.size() - 2);
        arguments.push_back(word);
    }
    // Its output folder and quiet switch aside; the menu is the default one.
    std::vector<std::string> checked{"--check"};
    for (size_t at = 0; at < arguments.size(); ++at) {
        if (arguments[at] == "--quiet")
            continue;
        if (arguments[at] == "--output") {
            ++at;
            continue;
        }
        if (arguments[at] == "menu.txt")
            continue;
        checked.push_back(arguments[at]);
    }
    ASSERT_GT(checked.size(), 4u) << command;
    const CommandResult makefile = Generate(checked);
    EXPECT_EQ(makefile.exitStatus, 0) << makefile.output;
    EXPECT_EQ(makefile.output, "");

    const CommandResult plainCheck = Generate({"--check"});
    EXPECT_EQ(plainCheck.exitStatus, 0) << plainCheck.output;
}

}  // namespace
