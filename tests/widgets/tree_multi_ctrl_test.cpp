// The section container: layout numbers, folding by mouse and by call, background adjustment,
// button images and creation by class name.

#include "treemulti/tree_multi_ctrl.h"

#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

namespace {

// Lets the tests draw the sections into a bitmap of their own and read the virtual size as
// set, before the toolkit widens it to the client size.
class DrawingTreeMultiCtrl : public wxTreeMultiCtrl {
public:
    explicit DrawingTreeMultiCtrl(wxWindow* parent) : wxTreeMultiCtrl(parent) {}
    using wxTreeMultiCtrl::DrawSections;
    wxSize VirtualSizeAsSet() const { return m_virtualSize; }
};

// A shown frame at a known place, filled by one control with a white background.
class TreeMultiCtrlTest : public ::testing::Test {
protected:
    // The wait matters to the tests that use screen positions and real clicks, since a control
    // that is not yet on screen cannot receive them.
    TreeMultiCtrlTest()
        : frame(new wxFrame(nullptr, wxID_ANY, "sections", wxPoint(100, 100), wxSize(500, 700))),
          ctrl(new DrawingTreeMultiCtrl(frame))
    {
        ctrl->SetBackgroundColour(*wxWHITE);
        frame->Show();
        WaitFor([this] { return ctrl->IsShownOnScreen(); });
    }
    ~TreeMultiCtrlTest() override { frame->Destroy(); }

    // A child window of the control with a fixed size and no sizer.
    wxWindow* MakeWindow(const wxSize& size)
    {
        return new wxWindow(ctrl, wxID_ANY, wxDefaultPosition, size);
    }

    // Returns the reference PlaceWindow gives. If parent names no section, that reference is not
    // Ok and the window stays with the caller, who has to destroy it.
    wxTreeMultiRef Place(const wxTreeMultiRef& parent, wxWindow* window, int offsetX = 0,
                         int gapBelow = 0)
    {
        wxTreeMultiPlacement placement;
        placement.offsetX = offsetX;
        placement.gapBelow = gapBelow;
        return ctrl->PlaceWindow(parent, window, "", placement);
    }

    // For references that name a section; callers use the result without a null check.
    static TreeMultiSection* Section(const wxTreeMultiRef& ref)
    {
        return ref.GetElement()->AsSection();
    }

    // The rectangle stored in the element, in logical coordinates. It equals the window's own
    // rectangle as long as the control is not scrolled.
    static wxRect Rect(const wxTreeMultiRef& ref)
    {
        const TreeMultiElement* e = ref.GetElement();
        return wxRect(e->x, e->y, e->width, e->height);
    }

    wxFrame* frame;
    DrawingTreeMultiCtrl* ctrl;
};

// The tree most folding tests use:
//   A { window a, B { window b }, E { window e } }
//   D { window d }
struct SampleTree {
    wxTreeMultiRef a, windowA, b, windowB, e, windowE, d, windowD;
};

}  // namespace

// The horizontal numbers in the later tests rest on these defaults: a top-level title starts at
// gap 6 + button 11 + gap 6 = 23, and each level below adds 11 + 6 = 17.
TEST_F(TreeMultiCtrlTest, StartsWithTheDefaultConstants)
{
    EXPECT_TRUE(ctrl->IsCreated());
    EXPECT_EQ(ctrl->GetButtonGap(), 6);
    EXPECT_EQ(ctrl->GetButtonWidth(), 11);
    EXPECT_EQ(ctrl->GetButtonHeight(), 11);
    EXPECT_EQ(ctrl->GetVerticalSpacing(), 10);
    EXPECT_TRUE(ctrl->GetTitleFont().IsOk());
    EXPECT_GE(ctrl->GetButtonOffsetY(), 1);
    EXPECT_EQ(ctrl->GetName(), "panel");
    EXPECT_TRUE(ctrl->HasFlag(wxTAB_TRAVERSAL));
}

TEST_F(TreeMultiCtrlTest, EmptyControlMeasuresNothingAndScrollsOneUnit)
{
    ctrl->RelayoutFrom(nullptr);
    EXPECT_EQ(ctrl->MeasureExtent(), wxSize(0, 0));
    int unitX = 0, unitY = 0;
    ctrl->GetScrollPixelsPerUnit(&unitX, &unitY);
    EXPECT_EQ(wxSize(unitX, unitY), wxSize(10, 10));
    // The size set is the extent plus 12, rounded down to whole units of 10. For an empty tree
    // that is (0 + 12) / 10 * 10 = 10.
    EXPECT_EQ(ctrl->VirtualSizeAsSet(), wxSize(10, 10)) << "one unit each way";
}

