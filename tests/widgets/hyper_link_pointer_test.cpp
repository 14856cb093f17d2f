// The link's hand cursor under the real pointer, moved by the toolkit's UI action simulator:
// GTK gives a label no enter or leave events of its own, so only real pointer motion shows
// whether the cursor follows.

#include "hyperlink/hyper_link.h"

#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

// A frame at a known place: a link on a panel, empty panel to its right, a text field of its
// own window right below it.
class HyperLinkPointerTest : public ::testing::Test {
protected:
    HyperLinkPointerTest()
        : frame(new wxFrame(nullptr, wxID_ANY, "pointer", wxPoint(100, 100), wxSize(400, 300))),
          panel(new wxPanel(frame)),
          link(new wxHyperLink(panel, wxID_ANY, "hover over me", wxPoint(20, 20))),
          below(new wxTextCtrl(panel, wxID_ANY, "below", wxPoint(20, 20 + link->GetSize().y), wxSize(200, -1)))
    {
        frame->Show();
        WaitFor([this] { return panel->IsShownOnScreen(); });
        PumpEvents(50);
    }
    ~HyperLinkPointerTest() override { frame->Destroy(); }

    wxPoint OnLink() const { return link->ClientToScreen(wxPoint(10, link->GetSize().y / 2)); }
    wxPoint BesideLink() const { return link->ClientToScreen(wxPoint(link->GetSize().x + 60, link->GetSize().y / 2)); }
    wxPoint OnTextBelow() const { return below->ClientToScreen(wxPoint(30, below->GetSize().y / 2)); }
    wxPoint OutsideTheFrame() const { return frame->GetScreenRect().GetBottomRight() + wxPoint(80, 80); }

    bool ShowsHover() const { return link->GetCursor().IsOk() && link->GetCursor().IsSameAs(link->GetHoverCursor()); }

    // Moves the real pointer in a few steps, as a hand moves it, and waits until the link
    // shows (or stops showing) its cursor.
    bool MoveAndSettle(const wxPoint& to, bool hoverExpected)
    {
        const wxPoint from = wxGetMousePosition();
        const int steps = 4;
        for (int step = 1; step <= steps; ++step) {
            simulator.MouseMove(from + (to - from) * step / steps);
            PumpEvents(10);
        }
        return WaitFor([&] { return ShowsHover() == hoverExpected; }, 2000);
    }

    wxFrame* frame;
    wxPanel* panel;
    wxHyperLink* link;
    wxTextCtrl* below;
    wxUIActionSimulator simulator;
};

TEST_F(HyperLinkPointerTest, HandCursorWhileThePointerIsOverTheLinkWhicheverWayItLeaves)
{
    struct Way {
        const char* what;
        wxPoint leaveTo;
    } const ways[] = {
        {"to the empty panel", BesideLink()},
        {"into the text field below", OnTextBelow()},
        {"out of the frame", OutsideTheFrame()},
    };
    ASSERT_TRUE(MoveAndSettle(BesideLink(), false));
    for (const Way& way : ways) {
        EXPECT_TRUE(MoveAndSettle(OnLink(), true)) << "onto the link, before leaving " << way.what;
        EXPECT_TRUE(MoveAndSettle(way.leaveTo, false)) << "leaving " << way.what;
        EXPECT_FALSE(link->GetCursor().IsOk()) << "leaving " << way.what << ": the default cursor";
        ASSERT_TRUE(MoveAndSettle(BesideLink(), false));
    }
}

TEST_F(HyperLinkPointerTest, AReplacedHoverCursorShowsUnderThePointer)
{
    ASSERT_TRUE(MoveAndSettle(BesideLink(), false));
    link->SetHoverCursor(wxCursor(wxCURSOR_CROSS));
    EXPECT_TRUE(MoveAndSettle(OnLink(), true));
    EXPECT_TRUE(link->GetCursor().IsSameAs(link->GetHoverCursor()));
    EXPECT_TRUE(MoveAndSettle(BesideLink(), false));
}

}  // namespace
