// The main window as a real desktop shows it: laid out and folded right whatever the window
// manager does, readable under a light and a dark theme, and usable from the keyboard. The
// test command runs these with and without a window manager and under a dark theme too.
#include "frame_fixture.h"
#include "hyperlink/hyper_link.h"
#include "support/handler_sandbox.h"
#include "support/screen_pixels.h"
#include "treemulti/tree_multi_ctrl.h"

#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

namespace {

wxRect OnScreen(wxWindow* window)
{
    return wxRect(window->GetScreenPosition(), window->GetSize());
}

class RealDesktopTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // A window manager may still move and resize the frame after it is shown.
        PumpEvents(400);
    }

    wxTreeMultiCtrl* Tree() const { return frame->GetSectionTree(); }
    TreeMultiSection* Section(int index) const { return Tree()->GetRoot().GetChild(index)->AsSection(); }
    wxWindow* Title(int index) const { return Section(index)->titleWindow; }

    // The fold button of a section, on the screen.
    wxPoint FoldButton(int index) const
    {
        const TreeMultiSection* section = Section(index);
        const wxPoint logical(section->x - Tree()->GetButtonGap() - Tree()->GetButtonWidth() / 2,
                              section->y + Tree()->GetButtonOffsetY() + Tree()->GetButtonHeight() / 2);
        return Tree()->ClientToScreen(Tree()->CalcScrolledPosition(logical));
    }

    void ClickOnScreen(const wxPoint& point)
    {
        wxUIActionSimulator simulator;
        simulator.MouseMove(point);
        PumpEvents(50);
        simulator.MouseClick();
    }

    // Puts the keyboard focus on `window`, with the pointer over the frame (without a window
    // manager the keys go to the window under the pointer).
    void FocusWithKeyboard(wxWindow* window)
    {
        wxUIActionSimulator simulator;
        simulator.MouseMove(Tree()->GetScreenPosition() + wxPoint(2, 2));
        frame->Raise();
        PumpEvents(50);
        window->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == window; })) << window->GetLabel();
    }
};

TEST_F(RealDesktopTest, PanelsStandRightOfTheTitlesAndFoldingMovesTheNextPanelUpDrawn)
{
    for (int start = 0; start < 4; ++start) {
        SCOPED_TRACE(start);
        if (start > 0) {
            // A fresh start: the race with a window manager's resize shows only in some.
            frame->Destroy();
            PumpEvents(50);
            frame = new MainFrame(kProgramTitle, 50, 50);
            frame->Show();
            ASSERT_TRUE(WaitFor([this] { return frame->IsShownOnScreen(); }));
            PumpEvents(400);
        }
        int viewX = 0, viewY = 0;
        Tree()->GetViewStart(&viewX, &viewY);
        EXPECT_EQ(viewX, 0);
        EXPECT_LE(Tree()->GetVirtualSize().x, Tree()->GetClientSize().x) << "no sideways scrolling";
        for (wxPanel* panel : {frame->GetStylePanel(), frame->GetItemsPanel(), frame->GetGeneratePanel()})
            EXPECT_EQ(panel->GetPosition().x, 31) << "8 px right of the title, which starts at 23";

        wxPanel* items = frame->GetItemsPanel();
        const int itemsTop = items->GetPosition().y;
        const int foldedHeight = frame->GetStylePanel()->GetSize().y;
        ClickOnScreen(FoldButton(0));
        ASSERT_TRUE(WaitFor([&] { return !Section(0)->expanded; }, 2000));
        PumpEvents(300);
        EXPECT_EQ(items->GetPosition().y, itemsTop - foldedHeight - Tree()->GetVerticalSpacing());
        EXPECT_EQ(Title(1)->GetPosition(), Tree()->CalcScrolledPosition(wxPoint(Section(1)->x, Section(1)->y)));
        // The panel is drawn where its title says: the list's lines and the title's text show.
        EXPECT_GE(TextContrast(Screenshot(OnScreen(frame->GetItemList()).Deflate(2))), 4.5);
        EXPECT_GE(TextContrast(Screenshot(OnScreen(Title(1)))), 4.5);
        EXPECT_LT(OnScreen(Title(1)).GetBottom(), OnScreen(items).GetTop());

        ClickOnScreen(FoldButton(0));
        ASSERT_TRUE(WaitFor([&] { return Section(0)->expanded; }, 2000));
        PumpEvents(200);
        EXPECT_EQ(items->GetPosition().y, itemsTop);
    }
}

