// Where new entries go and how entries move with their sub-trees, on plain item lines.
#include "menu/item_editing.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// A small menu with every shape a move meets: siblings with and without sub-trees, a
// sub-tree at the deepest depth, and a last entry at the top level.
wxArrayString SampleLines()
{
    // The numbers beside the lines are the indexes that the cases below use for the entry to move,
    // for the selection afterwards and for insert positions.
    wxArrayString lines;
    for (const char* line : {
             "Home|index.html",       // 0
             "About|about.html",      // 1
             "+Story|story.html",     // 2
             "+Team|team.html",       // 3
             "++Anna|anna.html",      // 4
             "+++Cv|cv.html",         // 5
             "Products|p.html",       // 6
             "+Bread|bread.html",     // 7
             "Blog|blog.html",        // 8
         })
        lines.Add(line);
    return lines;
}

wxArrayString Lines(std::initializer_list<const char*> texts)
{
    wxArrayString lines;
    for (const char* text : texts)
        lines.Add(text);
    return lines;
}

using Move = std::function<std::optional<ListEdit>(const wxArrayString&, int)>;

// One move on the sample menu. The index is the line of the moved entry, the selection the line
// where that entry stands afterwards; for a refused move the selection is -1 and is not compared.
struct MoveCase {
    const char* name;
    Move move;
    int index;
    std::optional<wxArrayString> expected;  // nothing: refused
    int selection;
};

TEST(EntryMoves, EachMoveTakesTheSubtreeAlongAndKeepsEveryOtherParent)
{
    // The selection follows the moved entry. Products (6) moved up passes About's five lines and
    // lands on 1; About (1) moved down passes Products and Bread and lands on 3. Story (2)
    // outdented leaves Team's sub-tree in front of it and lands on 5, while Team (3), already the
    // last child, stays on 3 and its lines each lose one plus. Team cannot be indented, although
    // it has a previous sibling, because Cv below it would go from depth 3 to 4.
    const MoveCase cases[] = {
        {"up swaps with the previous sibling's sub-tree", MoveEntryUp, 6,
         Lines({"Home|index.html", "Products|p.html", "+Bread|bread.html", "About|about.html", "+Story|story.html",
                "+Team|team.html", "++Anna|anna.html", "+++Cv|cv.html", "Blog|blog.html"}),
         1},
        {"up at the first line", MoveEntryUp, 0, std::nullopt, -1},
        {"up at a first child", MoveEntryUp, 2, std::nullopt, -1},
        {"down swaps with the next sibling's sub-tree", MoveEntryDown, 1,
         Lines({"Home|index.html", "Products|p.html", "+Bread|bread.html", "About|about.html", "+Story|story.html",
                "+Team|team.html", "++Anna|anna.html", "+++Cv|cv.html", "Blog|blog.html"}),
         3},
        {"down of a child over its sibling with children", MoveEntryDown, 2,
         Lines({"Home|index.html", "About|about.html", "+Team|team.html", "++Anna|anna.html", "+++Cv|cv.html",
                "+Story|story.html", "Products|p.html", "+Bread|bread.html", "Blog|blog.html"}),
         5},
        {"down at the last line", MoveEntryDown, 8, std::nullopt, -1},
        {"down at a last child", MoveEntryDown, 7, std::nullopt, -1},
        {"indent makes the last child of the previous sibling", IndentEntry, 6,
         Lines({"Home|index.html", "About|about.html", "+Story|story.html", "+Team|team.html", "++Anna|anna.html",
                "+++Cv|cv.html", "+Products|p.html", "++Bread|bread.html", "Blog|blog.html"}),
         6},
        {"indent without a previous sibling", IndentEntry, 0, std::nullopt, -1},
        {"indent of a first child", IndentEntry, 2, std::nullopt, -1},
        {"indent past the deepest depth", IndentEntry, 3, std::nullopt, -1},
        {"outdent goes after the parent's sub-tree", OutdentEntry, 2,
         Lines({"Home|index.html", "About|about.html", "+Team|team.html", "++Anna|anna.html", "+++Cv|cv.html",
                "Story|story.html", "Products|p.html", "+Bread|bread.html", "Blog|blog.html"}),
         5},
        {"outdent takes the sub-tree one level up", OutdentEntry, 3,
         Lines({"Home|index.html", "About|about.html", "+Story|story.html", "Team|team.html", "+Anna|anna.html",
                "++Cv|cv.html", "Products|p.html", "+Bread|bread.html", "Blog|blog.html"}),
         3},
        {"outdent of the deepest entry", OutdentEntry, 5,
         Lines({"Home|index.html", "About|about.html", "+Story|story.html", "+Team|team.html", "++Anna|anna.html",
                "++Cv|cv.html", "Products|p.html", "+Bread|bread.html", "Blog|blog.html"}),
         5},
        {"outdent at the top level", OutdentEntry, 0, std::nullopt, -1},
        {"no line", MoveEntryUp, 9, std::nullopt, -1},
        {"nothing selected", MoveEntryDown, -1, std::nullopt, -1},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh sample, so no case depends on the moves before it.
        const std::optional<ListEdit> edit = c.move(SampleLines(), c.index);
        // Must stop the test on a mismatch: the expected lines are dereferenced below once an edit
        // is there.
        ASSERT_EQ(edit.has_value(), c.expected.has_value());
        if (!edit)
            continue;
        EXPECT_EQ(edit->lines, *c.expected);
        EXPECT_EQ(edit->selection, c.selection);
    }
}