// Titles step right by 17 a level: 23, 40, 57. A window starts at the x of its section's title
// plus its own offset, so offset 8 gives 31 under Alpha and 65 under Gamma, while Beta's window
// stays at 40.
TEST_F(TreeMultiCtrlTest, LayoutPlacesTitlesAndWindowsByLevel)
{
    // A { a (offset 8, gap 5), B { b, C { c (offset 8) } } }, D
    const wxTreeMultiRef a = ctrl->AddTopSection("Alpha", "A");
    const wxTreeMultiRef windowA = Place(a, MakeWindow(wxSize(100, 40)), 8, 5);
    const wxTreeMultiRef b = ctrl->AppendSection(a, "Beta");
    const wxTreeMultiRef windowB = Place(b, MakeWindow(wxSize(50, 20)));
    const wxTreeMultiRef c = ctrl->AppendSection(b, "Gamma");
    const wxTreeMultiRef windowC = Place(c, MakeWindow(wxSize(30, 15)), 8);
    const wxTreeMultiRef d = ctrl->AddTopSection("Delta");

    // The line height depends on the font, so it is read from the control and all expected y
    // values are built from it.
    const int h = Rect(a).height;  // every title has the height of one line
    ASSERT_GT(h, 0);
    const int s = 10;
    const int yA = s;
    const int yWindowA = yA + h + s;
    // The gap below a window comes on top of the normal spacing: 40 for the window, 5 for its gap
    // and 10 for the spacing put Beta 55 below the top of Alpha's window.
    const int yB = yWindowA + 40 + 5 + s;
    const int yWindowB = yB + h + s;
    const int yC = yWindowB + 20 + s;
    const int yWindowC = yC + h + s;
    // The next top-level section starts one spacing below the deepest last window.
    const int yD = yWindowC + 15 + s;

    struct Case {
        const char* what;
        wxTreeMultiRef ref;
        wxPoint expected;
    } const cases[] = {
        {"top-level title", a, {23, yA}},
        {"window under top level, offset 8", windowA, {31, yWindowA}},
        {"level 1 title", b, {40, yB}},
        {"window at level 2", windowB, {40, yWindowB}},
        {"level 2 title", c, {57, yC}},
        {"window at level 3, offset 8", windowC, {65, yWindowC}},
        {"next top-level title", d, {23, yD}},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(Rect(k.ref).GetPosition(), k.expected) << k.what;
        // AsWindowSlot gives null for a title, so the window's real rectangle is compared for the
        // window rows alone. Nothing is scrolled here, so logical and client positions agree.
        if (TreeMultiWindowSlot* slot = k.ref.GetElement()->AsWindowSlot()) {
            EXPECT_EQ(slot->window->GetRect(), Rect(k.ref)) << k.what << ": window follows slot";
        }
    }
    EXPECT_EQ(Rect(d).height, h);
    // Alpha's window sets the width, with its right edge at 31 + 100 = 131; the other windows end
    // at 90 and 95. The height ends at the bottom of the last title, with no spacing after it.
    EXPECT_EQ(ctrl->MeasureExtent(), wxSize(31 + 100, yD + h));
    EXPECT_EQ(ctrl->VirtualSizeAsSet(), wxSize((131 + 12) / 10 * 10, (yD + h + 12) / 10 * 10));
}