TEST_F(RealDesktopTest, EveryTextStandsOutFromItsBackground)
{
    const bool dark = wxSystemSettings::GetAppearance().IsDark();
    if (!dark) {
        EXPECT_EQ(frame->GetStylePanel()->GetBackgroundColour(), *wxWHITE) << "the white look stays";
    }
    frame->SetSize(500, 900);
    PumpEvents(200);

    std::vector<std::pair<wxString, wxWindow*>> texts;
    for (wxPanel* panel : {frame->GetStylePanel(), frame->GetItemsPanel(), frame->GetGeneratePanel()}) {
        for (wxWindow* child : panel->GetChildren()) {
            if (dynamic_cast<wxStaticText*>(child))
                texts.emplace_back("label " + child->GetLabel(), child);
        }
    }
    for (int section = 0; section < 3; ++section)
        texts.emplace_back("section title " + Section(section)->title, Title(section));
    texts.emplace_back("font family field", frame->GetFontFamilyField());
    texts.emplace_back("output folder field", frame->GetOutputDirectoryField());
    frame->GetLogBox()->ChangeValue("A line in the log");
    texts.emplace_back("log box", frame->GetLogBox());

    for (const auto& [name, window] : texts) {
        SCOPED_TRACE(name.ToStdString(wxConvUTF8));
        Tree()->ScrollIntoView(window);
        PumpEvents(150);
        wxRect area = OnScreen(window);
        if (window == frame->GetLogBox())
            area.height = 30;  // its first line
        EXPECT_GE(TextContrast(Screenshot(area.Deflate(2))), 4.5);
    }
    for (wxSpinCtrl* spin : {frame->GetTransparencyField(), frame->GetItemWidthField(), frame->GetFontSizeField()}) {
        Tree()->ScrollIntoView(spin);
        PumpEvents(150);
        wxRect entry = OnScreen(spin).Deflate(3);
        entry.width = 30;  // the number, left of the arrow buttons
        EXPECT_GE(TextContrast(Screenshot(entry)), 4.5) << "spin control " << spin->GetValue();
    }
    // The list's first rows, one band of a row's height each.
    wxWindow* list = frame->GetItemList();
    Tree()->ScrollIntoView(list);
    PumpEvents(150);
    const wxRect listArea = OnScreen(list).Deflate(3);
    const int row = list->GetCharHeight() + 6;
    for (int band = 0; band < 5; ++band) {
        const wxRect rowArea(listArea.x, listArea.y + band * row, listArea.width, row);
        EXPECT_GE(TextContrast(Screenshot(rowArea)), 4.5) << "list row " << band;
    }
}

TEST_F(RealDesktopTest, TheLogBoxRefusesTypedTextAndTabReachesIt)
{
    wxTextCtrl* log = frame->GetLogBox();
    log->ChangeValue("Written.\n");
    Tree()->ScrollIntoView(log);
    PumpEvents(100);
    ClickOnScreen(OnScreen(log).GetPosition() + wxPoint(20, 40));
    PumpEvents(100);
    wxUIActionSimulator simulator;
    simulator.Text("typed");
    PumpEvents(200);
    EXPECT_EQ(log->GetValue(), "Written.\n");

    FocusWithKeyboard(frame->GetViewLink());
    simulator.Char(WXK_TAB);
    EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == log; }, 2000)) << "Tab goes from the link to the log";
    // Read-only, the log lets Tab go on instead of taking it as a character.
    simulator.Char(WXK_TAB);
    EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() != log; }, 2000));
    EXPECT_EQ(log->GetValue(), "Written.\n");
}

TEST_F(RealDesktopTest, ASectionTitleIsAToggleThatSpaceAndEnterFoldAndUnfold)
{
    auto* title = dynamic_cast<wxToggleButton*>(Title(1));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetLabel(), "Menu-Items");
    EXPECT_TRUE(title->GetValue());
    FocusWithKeyboard(title);
    wxUIActionSimulator simulator;
    simulator.Char(' ');
    ASSERT_TRUE(WaitFor([&] { return !Section(1)->expanded; }, 2000));
    EXPECT_FALSE(title->GetValue());
    EXPECT_FALSE(frame->GetItemsPanel()->IsShown());
    simulator.Char(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return Section(1)->expanded; }, 2000));
    EXPECT_TRUE(title->GetValue());
    EXPECT_TRUE(frame->GetItemsPanel()->IsShown());

    // A fold by the pointer shows in the toggle's state too.
    ClickOnScreen(FoldButton(1));
    ASSERT_TRUE(WaitFor([&] { return !Section(1)->expanded; }, 2000));
    EXPECT_FALSE(title->GetValue());
}

TEST_F(RealDesktopTest, EnterOnTheLinkOpensThePage)
{
    HandlerSandbox sandbox;
    sandbox.RegisterRecorder("pagerecorder", "text/html");
    sandbox.Activate();
    wxHyperLink* link = frame->GetViewLink();
    Tree()->ScrollIntoView(link);
    FocusWithKeyboard(link);
    wxUIActionSimulator simulator;
    simulator.Char(WXK_RETURN);
    const auto arguments = sandbox.WaitForArguments("pagerecorder");
    ASSERT_TRUE(arguments.has_value());
    EXPECT_EQ(*arguments, std::vector<std::string>{(WorkingDirectory() + "/Output/index.html").ToStdString(wxConvUTF8)});
}

}  // namespace
