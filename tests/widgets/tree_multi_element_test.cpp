// The element model of the section container: kinds, child lists, visibility rule, window
// ownership and references.

#include "treemulti/tree_multi_element.h"

#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A hidden frame that parents the windows the slots take.
class ElementTest : public ::testing::Test {
protected:
    // The frame is never shown: the tests read sizes and lifetimes, which need a parent window but
    // nothing on screen.
    ElementTest() : frame(new wxFrame(nullptr, wxID_ANY, "elements")) {}
    // A top-level window goes through Destroy(), not delete, so that events still pending for it
    // are dealt with first. The trees are locals of the test bodies, so the windows left in their
    // slots are gone before this runs.
    ~ElementTest() override { frame->Destroy(); }

    // A window of a fixed size that appends its name to `destroyed` when it goes.
    wxWindow* MakeWindow(const std::string& name, std::vector<std::string>* destroyed = nullptr,
                         const wxSize& size = wxSize(40, 20))
    {
        auto* window = new wxWindow(frame, wxID_ANY, wxDefaultPosition, size);
        // The handler keeps the pointer to the list, so the list must still exist whenever the
        // window goes; the name is copied.
        if (destroyed)
            window->Bind(wxEVT_DESTROY, [destroyed, name](wxWindowDestroyEvent& event) {
                // Destroy events travel up to parent windows, so a window with children would add
                // its name once more for each of them. These have none, which gives one entry per
                // window.
                destroyed->push_back(name);
                event.Skip();
            });
        return window;
    }

    wxFrame* frame;
};

// Appends a section and returns a borrowed pointer, valid as long as `parent` keeps the child. The
// name is derived from the title: "a" gives "name-a".
TreeMultiSection* AddSection(TreeMultiSection& parent, const wxString& title)
{
    auto section = std::make_unique<TreeMultiSection>(&parent, title, "name-" + title);
    // Taken before the move, which leaves `section` null.
    TreeMultiSection* added = section.get();
    parent.AddChild(std::move(section));
    return added;
}

// The slot joins the list first and gets its window afterwards, the same order as in
// wxTreeMultiCtrl::PlaceWindow. A null `window` makes an empty slot.
TreeMultiWindowSlot* AddSlot(TreeMultiSection& parent, wxWindow* window)
{
    auto slot = std::make_unique<TreeMultiWindowSlot>(&parent, "slot");
    TreeMultiWindowSlot* added = slot.get();
    parent.AddChild(std::move(slot));
    added->SetWindow(window);
    return added;
}

}  // namespace

TEST_F(ElementTest, EachKindAnswersOnlyItsOwnQueries)
{
    TreeMultiRoot root;
    // Both elements name the root as parent but are not appended to it, so they can live on the
    // stack without the root deleting them too.
    TreeMultiSection section(&root, "t", "n");
    TreeMultiWindowSlot slot(&root, "s");
    struct Case {
        TreeMultiElement* element;
        bool isRoot, isSlot, isSection;
    } const cases[] = {
        {&root, true, false, true},
        {&section, false, false, true},
        {&slot, false, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.element->AsRoot() != nullptr, c.isRoot);
        EXPECT_EQ(c.element->AsWindowSlot() != nullptr, c.isSlot);
        EXPECT_EQ(c.element->AsSection() != nullptr, c.isSection);
    }
}

TEST_F(ElementTest, NewElementsStartEmptyAndExpanded)
{
    TreeMultiRoot root;
    EXPECT_EQ(root.parent, nullptr);
    EXPECT_TRUE(root.title.empty());
    EXPECT_TRUE(root.name.empty());
    EXPECT_TRUE(root.expanded);

    TreeMultiSection section(&root, "Title", "NAME");
    EXPECT_EQ(section.parent, &root);
    EXPECT_EQ(section.title, "Title");
    EXPECT_EQ(section.name, "NAME");
    EXPECT_TRUE(section.expanded);
    EXPECT_EQ(wxRect(section.x, section.y, section.width, section.height), wxRect());
    EXPECT_EQ(root.GetChildCount(), 0) << "constructing does not append";

    TreeMultiWindowSlot slot(&section, "slot");
    EXPECT_EQ(slot.window, nullptr);
    EXPECT_EQ(slot.gapBelow, 0);
    EXPECT_EQ(slot.offsetX, 0);
    EXPECT_EQ(slot.name, "slot");
}

