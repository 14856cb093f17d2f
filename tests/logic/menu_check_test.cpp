// The menu check line by line: for each list of item lines, every finding with the line it
// names and a part of its reason, from each check on its own and from the line and markup
// checks together. The command-line tests see the same findings only as printed text.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "menu/item_line.h"
#include "menu/menu_check.h"

namespace {

// The check that gives a finding.
enum class Check {
    Lines,       // CheckItemLines
    Markup,      // CheckMarkup, of the classic page
    Moved,       // CheckMovedEntries with the entries the classic page writes
    ModernText,  // CheckTextOfModernPage
};

struct ExpectedFinding {
    Check check;
    size_t index;
    std::string reasonPart;
};

ExpectedFinding OfLines(size_t index, std::string reasonPart)
{
    return {Check::Lines, index, std::move(reasonPart)};
}

ExpectedFinding OfMarkup(size_t index, std::string reasonPart)
{
    return {Check::Markup, index, std::move(reasonPart)};
}

ExpectedFinding OfMoved(size_t index, std::string reasonPart)
{
    return {Check::Moved, index, std::move(reasonPart)};
}

ExpectedFinding OfModernText(size_t index, std::string reasonPart)
{
    return {Check::ModernText, index, std::move(reasonPart)};
}

const char kNoBar[] = "has no \"|\" between title and link";
const char kTwoBars[] = "has more than one \"|\"";
const char kInnerPlus[] = "has a \"+\" inside the title or link";
const char kLinkEnd[] = "holds \">, so the page written from it cannot be read back";
const char kEmptyTitle[] = "has an empty title";
const char kEmptyLink[] = "has an empty link";
const char kAfterTooDeep[] = "left out of the page: it follows an entry deeper than 3";
const char kTitleMarkup[] = "its title holds \"<\"";
const char kLinkQuote[] = "its link holds a double quote";
const char kScript[] = "its link is a javascript: address";
const char kC1[] = "control character U+0080 to U+009F";
const char kSpaceOrQuote[] = "its link holds a space or a double quote";

std::string Step(int from, int to)
{
    return "left out of the page: it steps from depth " + std::to_string(from) + " to " + std::to_string(to) +
           ", more than one level deeper";
}

std::string TooDeep(int depth)
{
    return "left out of the page: its depth " + std::to_string(depth) + " is above 3";
}

std::string FirstEntryAt(int depth)
{
    return "the first entry stands at depth " + std::to_string(depth) + " with no entry above it";
}

std::string Control(const char* code)
{
    return std::string("holds the control character ") + code + ", which no page may hold";
}

// Every script address is a finding of the classic markup check and of the modern text check.
std::vector<ExpectedFinding> ScriptOnBothPages(size_t lines)
{
    std::vector<ExpectedFinding> findings;
    for (size_t index = 0; index < lines; ++index) {
        findings.push_back(OfMarkup(index, kScript));
        findings.push_back(OfModernText(index, kScript));
    }
    return findings;
}

struct CheckCase {
    const char* what;
    std::vector<std::string> lines;
    // In line order; within a line, in the order CheckItemLinesAndMarkup gives the line and
    // markup findings.
    std::vector<ExpectedFinding> findings;
};

const CheckCase kCheckCases[] = {
    {"clean lines down to the deepest level and back",
     {"Home|index.html", "+News|news.html", "++Deep|deep.html", "+++Deepest|deepest.html", "Back|back.html",
      "+Tab\tin the title|tab.html"},
     {}},
    {"text that looks like markup or a script but is not read as either",
     {"A > B & C|a-b.html", "Quote \" in a title|q.html", "javascript: a title|j.html", "Fine|x.html?javascript:no",
      "Near|xjavascript:1", "No colon|javascript", "Huge|&#99999999999;avascript:x", "Space \xC2\xA0|nbsp.html"},
     {}},
    {"a line without a bar", {"Home|index.html", "+Deep"}, {OfLines(1, kNoBar)}},
    {"a line with two bars", {"Title|a|b"}, {OfLines(0, kTwoBars)}},
    {"an empty title and an empty link",
     {"Home|index.html", "|nameless.html", "Nowhere|"},
     {OfLines(1, kEmptyTitle), OfLines(2, kEmptyLink)}},
    {"a plus inside a link, still one level down", {"Home|index.html", "Sum|a+b.html"}, {OfLines(1, kInnerPlus)}},
    {"plus signs inside a title that make a step of two",
     {"Home|index.html", "C++ Corner|cpp.html"},
     {OfLines(1, kInnerPlus), OfLines(1, Step(0, 2))}},
    {"a link end in a title", {"Say \">hi|x.html"}, {OfLines(0, kLinkEnd)}},
    {"a link end in a link, which also holds a quote",
     {"Both|a\">b"},
     {OfLines(0, kLinkEnd), OfMarkup(0, kLinkQuote), OfModernText(0, kSpaceOrQuote)}},
    {"a first entry one level down", {"+Sub|sub.html", "Top|top.html"}, {OfLines(0, FirstEntryAt(1))}},
    {"a step of two levels", {"Home|a.html", "+News|n.html", "+++Jump|j.html"}, {OfLines(2, Step(1, 3))}},
    {"a first line far too deep", {"++++++Lost|lost.html"}, {OfLines(0, TooDeep(6))}},
    {"one level below the deepest, then back to the top",
     {"A|a.html", "+B|b.html", "++C|c.html", "+++D|d.html", "++++E|e.html", "Back|back.html"},
     {OfLines(4, TooDeep(4)), OfLines(5, kAfterTooDeep)}},
    // B is left out after X, so the page puts B1 under A.
    {"an entry written under another parent than its line's",
     {"A|a.html", "++++X|x.html", "B|b.html", "+B1|b1.html"},
     {OfLines(1, TooDeep(4)), OfLines(2, kAfterTooDeep),
      OfMoved(3, "is written under \"A\" on the classic page, not under \"B\", which is left out")}},
    {"markup in a title", {"<b>New</b>|new.html"}, {OfMarkup(0, kTitleMarkup)}},
    {"a quote and a space in a link",
     {"Breakout|x\" id=\"y", "Spaced|a b.html"},
     {OfMarkup(0, kLinkQuote), OfModernText(0, kSpaceOrQuote), OfModernText(1, kSpaceOrQuote)}},
    {"script addresses however they are spelled",
     {"Run|javascript:alert(1)", "Run|JaVaScRiPt:alert(1)", "Run|java\tscript:alert(1)",
      "Run|&#106;avascript&colon;alert(1)", "Run|&#x4A;avascript:alert(1)", "Run|java&Tab;script:alert(1)",
      "Run|&#0000106avascript:alert(1)"},
     ScriptOnBothPages(7)},
    {"a script address after blanks, which the modern page also refuses as blanks",
     {"Run|  javascript:alert(1)"},
     {OfMarkup(0, kScript), OfModernText(0, kScript), OfModernText(0, kSpaceOrQuote)}},
    {"a script address behind a control character",
     {"Run|\x01javascript:alert(1)"},
     {OfMarkup(0, kScript), OfMarkup(0, Control("U+0001")), OfModernText(0, kScript),
      OfModernText(0, Control("U+0001"))}},
    {"C0 controls and DEL, which neither page may hold",
     {std::string("Nul\0here|n.html", 15), "Bell|a\x07.html", "Escape\x1B|e.html", "Delete\x7F|d.html"},
     {OfMarkup(0, Control("U+0000")), OfModernText(0, Control("U+0000")), OfMarkup(1, Control("U+0007")),
      OfModernText(1, Control("U+0007")), OfMarkup(2, Control("U+001B")), OfModernText(2, Control("U+001B")),
      OfMarkup(3, Control("U+007F")), OfModernText(3, Control("U+007F"))}},
    {"C1 controls at both ends of their range, which only the classic page writes as they are",
     {"Euro \xC2\x80|e.html", "Home|index\xC2\x9F.html"},
     {OfMarkup(0, kC1), OfMarkup(1, kC1)}},
    {"findings of both kinds on several lines",
     {"Home|index.html", "<b>Bold</b>|b.html", "Both|a\">b", "++Lost|lost.html"},
     {OfMarkup(1, kTitleMarkup), OfLines(2, kLinkEnd), OfMarkup(2, kLinkQuote), OfModernText(2, kSpaceOrQuote),
      OfLines(3, Step(0, 2))}},
};

std::string Listing(const std::vector<MenuFinding>& findings)
{
    std::string listing;
    for (const MenuFinding& finding : findings)
        listing += "\n  " + std::to_string(finding.index) + ": " + finding.reason;
    return listing.empty() ? " none" : listing;
}

// The findings are the expected ones of these checks, in the same order.
void ExpectFindings(const char* check, const std::vector<MenuFinding>& found,
                    const std::vector<ExpectedFinding>& expected, const std::set<Check>& checks)
{
    std::vector<const ExpectedFinding*> wanted;
    for (const ExpectedFinding& finding : expected)
        if (checks.count(finding.check))
            wanted.push_back(&finding);
    ASSERT_EQ(found.size(), wanted.size()) << check << " found:" << Listing(found);
    for (size_t at = 0; at < found.size(); ++at) {
        EXPECT_EQ(found[at].index, wanted[at]->index) << check << " finding " << at << ": " << found[at].reason;
        EXPECT_NE(found[at].reason.find(wanted[at]->reasonPart), std::string::npos)
            << check << " finding " << at << ": \"" << found[at].reason << "\" lacks \"" << wanted[at]->reasonPart
            << "\"";
    }
}

TEST(MenuCheck, EachLineGetsItsFindingsFromTheCheckThatMakesThem)
{
    for (const CheckCase& c : kCheckCases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string_view> lines(c.lines.begin(), c.lines.end());
        const std::vector<ItemLineView> entries = ViewItemLines(lines);
        ExpectFindings("CheckItemLines", CheckItemLines(lines), c.findings, {Check::Lines});
        ExpectFindings("CheckMarkup", CheckMarkup(entries), c.findings, {Check::Markup});
        ExpectFindings("CheckMovedEntries", CheckMovedEntries(entries, ClassicWrittenEntries(entries), "classic"),
                       c.findings, {Check::Moved});
        ExpectFindings("CheckTextOfModernPage", CheckTextOfModernPage(entries), c.findings, {Check::ModernText});
        ExpectFindings("CheckItemLinesAndMarkup", CheckItemLinesAndMarkup(lines), c.findings,
                       {Check::Lines, Check::Markup});
    }
}

}  // namespace
