// The settings panel as it stands at start: sections, controls, values and colours, and the
// log box as the toolkit's log target.
#include "frame_fixture.h"
#include "hyperlink/hyper_link.h"
#include "menu/item_line.h"
#include "treemulti/tree_multi_ctrl.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// Reads the controls of a live main window directly: positions, sizes, labels, values and colours,
// compared with fixed tables. The helpers here find a section by its place in the tree, name a
// window for failure messages and walk a panel's sizer row by row. Later tests change the frame
// they are given, by folding a section, typing into fields or scrolling. One destroys it and
// builds a second frame, to follow wx's active log target as it passes from one owner to the next
// and back.
TreeMultiSection* TopSection(wxTreeMultiCtrl* tree, int index)
{
    // A null from GetChild is passed on rather than dereferenced, so a caller can assert on it and
    // end its own test instead of crashing the whole run.
    TreeMultiElement* element = tree->GetRoot().GetChild(index);
    return element ? element->AsSection() : nullptr;
}

// Inside a loop over many controls a bare failure would not tell which one is wrong. This gives
// the wx class and the label, for example wxButton "Edit".
wxString Describe(wxWindow* window)
{
    return window->GetClassInfo()->GetClassName() + wxString(" \"") + window->GetLabel() + "\"";
}

class SettingsPanelTest : public FrameTest {};

TEST_F(SettingsPanelTest, ThreeExpandedSectionsInOrderEachHoldingItsPanel)
{
    wxTreeMultiCtrl* tree = frame->GetSectionTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetParent(), frame);
    const struct {
        const char* title;
        const char* name;
        wxPanel* panel;
    } expected[] = {{"CSS-Styling", "CSSSTYLING", frame->GetStylePanel()},
                    {"Menu-Items", "MENUITEMS", frame->GetItemsPanel()},
                    {"Generate...", "GENERATE", frame->GetGeneratePanel()}};
    // An ASSERT, since the loop below indexes both the tree and the table up to 2 and makes no
    // sense with another count.
    ASSERT_EQ(tree->GetRoot().GetChildCount(), 3);
    // The comparison in the loop is strict, so starting from 0 also demands that the first section
    // begins below the very top of the container.
    int previousBottom = 0;
    for (int i = 0; i < 3; ++i) {
        TreeMultiSection* section = TopSection(tree, i);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->title, expected[i].title);
        EXPECT_EQ(section->name, expected[i].name);
        EXPECT_TRUE(section->expanded);
        ASSERT_EQ(section->GetChildCount(), 1);
        TreeMultiWindowSlot* slot = section->GetChild(0)->AsWindowSlot();
        ASSERT_NE(slot, nullptr);
        // Compares pointers: the slot must hold the very panel that the frame hands out, not one
        // that merely looks like it.
        EXPECT_EQ(slot->window, expected[i].panel);
        EXPECT_EQ(slot->offsetX, 8);
        EXPECT_EQ(slot->gapBelow, 0);
        EXPECT_TRUE(expected[i].panel->IsShown());
        // Sections follow each other top to bottom, each below the previous panel.
        EXPECT_GT(section->y, previousBottom);
        previousBottom = slot->y + slot->height;
    }
}

// Each panel's sizer children stand one below the other, left-aligned, in creation order.
void ExpectStackedInRowOrder(wxPanel* panel, const std::vector<wxString>& labels)
{
    // The ASSERT macros return from this helper alone, which is why it must return void. The
    // calling test then goes on with its next panel.
    wxSizer* sizer = panel->GetSizer();
    ASSERT_NE(sizer, nullptr);
    const wxSizerItemList& items = sizer->GetChildren();
    ASSERT_EQ(items.size(), labels.size());
    int expectedTop = 0;
    size_t row = 0;
    for (wxSizerItem* item : items) {
        wxWindow* window = item->GetWindow();
        ASSERT_NE(window, nullptr);
        // An empty entry leaves the label of that row unchecked, for controls such as lists and
        // text fields. Its position is still compared.
        if (!labels[row].empty()) {
            EXPECT_EQ(window->GetLabel(), labels[row]) << "row " << row + 1;
        }
        const wxRect rect = window->GetRect();
        EXPECT_EQ(rect.x, 0) << Describe(window);
        EXPECT_EQ(rect.y, expectedTop) << Describe(window);
        // GetBottom is the last pixel row inside the control, hence the 1. A control at y 0 that
        // is 30 high has its bottom at 29, so the next must start at exactly 30. A border or
        // spacer between rows would fail here.
        expectedTop = rect.GetBottom() + 1;
        ++row;
    }
}