TEST_F(TreeMultiCtrlTest, RelayoutKeepsTheScrollPositionAndPlacesWindowsScrolled)
{
    // Much lower than the 600 pixel window placed below, so that there is something to scroll
    // vertically.
    frame->SetClientSize(300, 150);
    const wxTreeMultiRef a = ctrl->AddTopSection("Alpha");
    wxWindow* tall = MakeWindow(wxSize(100, 600));
    const wxTreeMultiRef windowA = Place(a, tall);
    ASSERT_TRUE(WaitFor([this] { return ctrl->GetClientSize().y <= 150; }));
    // Scroll counts in units, not pixels: 5 units of 10 pixels are the 50 subtracted from the
    // window's position further down.
    ctrl->Scroll(0, 5);
    ASSERT_EQ(ctrl->GetViewStart(), wxPoint(0, 5));

    // Adding a section runs a relayout, which must neither jump back to the top nor place the
    // window as if the view were unscrolled.
    ctrl->AddTopSection("Delta");
    EXPECT_EQ(ctrl->GetViewStart(), wxPoint(0, 5));
    EXPECT_EQ(tall->GetPosition(), wxPoint(Rect(windowA).x, Rect(windowA).y - 50));

    // Left of the button, on the title's row. The title is at y 10, so the logical y is 11 and the
    // scrolled one 11 - 50 = -39. A handler that took the event's position as logical would find
    // no row there.
    const wxPoint logical(3, Rect(a).y + 1);
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(ctrl->CalcScrolledPosition(logical));
    press.m_leftDown = true;
    ctrl->GetEventHandler()->ProcessEvent(press);
    EXPECT_FALSE(Section(a)->expanded) << "the press is taken in logical coordinates";
}

TEST_F(TreeMultiCtrlTest, VerticalSpacingAppliesAtTheNextRelayout)
{
    const wxTreeMultiRef a = ctrl->AddTopSection("Alpha");
    const wxTreeMultiRef windowA = Place(a, MakeWindow(wxSize(100, 40)));
    // The setter stores the value and moves nothing, hence the unchanged 10 until
    // RelayoutFrom(nullptr) lays out the whole tree. The new spacing then counts both above the
    // title and between title and window.
    ctrl->SetVerticalSpacing(25);
    EXPECT_EQ(Rect(a).y, 10);
    ctrl->RelayoutFrom(nullptr);
    EXPECT_EQ(Rect(a).y, 25);
    EXPECT_EQ(Rect(windowA).y, 25 + Rect(a).height + 25);
}

TEST_F(TreeMultiCtrlTest, ButtonIsDrawnLeftOfTheTitle)
{
    const wxTreeMultiRef a = ctrl->AddTopSection("Alpha");
    ctrl->AddTopSection("Delta");
    // Folds one of the two sections, so that a single drawing holds both button images.
    ctrl->CollapseSection(a, false);

    wxBitmap canvas(200, 200);
    {
        // The inner block ends the DC's life before the bitmap is converted, because a bitmap
        // should not be read while it is still selected into a DC.
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(ctrl->GetTitleFont());
        for (const auto& element : ctrl->GetRoot().children)
            ctrl->DrawSections(dc, element.get());
    }
    const wxImage drawn = canvas.ConvertToImage();
    struct Case {
        const char* what;
        const TreeMultiElement* section;
        wxImage button;
    } const cases[] = {
        {"collapsed shows plus", ctrl->GetRoot().GetChild(0), ctrl->GetCollapsedImage().ConvertToImage()},
        {"expanded shows minus", ctrl->GetRoot().GetChild(1), ctrl->GetExpandedImage().ConvertToImage()},
    };
    for (const Case& c : cases) {
        // Buttons start at x 6 for top-level sections: title 23 less button 11 less gap 6. The
        // ASSERT below checks this against the control's own values before any pixels are
        // compared.
        const wxPoint origin(6, c.section->y + ctrl->GetButtonOffsetY());
        ASSERT_EQ(c.section->x - ctrl->GetButtonWidth() - ctrl->GetButtonGap(), origin.x);
        // Mismatches are counted and reported once, so a shifted button gives one failure and not
        // one for each of its 121 pixels.
        int mismatches = 0;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x) {
                const int dx = origin.x + x, dy = origin.y + y;
                if (drawn.GetRed(dx, dy) != c.button.GetRed(x, y) ||
                    drawn.GetGreen(dx, dy) != c.button.GetGreen(x, y) ||
                    drawn.GetBlue(dx, dy) != c.button.GetBlue(x, y))
                    ++mismatches;
            }
        EXPECT_EQ(mismatches, 0) << c.what;
    }
}