TEST_F(ElementTest, GetChildYieldsNullOutsideTheList)
{
    TreeMultiRoot root;
    // With no children even index 0 is out of range.
    for (int index : {-1, 0, 1})
        EXPECT_EQ(root.GetChild(index), nullptr) << "empty list, index " << index;

    TreeMultiSection* first = AddSection(root, "a");
    TreeMultiSection* second = AddSection(root, "b");
    root.AddChild(nullptr);
    ASSERT_EQ(root.GetChildCount(), 2) << "a null child is ignored";
    struct Case {
        int index;
        // With two children the valid indexes are 0 and 1; -1 and 2 probe just past either end.
        TreeMultiElement* expected;
    } const cases[] = {{-1, nullptr}, {0, first}, {1, second}, {2, nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(root.GetChild(c.index), c.expected) << "index " << c.index;
}

TEST_F(ElementTest, AncestorsExpandedLooksOnlyAtSectionsAbove)
{
    TreeMultiRoot root;
    TreeMultiSection* top = AddSection(root, "top");
    TreeMultiSection* inner = AddSection(*top, "inner");
    TreeMultiWindowSlot* slot = AddSlot(*inner, nullptr);
    // Stays collapsed for all the cases; just the root's state varies from row to row.
    top->expanded = false;

    struct Case {
        const char* what;
        TreeMultiElement* element;
        bool rootExpanded;
        bool shown;
    } const cases[] = {
        {"root", &root, true, true},
        {"root, itself collapsed", &root, false, true},
        {"collapsed top-level section", top, true, true},
        {"top-level section under collapsed root", top, false, false},
        {"section under collapsed section", inner, true, false},
        {"slot two levels under collapsed section", slot, true, false},
    };
    for (const Case& c : cases) {
        // Set anew for each row, so no case depends on the one before it.
        root.expanded = c.rootExpanded;
        EXPECT_EQ(c.element->AncestorsExpanded(), c.shown) << c.what;
    }
}

TEST_F(ElementTest, SetWindowMeasuresBySizerOrBySize)
{
    TreeMultiRoot root;

    wxWindow* plain = MakeWindow("plain", nullptr, wxSize(77, 33));
    TreeMultiWindowSlot* plainSlot = AddSlot(root, plain);
    EXPECT_EQ(wxSize(plainSlot->width, plainSlot->height), wxSize(77, 33));

    // Sized after creation: a size given to the constructor would also become the minimum.
    auto* panel = new wxPanel(frame, wxID_ANY);
    panel->SetSize(300, 300);
    auto* content = new wxWindow(panel, wxID_ANY);
    content->SetMinSize(wxSize(120, 45));
    // The border of 5 counts on both sides: 120 + 2 * 5 = 130 wide and 45 + 2 * 5 = 55 high.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(content, 0, wxALL, 5);
    panel->SetSizer(sizer);
    TreeMultiWindowSlot* panelSlot = AddSlot(root, panel);
    EXPECT_EQ(wxSize(panelSlot->width, panelSlot->height), wxSize(130, 55))
        << "the sizer's minimum, not the panel's 300x300";
}

TEST_F(ElementTest, SetWindowDestroysTheWindowItReplaces)
{
    TreeMultiRoot root;
    std::vector<std::string> destroyed;
    TreeMultiWindowSlot* slot = AddSlot(root, MakeWindow("first", &destroyed));
    // The weak reference turns null when the window is deleted, so it can be tested afterwards
    // where a plain pointer would dangle.
    wxWeakRef<wxWindow> second = MakeWindow("second", &destroyed, wxSize(60, 30));

    slot->SetWindow(second);
    // Checked without running the event loop: the old window must be gone by the time SetWindow
    // returns.
    EXPECT_EQ(destroyed, std::vector<std::string>{"first"});
    EXPECT_EQ(wxSize(slot->width, slot->height), wxSize(60, 30));

    slot->SetWindow(nullptr);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(second);
    EXPECT_EQ(slot->window, nullptr);
    // An emptied slot must not keep the 60x30 of its last window, or the layout would still
    // reserve that room.
    EXPECT_EQ(wxSize(slot->width, slot->height), wxSize(0, 0));
}

TEST_F(ElementTest, DestroyingASectionDestroysItsSubtreeDepthFirst)
{
    std::vector<std::string> destroyed;
    wxWeakRef<wxWindow> outside = MakeWindow("outside", &destroyed);
    TreeMultiRoot root;
    AddSlot(root, outside);
    {
        // Has the root as parent but is owned by this scope, so the closing brace destroys the
        // subtree while the root and its own slot live on.
        auto doomed = std::make_unique<TreeMultiSection>(&root, "doomed", "");
        AddSlot(*doomed, MakeWindow("a", &destroyed));
        TreeMultiSection* inner = AddSection(*doomed, "inner");
        AddSlot(*inner, MakeWindow("b", &destroyed));
        // A section without windows between "b" and "c" must not disturb the order.
        AddSection(*inner, "empty");
        AddSlot(*inner, MakeWindow("c", &destroyed));
        AddSlot(*doomed, MakeWindow("d", &destroyed));
    }
    // Children go in list order, and a nested section is finished before its next sibling: "b" and
    // "c" inside `inner` come before "d", which was added after it.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(outside) << "windows outside the subtree stay";

    root.DeleteAllChildren();
    EXPECT_EQ(root.GetChildCount(), 0);
    EXPECT_FALSE(outside);
}

TEST_F(ElementTest, OnlyReferencesToSectionsAreSections)
{
    TreeMultiRoot root;
    TreeMultiSection* section = AddSection(root, "s");
    TreeMultiWindowSlot* slot = AddSlot(*section, nullptr);
    struct Case {
        const char* what;
        wxTreeMultiRef ref;
        bool isSection;
    } const cases[] = {
        {"empty", wxTreeMultiRef(), false},
        {"window slot", wxTreeMultiRef(slot), false},
        {"section", wxTreeMultiRef(section), true},
        {"root", wxTreeMultiRef(&root), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.ref.IsSection(), c.isSection) << c.what;
    // A slot's reference still leads to its element although IsSection() is false; folding through
    // a slot relies on this to reach the parent section.
    EXPECT_EQ(wxTreeMultiRef(slot).GetElement(), slot);
}