TEST_F(SettingsPanelTest, ControlsStandOneBelowTheOtherWithEachLabelBelowItsControl)
{
    ExpectStackedInRowOrder(frame->GetStylePanel(),
                            {"Menu Colour", "OnMouseOver Colour", "Background Colour", "Font Colour",
                             "Border Colour", "", "Transparency (%)\n", "", "Menu Item Width (px)\n", "",
                             "Font Size (px)\n", "", "Font Family\n", "", "Text Align\n", "Menu Aligment",
                             "Dark Menu Colour", "Dark OnMouseOver Colour", "Dark Background Colour",
                             "Dark Font Colour", "Dark Border Colour"});
    ExpectStackedInRowOrder(frame->GetItemsPanel(), {"", "Add Item", "Add Subitem", "Edit", "Delete",
                                                     "Delete All", "Default Items"});
    ExpectStackedInRowOrder(frame->GetGeneratePanel(), {"Output Directory\n", "", "...", "Dummy Text", "",
                                                        "Page Style\n", "Generate", "View generated Menu", ""});
    // A label is two lines high: taller than a single-line label would be.
    wxWindow* label = frame->GetStylePanel()->GetSizer()->GetItem(6)->GetWindow();
    EXPECT_GT(label->GetSize().y, wxStaticText(frame->GetStylePanel(), wxID_ANY, "x").GetSize().y);
}

TEST_F(SettingsPanelTest, ButtonsCarryTheirCommandIdsAndCreationWidths)
{
    const struct {
        wxPanel* panel;
        size_t row;
        int id;
        int width;
    } buttons[] = {{frame->GetStylePanel(), 0, ID_MENU_COLOUR, 80},
                   {frame->GetStylePanel(), 1, ID_HOVER_COLOUR, 120},
                   {frame->GetStylePanel(), 2, ID_BACKGROUND_COLOUR, 120},
                   {frame->GetStylePanel(), 3, ID_FONT_COLOUR, 80},
                   {frame->GetStylePanel(), 4, ID_BORDER_COLOUR, 80},
                   {frame->GetStylePanel(), 16, ID_DARK_MENU_COLOUR, 80},
                   {frame->GetStylePanel(), 17, ID_DARK_HOVER_COLOUR, 120},
                   {frame->GetStylePanel(), 18, ID_DARK_BACKGROUND_COLOUR, 120},
                   {frame->GetStylePanel(), 19, ID_DARK_FONT_COLOUR, 80},
                   {frame->GetStylePanel(), 20, ID_DARK_BORDER_COLOUR, 80},
                   {frame->GetItemsPanel(), 1, ID_ADD_ITEM, 100},
                   {frame->GetItemsPanel(), 2, ID_ADD_SUBITEM, 100},
                   {frame->GetItemsPanel(), 3, ID_EDIT_ITEM, 100},
                   {frame->GetItemsPanel(), 4, ID_DELETE_ITEM, 100},
                   {frame->GetItemsPanel(), 5, ID_DELETE_ALL, 100},
                   {frame->GetItemsPanel(), 6, ID_DEFAULT_ITEMS, 100},
                   {frame->GetGeneratePanel(), 2, ID_CHOOSE_OUTPUT_DIR, 25},
                   {frame->GetGeneratePanel(), 6, ID_GENERATE, 80}};
    for (const auto& b : buttons) {
        wxWindow* window = b.panel->GetSizer()->GetItem(b.row)->GetWindow();
        ASSERT_TRUE(dynamic_cast<wxButton*>(window)) << Describe(window);
        EXPECT_EQ(window->GetId(), b.id) << Describe(window);
        // The creation width, or the width the label needs where that is more.
        wxButton natural(b.panel, wxID_ANY, window->GetLabel());
        EXPECT_EQ(window->GetSize().x, std::max(b.width, natural.GetBestSize().x)) << Describe(window);
    }
    EXPECT_EQ(frame->GetItemList()->GetSize(), wxSize(290, 290));
    EXPECT_EQ(frame->GetLogBox()->GetSize(), wxSize(435, 150));
}