namespace {

// Builds the tree drawn above SampleTree, with all sections expanded, and appends the windows in
// the order A, B, E, D. Each section gets its window before its subsections are added, which puts
// the window directly under the title.
SampleTree BuildSample(wxTreeMultiCtrl* ctrl, std::vector<wxWindow*>& windows)
{
    auto place = [&](const wxTreeMultiRef& parent) {
        windows.push_back(new wxWindow(ctrl, wxID_ANY, wxDefaultPosition, wxSize(120, 30)));
        wxTreeMultiPlacement placement;
        placement.offsetX = 8;
        return ctrl->PlaceWindow(parent, windows.back(), "", placement);
    };
    SampleTree t;
    t.a = ctrl->AddTopSection("Alpha section", "A");
    t.windowA = place(t.a);
    t.b = ctrl->AppendSection(t.a, "Beta");
    t.windowB = place(t.b);
    t.e = ctrl->AppendSection(t.a, "Epsilon");
    t.windowE = place(t.e);
    t.d = ctrl->AddTopSection("Delta section", "D");
    t.windowD = place(t.d);
    return t;
}

// For references to window slots only; a section's reference would give a null slot here.
wxWindow* WindowOf(const wxTreeMultiRef& ref)
{
    return ref.GetElement()->AsWindowSlot()->window;
}

}  // namespace

// A real double click begins with an ordinary press. On the button that press already folds the
// section, so the double-click event after it must not unfold it again; on the title the press
// does nothing and the double click folds.
TEST_F(TreeMultiCtrlTest, MouseTogglesOnlyLeftOfTitleOrByDoubleClickOnIt)
{
    enum Gesture { Press, DoubleClick };
    enum Spot { ButtonColumn, Indentation, TitleText, WindowRowLeft };
    struct Case {
        const char* what;
        Gesture gesture;
        Spot spot;
        bool toggles;
    } const cases[] = {
        {"press on the button", Press, ButtonColumn, true},
        {"press in the indentation left of the button", Press, Indentation, true},
        {"press on the title text", Press, TitleText, false},
        {"double click on the title text", DoubleClick, TitleText, true},
        {"double click on the button toggles once", DoubleClick, ButtonColumn, true},
        {"double click left of a window", DoubleClick, WindowRowLeft, false},
    };
    for (const Case& c : cases) {
        // A fresh frame for each gesture, so that no click pairs with the previous case's.
        frame->Destroy();
        // Replaces the fixture's own pointers, so the helpers work on the new control and the
        // fixture's destructor destroys the last frame.
        frame = new wxFrame(nullptr, wxID_ANY, "sections", wxPoint(100, 100), wxSize(500, 700));
        ctrl = new DrawingTreeMultiCtrl(frame);
        frame->Show();
        ASSERT_TRUE(WaitFor([this] { return ctrl->IsShownOnScreen(); }));
        std::vector<wxWindow*> windows;
        const SampleTree t = BuildSample(ctrl, windows);
        ASSERT_TRUE(WaitUntilPlaced(ctrl)) << c.what;

        const TreeMultiSection* section = Section(t.a);
        const TreeMultiElement* window = t.windowA.GetElement();
        wxPoint logical;
        // The button covers x 6 to 16, so 11 is its middle and 1 lies in the indentation. The last
        // spot is five pixels left of a window, on its row: FindElementAt reports HitButton there
        // too, yet the section must not fold.
        switch (c.spot) {
        case ButtonColumn: logical = wxPoint(11, section->y + section->height / 2); break;
        case Indentation: logical = wxPoint(1, section->y + section->height / 2); break;
        case TitleText: logical = wxPoint(section->x + 3, section->y + section->height / 2); break;
        case WindowRowLeft: logical = wxPoint(window->x - 5, window->y + 10); break;
        }
        // The simulator needs screen positions, so the logical point is first turned into a client
        // position and then into a screen one.
        const wxPoint screen = ctrl->ClientToScreen(ctrl->CalcScrolledPosition(logical));

        wxUIActionSimulator simulator;
        simulator.MouseMove(screen);
        PumpEvents(50);
        if (c.gesture == Press)
            simulator.MouseClick();
        else
            simulator.MouseDblClick();
        // Waiting is possible just for the cases that should change something. The others rely on
        // the fixed pause below to show that nothing happened.
        if (c.toggles) {
            EXPECT_TRUE(WaitFor([&] { return !section->expanded; }, 2000)) << c.what;
        }
        // Let any late event arrive, then check that it did not toggle back or at all.
        PumpEvents(300);
        // Each sample starts expanded, so a single toggle leaves the section folded and its window
        // hidden. A second toggle would bring both back and fail here.
        EXPECT_EQ(section->expanded, !c.toggles) << c.what;
        EXPECT_EQ(WindowOf(t.windowA)->IsShown(), !c.toggles) << c.what;
    }
}

