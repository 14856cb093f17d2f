// Entries printed as item lines: an entry is reported exactly when its line, read back from a
// menu file, is not the same entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/item_line.h"
#include "menu/menu_check.h"
#include "menu/menu_file.h"

namespace {

struct EntryCase {
    ItemLine entry;
    std::string reason;  // empty: the line reads back the same
};

// A line has no escapes, so the separators are ambiguous inside the texts. "C++" at depth 0
// becomes C++|cpp.html, which reads back as depth 2 with the title "+", since plus signs count
// wherever they stand.
const EntryCase kEntryCases[] = {
    {{0, "Home", "index.html"}, ""},
    {{3, wxString(L"Caf\u00e9 \u20ac & <b>"), "a b"}, ""},
    {{1, "a|b", "c"}, ""},
    {{0, "", ""}, ""},
    {{0, "\tindented\r", "x\ry"}, ""},
    {{0, "C++", "cpp.html"}, "a \"+\" in the title or link counts as one more level"},
    {{2, "Sum", "a+b.html"}, "a \"+\" in the title or link counts as one more level"},
    {{0, "Pipe", "a|b"}, "a \"|\" in the link is taken as the one between title and link"},
    {{0, "Two\nlines", "x"}, "a line feed in the title or link splits the line"},
    {{0, "Return", "x\r"}, "a carriage return ending the link is dropped from a menu file"},
};

class EntriesAsLinesTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntriesAsLinesTest, ReportsAnEntryExactlyWhenItsLineReadsBackOtherwise)
{
    const EntryCase& example = GetParam();
    const ItemLine& entry = example.entry;
    const std::vector<MenuFinding> findings = CheckEntriesAsLines({{0, "First", "first.html"}, entry});
    if (example.reason.empty()) {
        EXPECT_TRUE(findings.empty());
    } else {
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(findings[0].index, 1u);
        EXPECT_EQ(findings[0].reason, example.reason);
    }

    const std::string line = ComposeItemLine(entry.depth, entry.title, entry.link).ToStdString(wxConvUTF8);
    const MenuFileLines read = SplitMenuFile(line + "\n");
    bool same = read.lines.size() == 1;
    if (same) {
        const ItemLine back = ParseItemLine(wxString::FromUTF8(read.lines[0].data(), read.lines[0].size()));
        same = back.depth == entry.depth && back.title == entry.title && back.link == entry.link;
    }
    EXPECT_EQ(same, example.reason.empty());
}

INSTANTIATE_TEST_SUITE_P(Entries, EntriesAsLinesTest, ::testing::ValuesIn(kEntryCases));

}  // namespace