TEST_F(SettingsPanelTest, ControlsStartWithTheDefaultSettings)
{
    EXPECT_EQ(frame->GetTransparencyField()->GetValue(), 90);
    EXPECT_EQ(frame->GetTransparencyField()->GetMin(), 0);
    EXPECT_EQ(frame->GetTransparencyField()->GetMax(), 100);
    EXPECT_EQ(frame->GetItemWidthField()->GetValue(), 120);
    EXPECT_EQ(frame->GetItemWidthField()->GetMin(), 1);
    EXPECT_EQ(frame->GetItemWidthField()->GetMax(), 999);
    EXPECT_EQ(frame->GetFontSizeField()->GetValue(), 12);
    EXPECT_EQ(frame->GetFontSizeField()->GetMin(), 8);
    EXPECT_EQ(frame->GetFontSizeField()->GetMax(), 72);
    EXPECT_EQ(frame->GetFontFamilyField()->GetValue(), "verdana,serif");
    EXPECT_EQ(frame->GetTextAlignChoice()->GetStringSelection(), "Center");
    EXPECT_EQ(frame->GetTextAlignChoice()->GetCount(), 3u);
    EXPECT_EQ(frame->GetMenuAlignmentBox()->GetStringSelection(), "Horizontally");
    EXPECT_EQ(frame->GetMenuAlignmentBox()->GetCount(), 2u);
    EXPECT_TRUE(frame->GetDummyTextBox()->GetValue());

    const wxString output = WorkingDirectory() + "/Output";
    EXPECT_EQ(frame->GetOutputDirectoryField()->GetValue(), output);
    EXPECT_EQ(frame->GetViewLink()->GetUrl(), "file://" + output + "/index.html");
    EXPECT_TRUE(frame->GetViewLink()->GetHoverCursor().IsOk());

    const wxArrayString defaults = DefaultItemLines();
    // Comparing whole vectors checks order and count along with the text.
    EXPECT_EQ(ListLines(), std::vector<wxString>(defaults.begin(), defaults.end()));
    EXPECT_EQ(frame->GetItemList()->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(frame->GetLogBox()->GetValue().empty());
    EXPECT_TRUE(frame->GetLogBox()->IsMultiLine());
    EXPECT_FALSE(frame->GetLogBox()->IsEditable()) << "the log is read, not typed into";
}

TEST_F(SettingsPanelTest, PanelsAndNonButtonControlsAreWhiteAndTheLogBoxIsWheat)
{
    const wxColour wheat(216, 216, 191);
    EXPECT_EQ(frame->GetSectionTree()->GetBackgroundColour(), *wxWHITE);
    for (wxPanel* panel : {frame->GetStylePanel(), frame->GetItemsPanel(), frame->GetGeneratePanel()}) {
        EXPECT_EQ(panel->GetBackgroundColour(), *wxWHITE);
        for (wxWindow* child : panel->GetChildren()) {
            if (child == frame->GetLogBox()) {
                EXPECT_EQ(child->GetBackgroundColour(), wheat);
            } else if (dynamic_cast<wxButton*>(child)) {
                // Asks whether the button was given a colour of its own, not which colour it
                // shows, because an untouched button takes its look from the theme.
                EXPECT_FALSE(child->UseBackgroundColour()) << Describe(child);
            } else {
                EXPECT_EQ(child->GetBackgroundColour(), *wxWHITE) << Describe(child);
            }
        }
    }
}

TEST_F(SettingsPanelTest, CollapsingStylingMovesTheOtherSectionsUpAndKeepsTheirValues)
{
    wxTreeMultiCtrl* tree = frame->GetSectionTree();
    // Both tops are noted before folding. They serve twice: to measure the move up and to prove
    // that unfolding restores the exact layout.
    const int itemsTop = TopSection(tree, 1)->y;
    const int generateTop = TopSection(tree, 2)->y;
    frame->GetFontFamilyField()->SetValue("georgia");
    frame->GetItemList()->SetSelection(4);
    frame->GetOutputDirectoryField()->SetValue("/tmp/elsewhere");

    tree->CollapseSection(wxTreeMultiRef(TopSection(tree, 0)), false);
    EXPECT_FALSE(frame->GetStylePanel()->IsShown());
    EXPECT_LT(TopSection(tree, 1)->y, itemsTop);
    // Only the first section loses height, so the other two must travel the same distance. If the
    // second goes from 600 to 40, the third has to rise by 560 as well.
    EXPECT_EQ(itemsTop - TopSection(tree, 1)->y, generateTop - TopSection(tree, 2)->y);
    EXPECT_EQ(frame->GetItemList()->GetSelection(), 4);
    EXPECT_EQ(frame->GetOutputDirectoryField()->GetValue(), "/tmp/elsewhere");

    tree->ExpandSection(wxTreeMultiRef(TopSection(tree, 0)), false);
    EXPECT_TRUE(frame->GetStylePanel()->IsShown());
    EXPECT_EQ(TopSection(tree, 1)->y, itemsTop);
    EXPECT_EQ(TopSection(tree, 2)->y, generateTop);
    EXPECT_EQ(frame->GetFontFamilyField()->GetValue(), "georgia");
}

TEST_F(SettingsPanelTest, ToolkitErrorsBecomeLinesInTheLogBoxNotMessageBoxes)
{
    wxLogError("Directory '%s' couldn't be created", "/nowhere/x");
    // A log target may hold messages back until it is flushed, so this has to come before the box
    // is read.
    wxLog::FlushActive();
    const wxString log = frame->GetLogBox()->GetValue();
    // A search, not an equality check, so text that the log puts around the message does not
    // matter.
    EXPECT_NE(log.Find("Directory '/nowhere/x' couldn't be created"), wxNOT_FOUND) << log;
}

// Collects messages so a test can see where they end up.
class RecordingLog : public wxLog {
public:
    wxString text;

protected:
    // wx calls this with the finished message text. The level is ignored, so errors and plain
    // messages are recorded alike, one per line.
    void DoLogTextAtLevel(wxLogLevel, const wxString& message) override { text << message << "\n"; }
};

TEST_F(SettingsPanelTest, AfterTheFrameIsGoneMessagesReachTheEarlierTarget)
{
    frame->Destroy();
    // Destroy merely schedules a top-level window for deletion. The events must run so that the
    // frame is really gone before the log target is replaced.
    PumpEvents(50);
    // The window no longer exists, so the fixture must not be left with a pointer to it.
    frame = nullptr;
    RecordingLog* recorder = new RecordingLog;
    // The recorder has to be active before the second frame is built, because the frame gives the
    // log back to the target it found. SetActiveTarget returns the previous target without
    // deleting it, so it is kept for the end.
    wxLog* before = wxLog::SetActiveTarget(recorder);

    // A frame built now takes over from the recorder and gives it back when destroyed.
    MainFrame* second = new MainFrame(kProgramTitle, 50, 50);
    wxLogError("while the frame lives");
    wxLog::FlushActive();
    EXPECT_NE(second->GetLogBox()->GetValue().Find("while the frame lives"), wxNOT_FOUND);
    second->Destroy();
    PumpEvents(50);
    wxLogError("after the frame");
    wxLog::FlushActive();
    EXPECT_EQ(wxLog::GetActiveTarget(), recorder);
    EXPECT_NE(recorder->text.Find("after the frame"), wxNOT_FOUND);
    // The frame must take messages over, not copy them: what was logged during its life may not
    // show up in the recorder.
    EXPECT_EQ(recorder->text.Find("while the frame lives"), wxNOT_FOUND);
    // Puts the first target back. The call returns the target it replaces, here the recorder,
    // which can be deleted now that wx no longer uses it.
    delete wxLog::SetActiveTarget(before);
}

}  // namespace

namespace {

TEST_F(SettingsPanelTest, TheContainerScrollsToContentTallerThanTheWindow)
{
    wxTreeMultiCtrl* tree = frame->GetSectionTree();
    EXPECT_GT(tree->GetVirtualSize().y, tree->GetClientSize().y);
    EXPECT_TRUE(tree->HasScrollbar(wxVERTICAL));
    // Scrolling to the bottom brings the log box into view.
    tree->Scroll(0, tree->GetScrollRange(wxVERTICAL));
    PumpEvents(50);
    // The log box and the container have different parents, so both rectangles are taken in screen
    // coordinates. A partial overlap is enough to pass.
    const wxRect logBox(frame->GetLogBox()->GetScreenPosition(), frame->GetLogBox()->GetSize());
    const wxRect visible(tree->GetScreenPosition(), tree->GetClientSize());
    EXPECT_TRUE(visible.Intersects(logBox));
}

}  // namespace