TEST_F(TreeMultiCtrlTest, CollapseHidesSubtreeAndExpandRestoresIt)
{
    std::vector<wxWindow*> windows;
    const SampleTree t = BuildSample(ctrl, windows);
    // Beta is folded first, so that the tree has mixed flags when Alpha is folded around it. The
    // positions saved next are the ones that expanding Alpha must restore.
    ctrl->CollapseSection(t.b, false);
    const int yDBefore = Rect(t.d).y;
    const wxRect windowEBefore = WindowOf(t.windowE)->GetRect();

    ctrl->CollapseSection(t.a, false);
    for (const wxTreeMultiRef& hidden : {t.windowA, t.windowB, t.windowE})
        EXPECT_FALSE(WindowOf(hidden)->IsShown());
    EXPECT_TRUE(WindowOf(t.windowD)->IsShown());
    const int h = Rect(t.a).height;
    // The spacing above Alpha, Alpha's title and one more spacing; nothing inside the folded
    // section takes up room.
    EXPECT_EQ(Rect(t.d).y, 10 + h + 10) << "the next section moves up under the folded title";
    EXPECT_LT(Rect(t.d).y, yDBefore);
    EXPECT_EQ(WindowOf(t.windowD)->GetPosition().y, Rect(t.d).y + h + 10);

    ctrl->ExpandSection(t.a, false);
    EXPECT_FALSE(Section(t.b)->expanded) << "inner flags are left alone";
    EXPECT_TRUE(Section(t.e)->expanded);
    EXPECT_TRUE(WindowOf(t.windowA)->IsShown());
    // Alpha is open again but Beta is not, so Beta's window stays hidden: a window shows only when
    // every section around it is expanded.
    EXPECT_FALSE(WindowOf(t.windowB)->IsShown());
    EXPECT_TRUE(WindowOf(t.windowE)->IsShown());
    EXPECT_EQ(WindowOf(t.windowE)->GetRect(), windowEBefore);
    EXPECT_EQ(Rect(t.d).y, yDBefore);

    ctrl->CollapseSection(t.d, false);
    EXPECT_EQ(ctrl->MeasureExtent().y, Rect(t.d).y + h) << "hidden windows do not count";
}

// The guard against nested relayouts spans controls: while one control lays out, a request to
// another is dropped, not queued, and the caller has to ask again later.
TEST_F(TreeMultiCtrlTest, RelayoutRequestedDuringAnotherIsDropped)
{
    auto* other = new wxTreeMultiCtrl(frame);
    const wxTreeMultiRef otherSection = other->AddTopSection("Other");
    // Set after the section was laid out at 10, so its y tells whether a relayout has run since:
    // 10 means none, 40 means one.
    other->SetVerticalSpacing(40);

    // Hiding a folded section's window happens inside the relayout; the window's handler asks
    // the other control to relayout, which must be dropped while this one runs.
    const wxTreeMultiRef host = ctrl->AddTopSection("Host");
    wxWindow* window = MakeWindow(wxSize(20, 20));
    Place(host, window);
    int requests = 0;
    window->Bind(wxEVT_SHOW, [&](wxShowEvent& event) {
        ++requests;
        other->RelayoutFrom(nullptr);
        // Lets the toolkit go on with its own handling of the show event.
        event.Skip();
    });
    ctrl->CollapseSection(host, false);
    // Both checks secure the premise. If the handler had not run, the unchanged 10 below would
    // prove nothing.
    ASSERT_FALSE(window->IsShown());
    ASSERT_GT(requests, 0);
    EXPECT_EQ(Rect(otherSection).y, 10);

    // The same request works once the first relayout is over, so the guard is released again.
    other->RelayoutFrom(nullptr);
    EXPECT_EQ(Rect(otherSection).y, 40);
}

// The cases share one tree and must run in this order, each starting from the state the last one
// left. A plain fold leaves the inner flags open, the recursive one closes them, a plain unfold
// opens Alpha alone and the recursive one opens them all.
TEST_F(TreeMultiCtrlTest, RecursiveFoldingReachesEverySectionBelow)
{
    std::vector<wxWindow*> windows;
    const SampleTree t = BuildSample(ctrl, windows);
    struct Case {
        bool expand, recursive;
        bool aExpanded, innerExpanded;
    } const cases[] = {
        {false, false, false, true},
        {false, true, false, false},
        {true, false, true, false},
        {true, true, true, true},
    };
    for (const Case& c : cases) {
        if (c.expand)
            ctrl->ExpandSection(t.a, c.recursive);
        else
            ctrl->CollapseSection(t.a, c.recursive);
        EXPECT_EQ(Section(t.a)->expanded, c.aExpanded);
        EXPECT_EQ(Section(t.b)->expanded, c.innerExpanded);
        EXPECT_EQ(Section(t.e)->expanded, c.innerExpanded);
        EXPECT_TRUE(Section(t.d)->expanded) << "other sections are untouched";
    }
}