TEST(EntryMoves, ADroppedEntryLandsBeforeTheRowAtItsDepthWithItsSubtree)
{
    struct DropCase {
        const char* name;
        wxArrayString lines;
        int from;
        int to;
        std::optional<wxArrayString> expected;  // nothing: refused
        int selection;
    };
    const DropCase cases[] = {
        {"a parent above its previous sibling", SampleLines(), 6, 1,
         Lines({"Home|index.html", "Products|p.html", "+Bread|bread.html", "About|about.html", "+Story|story.html",
                "+Team|team.html", "++Anna|anna.html", "+++Cv|cv.html", "Blog|blog.html"}),
         1},
        {"a parent down past the next sub-tree", SampleLines(), 1, 8,
         Lines({"Home|index.html", "Products|p.html", "+Bread|bread.html", "About|about.html", "+Story|story.html",
                "+Team|team.html", "++Anna|anna.html", "+++Cv|cv.html", "Blog|blog.html"}),
         3},
        {"to the first line", SampleLines(), 8, 0,
         Lines({"Blog|blog.html", "Home|index.html", "About|about.html", "+Story|story.html", "+Team|team.html",
                "++Anna|anna.html", "+++Cv|cv.html", "Products|p.html", "+Bread|bread.html"}),
         0},
        {"takes the depth of the row it lands before", SampleLines(), 8, 4,
         Lines({"Home|index.html", "About|about.html", "+Story|story.html", "+Team|team.html", "++Blog|blog.html",
                "++Anna|anna.html", "+++Cv|cv.html", "Products|p.html", "+Bread|bread.html"}),
         4},
        {"before the row after its own sub-tree, one level up", SampleLines(), 3, 6,
         Lines({"Home|index.html", "About|about.html", "+Story|story.html", "Team|team.html", "+Anna|anna.html",
                "++Cv|cv.html", "Products|p.html", "+Bread|bread.html", "Blog|blog.html"}),
         3},
        {"after the last row: the end at the top level", SampleLines(), 4, 9,
         Lines({"Home|index.html", "About|about.html", "+Story|story.html", "+Team|team.html", "Products|p.html",
                "+Bread|bread.html", "Blog|blog.html", "Anna|anna.html", "+Cv|cv.html"}),
         7},
        {"a line before the first entry moves to the top level at the end", Lines({"+Lost|lost.html", "Home|index.html"}),
         0, 2, Lines({"Home|index.html", "Lost|lost.html"}), 1},
        {"onto itself", SampleLines(), 6, 6, std::nullopt, -1},
        {"before the next sibling: nothing changes", SampleLines(), 6, 8, std::nullopt, -1},
        {"into its own sub-tree", SampleLines(), 1, 4, std::nullopt, -1},
        {"a sub-tree past the deepest depth", SampleLines(), 6, 5, std::nullopt, -1},
        {"the first line below the top level", Lines({"+Lost|lost.html", "Home|index.html"}), 1, 0, std::nullopt, -1},
        {"no line to drag", SampleLines(), 9, 0, std::nullopt, -1},
        {"nothing dragged", SampleLines(), -1, 0, std::nullopt, -1},
        {"a place past the end", SampleLines(), 0, 10, std::nullopt, -1},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ListEdit> edit = MoveEntryBefore(c.lines, c.from, c.to);
        ASSERT_EQ(edit.has_value(), c.expected.has_value());
        if (!edit)
            continue;
        EXPECT_EQ(edit->lines, *c.expected);
        EXPECT_EQ(edit->selection, c.selection);
    }
}

TEST(EntryMoves, ANewSiblingGoesAfterTheSelectedEntrysWholeSubtree)
{
    const wxArrayString lines = SampleLines();
    const std::pair<int, int> cases[] = {
        {-1, 0},  // nothing selected: the top
        {0, 1},   // no sub-tree: directly below
        {1, 6},   // About's sub-tree ends before Products
        {3, 6},   // Team's sub-tree reaches the deepest depth
        {7, 8},
        {8, 9},   // the last line: the end
    };
    for (const auto& [selected, position] : cases) {
        SCOPED_TRACE(selected);
        EXPECT_EQ(SiblingInsertPosition(lines, selected), position);
    }
}

TEST(EntryMoves, TitlesAndLinksThatWouldSplitTheLineAreRefusedNamingTheCharacter)
{
    struct TextCase {
        ItemText kind;
        const char* text;
        // A part of the message, not the whole of it, so the wording around it may change.
        const char* named;  // nothing when accepted
    };
    // A "|" is refused in a title too, although reading a line takes the last one as the
    // separator. For a plus in a link the message must offer %2B, the form that the accepted link
    // below uses.
    const TextCase cases[] = {
        {ItemText::Title, "Q+A", "\"+\""},
        {ItemText::Title, "Pro | Con", "\"|\""},
        {ItemText::Link, "a|b.html", "\"|\""},
        {ItemText::Link, "search?q=a+b", "%2B"},
        {ItemText::Title, "Pro & Con <b>", nullptr},
        {ItemText::Link, "search?q=a%2Bb", nullptr},
        {ItemText::Title, "", nullptr},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<wxString> problem = ItemTextProblem(c.kind, c.text);
        // Also keeps the search below from being given a null text, as a problem without an
        // expected name ends the test here.
        ASSERT_EQ(problem.has_value(), c.named != nullptr);
        if (problem) {
            EXPECT_NE(problem->Find(c.named), wxNOT_FOUND) << *problem;
        }
    }
}

}  // namespace
