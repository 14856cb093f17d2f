// Where the section container puts its titles and windows, as the layout functions compute it
// with no window in the tree: the numbers every relayout applies, whatever size the frame has
// at that moment. The elements own toolkit windows, so their library is a window library and
// these tests run with the widget tests.
#include "treemulti/tree_multi_layout.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Sample {
    TreeMultiRoot root;
    TreeMultiSection* a = nullptr;
    TreeMultiWindowSlot* windowA = nullptr;
    TreeMultiSection* b = nullptr;
    TreeMultiWindowSlot* windowB = nullptr;
    TreeMultiSection* d = nullptr;
    TreeMultiWindowSlot* windowD = nullptr;
};

TreeMultiSection* AddSection(TreeMultiSection* parent, const char* title)
{
    auto section = std::make_unique<TreeMultiSection>(parent, title, title);
    section->width = 60;
    section->height = 17;
    TreeMultiSection* added = section.get();
    parent->AddChild(std::move(section));
    return added;
}

TreeMultiWindowSlot* AddWindow(TreeMultiSection* parent, int width, int height, int offsetX, int gapBelow = 0)
{
    auto slot = std::make_unique<TreeMultiWindowSlot>(parent, "");
    slot->width = width;
    slot->height = height;
    slot->offsetX = offsetX;
    slot->gapBelow = gapBelow;
    TreeMultiWindowSlot* added = slot.get();
    parent->AddChild(std::move(slot));
    return added;
}

// A { window a (offset 8, gap 5), B { window b } }, D { window d }: the main window's shape,
// with one nested section.
void Build(Sample& s)
{
    s.a = AddSection(&s.root, "A");
    s.windowA = AddWindow(s.a, 300, 400, 8, 5);
    s.b = AddSection(s.a, "B");
    s.windowB = AddWindow(s.b, 100, 50, 0);
    s.d = AddSection(&s.root, "D");
    s.windowD = AddWindow(s.d, 435, 200, 8);
}

TEST(TreeMultiLayout, TitlesAndWindowsStandByLevelWithTheSpacingBetween)
{
    Sample s;
    Build(s);
    LayOutTree(s.root, TreeMultiMetrics());
    const struct {
        const char* what;
        const TreeMultiElement* element;
        wxPoint expected;
    } cases[] = {
        {"top title", s.a, {23, 10}},
        {"its window, 8 right of the title", s.windowA, {31, 37}},
        {"nested title", s.b, {40, 37 + 400 + 10 + 5}},
        {"nested window", s.windowB, {23 + 17, 452 + 17 + 10}},
        {"next top title", s.d, {23, 479 + 50 + 10}},
        {"its window", s.windowD, {31, 539 + 17 + 10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wxPoint(c.element->x, c.element->y), c.expected) << c.what;
    EXPECT_EQ(MeasureTreeExtent(s.root), wxSize(31 + 435, 566 + 200));
}

TEST(TreeMultiLayout, AFoldedSectionTakesOnlyItsTitleAndTheRestMovesUp)
{
    Sample s;
    Build(s);
    s.a->expanded = false;
    LayOutTree(s.root, TreeMultiMetrics());
    EXPECT_EQ(s.d->y, 10 + 17 + 10) << "the next title directly under the folded one";
    EXPECT_EQ(s.windowD->y, 37 + 17 + 10);
    EXPECT_EQ(MeasureTreeExtent(s.root).y, 64 + 200);
    int area = 0;
    EXPECT_EQ(FindTreeElementAt(s.root, wxPoint(40, s.d->y + 2), area), s.d);
    EXPECT_EQ(area, TreeMultiHitSection);
    EXPECT_EQ(FindTreeElementAt(s.root, wxPoint(5, s.d->y + 2), area), s.d);
    EXPECT_EQ(area, TreeMultiHitButton);
    EXPECT_EQ(FindTreeElementAt(s.root, wxPoint(40, 100), area), s.windowD);
    EXPECT_EQ(area, TreeMultiHitWindow);
    EXPECT_EQ(FindTreeElementAt(s.root, wxPoint(40, 2000), area), nullptr);
    EXPECT_EQ(area, TreeMultiHitNone);
}

TEST(TreeMultiLayout, TheSameTreeLaysOutTheSameWhateverHappenedBefore)
{
    // A window manager's late resize relays out a tree whose numbers are already set: the
    // result depends on the tree alone.
    Sample s;
    Build(s);
    TreeMultiMetrics metrics;
    LayOutTree(s.root, metrics);
    const wxPoint first(s.windowD->x, s.windowD->y);
    s.a->expanded = false;
    LayOutTree(s.root, metrics);
    s.a->expanded = true;
    LayOutTree(s.root, metrics);
    EXPECT_EQ(wxPoint(s.windowD->x, s.windowD->y), first);
}

}  // namespace