TEST_F(TreeMultiCtrlTest, PlacingUnderACollapsedSectionHidesAtOnce)
{
    std::vector<wxWindow*> windows;
    const SampleTree t = BuildSample(ctrl, windows);
    ctrl->CollapseSection(t.a, false);
    wxWindow* late = MakeWindow(wxSize(50, 50));
    // Epsilon itself is still expanded; it is Alpha, one level up, that is folded. Placing a
    // window must therefore look at all the sections around it, not just at its direct parent.
    Place(t.e, late);
    EXPECT_FALSE(late->IsShown());
}

TEST_F(TreeMultiCtrlTest, FoldingThroughAWindowSlotActsOnItsSectionAndAlwaysRelayouts)
{
    struct Case {
        const char* what;
        bool throughSlot;
        bool relayouts;
    } const cases[] = {
        {"through the slot of a hidden section", true, true},
        {"through the hidden section itself", false, false},
    };
    for (const Case& c : cases) {
        // Empties the tree, so that the second case does not work on sections folded by the first.
        ctrl->InitState();
        std::vector<wxWindow*> windows;
        const SampleTree t = BuildSample(ctrl, windows);
        ctrl->CollapseSection(t.a, false);
        const int yD = Rect(t.d).y;
        // Only a relayout can move D after this.
        ctrl->SetVerticalSpacing(30);
        // Beta is already out of sight inside folded Alpha, so folding it by its own reference
        // changes the flag and skips the relayout. Through its window's slot the same flag changes
        // and the relayout runs, which moves Delta by the new spacing.
        ctrl->CollapseSection(c.throughSlot ? t.windowB : t.b, false);
        EXPECT_FALSE(Section(t.b)->expanded) << c.what;
        EXPECT_EQ(Rect(t.d).y != yD, c.relayouts) << c.what;
    }
}

TEST_F(TreeMultiCtrlTest, ReferencesThatNameNoSectionChangeNothing)
{
    std::vector<wxWindow*> windows;
    const SampleTree t = BuildSample(ctrl, windows);
    const int topCount = ctrl->GetRoot().GetChildCount();
    const int aCount = Section(t.a)->GetChildCount();

    // An empty reference and one that names a window slot are refused alike, since neither is a
    // section that could take children.
    for (const wxTreeMultiRef& parent : {wxTreeMultiRef(), t.windowA}) {
        EXPECT_FALSE(ctrl->AppendSection(parent, "nowhere").IsOk());
        wxWindow* orphan = MakeWindow(wxSize(10, 10));
        EXPECT_FALSE(Place(parent, orphan).IsOk());
        // A refused window is still a child of the control but has no slot in the tree, so the
        // test removes it itself.
        orphan->Destroy();  // not taken
    }
    // Folding calls with an empty reference must do nothing, recursive or not; in particular they
    // must not fall back to the root and fold the whole tree.
    ctrl->CollapseSection(wxTreeMultiRef(), true);
    ctrl->SetSectionExpanded(wxTreeMultiRef(), false);
    EXPECT_EQ(ctrl->GetRoot().GetChildCount(), topCount);
    EXPECT_EQ(Section(t.a)->GetChildCount(), aCount);
    for (const wxTreeMultiRef& section : {t.a, t.b, t.e, t.d})
        EXPECT_TRUE(Section(section)->expanded);
}

// A row runs from y up to but not including y + height, and the element's own x already belongs to
// the element. To the right a title's row has no end, so even x 2000 hits it.
TEST_F(TreeMultiCtrlTest, HitTestingFollowsRowsAndTheElementsLeftEdge)
{
    std::vector<wxWindow*> windows;
    const SampleTree t = BuildSample(ctrl, windows);
    const TreeMultiElement* a = t.a.GetElement();
    const TreeMultiElement* w = t.windowA.GetElement();
    struct Case {
        const char* what;
        wxPoint point;
        const TreeMultiElement* element;
        int area;
    } const cases[] = {
        {"left of a title", {a->x - 1, a->y}, a, wxTreeMultiCtrl::HitButton},
        {"on a title", {a->x, a->y + a->height - 1}, a, wxTreeMultiCtrl::HitSection},
        {"far right on a title row", {2000, a->y}, a, wxTreeMultiCtrl::HitSection},
        {"below a title, above a window", {a->x, a->y + a->height}, nullptr, wxTreeMultiCtrl::HitNone},
        {"on a window", {w->x, w->y}, w, wxTreeMultiCtrl::HitWindow},
        {"left of a window", {w->x - 1, w->y}, w, wxTreeMultiCtrl::HitButton},
    };
    for (const Case& c : cases) {
        // Starts at a value that is not expected in any row, so the check also shows that
        // FindElementAt sets the area when it finds no element.
        int area = -1;
        EXPECT_EQ(ctrl->FindElementAt(c.point, area), c.element) << c.what;
        EXPECT_EQ(area, c.area) << c.what;
    }
}

// AdjustButtons on its own also recolours the other windows, so it goes further than
// AdjustBackground. An argument of 0 leaves the placement's flags in force.
TEST_F(TreeMultiCtrlTest, BackgroundAdjustmentFollowsTheFlags)
{
    const wxColour controlColour(10, 200, 30);
    // Set before any window is placed, because placing is what hands the colour on. The colour is
    // an unusual one, so a match is unlikely to come from a theme.
    ctrl->SetBackgroundColour(controlColour);
    struct Case {
        const char* what;
        int placementFlags;
        int flagsArgument;
        bool othersAdjusted;
        bool buttonsAdjusted;
    } const cases[] = {
        {"no flags", 0, 0, false, false},
        {"background", wxTreeMultiCtrl::AdjustBackground, 0, true, false},
        {"buttons", wxTreeMultiCtrl::AdjustButtons, 0, true, true},
        {"both", 3, 0, true, true},
        {"argument replaces placement", wxTreeMultiCtrl::AdjustBackground,
         wxTreeMultiCtrl::AdjustButtons, true, true},
    };
    const wxTreeMultiRef section = ctrl->AddTopSection("Panels");
    for (const Case& c : cases) {
        auto* panel = new wxPanel(ctrl);
        auto* label = new wxStaticText(panel, wxID_ANY, "label");
        // A second level of nesting: text and button are grandchildren of the placed panel and in
        // no sizer, so they are reached only if the adjustment walks down through child windows.
        auto* inner = new wxPanel(panel);
        auto* text = new wxTextCtrl(inner, wxID_ANY, "text");
        auto* button = new wxButton(inner, wxID_ANY, "button");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(label);
        sizer->Add(inner);
        panel->SetSizer(sizer);

        wxTreeMultiPlacement placement;
        placement.flags = c.placementFlags;
        ctrl->PlaceWindow(section, panel, "", placement, c.flagsArgument);
        // A window without a colour of its own may report its parent's, so only a colour set
        // on the window itself counts.
        auto adjusted = [&](wxWindow* window) {
            return window->UseBgCol() && window->GetBackgroundColour() == controlColour;
        };
        // The explicit element type is needed because the four pointers have different types.
        for (wxWindow* other : std::vector<wxWindow*>{panel, label, inner, text})
            EXPECT_EQ(adjusted(other), c.othersAdjusted)
                << c.what << ": " << other->GetClassInfo()->GetClassName();
        EXPECT_EQ(adjusted(button), c.buttonsAdjusted) << c.what;
    }
}

TEST(TreeMultiImages, ButtonPixelsMatchTheirPalette)
{
    // Has no parent and no Create call, yet the images can be read: they are there from
    // construction on.
    wxTreeMultiCtrl ctrl;  // initialised without a window
    EXPECT_FALSE(ctrl.IsCreated());

    // A pixel's key is an index into this list. Entries 6 and 7 are blank because the two images
    // differ there, and each case fills in its own.
    const std::vector<std::string> commonPalette = {
        "000000", "7B9CB5", "B5C6D6", "C6B5A5", "C6BDA5", "C6BDAD", "", "",
        "DED6CE", "DEDECE", "DEDED6", "E7E7DE", "EFEFE7", "F7F7EF", "F7F7F7", "FFFFFF"};
    // Two digits for each pixel, 22 for a row of 11. These three rows and the bottom three are
    // common to both images; the five middle rows of a case complete the 11.
    const std::vector<std::string> frameRows = {
        "1515151515151515151515", "1502010101010101010215", "1501151515151515150115"};
    const std::vector<std::string> bottomRows = {
        "1501060503030303050115", "1502010101010101010215", "1515151515151515151515"};
    struct Case {
        const char* what;
        wxImage image;
        const char* key06;
        const char* key07;
        std::vector<std::string> middleRows;
    } const cases[] = {
        {"plus", ctrl.GetCollapsedImage().ConvertToImage(), "CECEBD", "D6D0C3",
         {"1501151515001515130115", "1501141414001412110115", "1501130000000000090115",
          "1501131212001110080115", "1501100807000706060115"}},
        {"minus", ctrl.GetExpandedImage().ConvertToImage(), "D2CEBD", "D6D2C6",
         {"1501151515151515130115", "1501141414141412110115", "1501130000000000090115",
          "1501131212121110080115", "1501100807070706060115"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.image.GetSize(), wxSize(11, 11)) << c.what;
        EXPECT_FALSE(c.image.HasMask()) << c.what << " has no transparent colour";
        std::vector<std::string> palette = commonPalette;
        palette[6] = c.key06;
        palette[7] = c.key07;
        std::vector<std::string> rows = frameRows;
        rows.insert(rows.end(), c.middleRows.begin(), c.middleRows.end());
        rows.insert(rows.end(), bottomRows.begin(), bottomRows.end());
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x) {
                // Pixel x is read from characters 2x and 2x + 1, so x 3 takes characters 6 and 7.
                // std::stoi reads base 10 by default, so a key with a leading zero is not taken as
                // octal.
                const int key = std::stoi(rows[y].substr(2 * x, 2));
                const wxString actual = wxString::Format(
                    "%02X%02X%02X", c.image.GetRed(x, y), c.image.GetGreen(x, y), c.image.GetBlue(x, y));
                EXPECT_EQ(actual, palette[key]) << c.what << " at " << x << "," << y;
            }
    }
}

TEST(TreeMultiCreation, ByClassNameThenCreate)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "by name");
    wxObject* object = wxCreateDynamicObject("wxTreeMultiCtrl");
    // Gives null if the name is not registered or the object is of another class, so the ASSERT
    // has to come before the first call.
    auto* ctrl = wxDynamicCast(object, wxTreeMultiCtrl);
    ASSERT_NE(ctrl, nullptr);
    EXPECT_FALSE(ctrl->IsCreated());
    // The first step made an object without a window; Create supplies the parent, and from then on
    // IsCreated holds and sections can be added.
    EXPECT_TRUE(ctrl->Create(frame, wxID_ANY));
    EXPECT_TRUE(ctrl->IsCreated());
    EXPECT_EQ(ctrl->GetParent(), frame);
    EXPECT_TRUE(ctrl->AddTopSection("works").IsSection());
    frame->Destroy();
}

TEST(TreeMultiDestruction, DestroyingTheControlDestroysPlacedWindows)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "destruction");
    auto* ctrl = new wxTreeMultiCtrl(frame);
    const wxTreeMultiRef section = ctrl->AddTopSection("S");
    // A weak reference becomes null when its window is destroyed, so the test can ask about the
    // window afterwards without touching freed memory.
    wxWeakRef<wxWindow> placed = new wxWindow(ctrl, wxID_ANY);
    ctrl->PlaceWindow(section, placed, "", wxTreeMultiPlacement());
    // Emptying the tree destroys the placed windows with it, so a plain pointer to one of them
    // must not be used after this call.
    ctrl->InitState();
    EXPECT_FALSE(placed) << "reinitialising empties the tree";
    EXPECT_EQ(ctrl->GetRoot().GetChildCount(), 0);

    // InitState leaves the control usable: a new section and window can be placed right away, this
    // time to be destroyed along with the control.
    wxWeakRef<wxWindow> second = new wxWindow(ctrl, wxID_ANY);
    ctrl->PlaceWindow(ctrl->AddTopSection("T"), second, "", wxTreeMultiPlacement());
    // A child window is deleted within Destroy, unlike a frame, whose deletion is put off. The
    // reference can therefore be checked on the next line without running the event loop.
    ctrl->Destroy();
    EXPECT_FALSE(second);
    frame->Destroy();
}
