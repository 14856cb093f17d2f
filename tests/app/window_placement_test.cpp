// The window's size, place and maximised state kept between runs, and the item list that takes
// the height a larger window has beyond its default size.
#include "app/window_placement.h"
#include "frame_fixture.h"
#include "treemulti/tree_multi_ctrl.h"

#include <wx/button.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdlib>

namespace {

class WindowPlacementTest : public FrameTest {
protected:
    // Closes the window as its close box would and opens the next one as a new start does.
    void Restart(int x, int y, StartPlace place)
    {
        const wxWindowID id = frame->GetId();
        frame->Close();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindWindowById(id) == nullptr; }));
        frame = new MainFrame(kProgramTitle, x, y, place);
        frame->Show();
        ASSERT_TRUE(WaitFor([this] { return frame->IsShownOnScreen(); }));
        WaitUntilPlaced(frame);
    }

    // Sets the window's size and waits until the item list has followed.
    void ResizeTo(const wxSize& size)
    {
        frame->SetSize(size);
        WaitFor([&] { return frame->GetSize() == size; });
        WaitUntilPlaced(frame);
        PumpEvents(100);
    }

    wxListBox* List() const { return frame->GetItemList(); }
    wxWindow* AddItemButton() const { return frame->GetItemsPanel()->FindWindow(ID_ADD_ITEM); }
};

bool WindowManagerRuns()
{
    const char* name = gdk_x11_screen_get_window_manager_name(gdk_screen_get_default());
    return name && std::string(name) != "unknown";
}

TEST_F(WindowPlacementTest, TheSizeKeptAtCloseComesBackAtTheNextStartAndArgumentsSetOnlyThePlace)
{
    const wxSize kept(700, 640);
    frame->SetSize(wxRect(wxPoint(80, 90), kept));
    ASSERT_TRUE(WaitFor([&] { return frame->GetSize() == kept; }));
    ASSERT_TRUE(WaitUntilPlaced(frame));
    const wxPoint keptPlace = frame->GetPosition();

    const struct {
        const char* name;
        StartPlace place;
        wxPoint asked;
        wxPoint expected;
    } starts[] = {
        {"without a place: the kept one", StartPlace::Kept, {50, 50}, keptPlace},
        {"x y given: that place", StartPlace::Given, {300, 200}, {300, 200}},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        Restart(start.asked.x, start.asked.y, start.place);
        EXPECT_EQ(frame->GetSize(), kept);
        const wxPoint place = frame->GetPosition();
        // A window manager may shift the frame by its decoration.
        EXPECT_LE(std::abs(place.x - start.expected.x) + std::abs(place.y - start.expected.y),
                  WindowManagerRuns() ? 60 : 0)
            << "asked for " << start.expected.x << "," << start.expected.y << ", at " << place.x << "," << place.y;
    }
}

TEST_F(WindowPlacementTest, WithNothingKeptTheWindowOpensAtTheDefaultSizeWhereAsked)
{
    EXPECT_EQ(frame->GetNormalRect(), wxRect(wxPoint(50, 50), kDefaultWindowSize));
    if (!WindowManagerRuns()) {
        EXPECT_EQ(frame->GetRect(), wxRect(wxPoint(50, 50), kDefaultWindowSize));
    }
    EXPECT_EQ(List()->GetSize(), kItemListSize);
}

TEST_F(WindowPlacementTest, TheItemListTakesTheExtraHeightOfALargerWindowAndOnlyThat)
{
    if (WindowManagerRuns())
        GTEST_SKIP() << "a window manager may size the frame otherwise than asked";
    const struct {
        wxSize window;
        int listHeight;
    } cases[] = {
        {{500, 800}, 560},
        {{900, 700}, 460},
        {{500, 530}, 290},
        {{460, 500}, 290},
        {{500, 531}, 291},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
        ResizeTo(c.window);
        ASSERT_EQ(frame->GetSize(), c.window);
        EXPECT_EQ(List()->GetSize(), wxSize(kItemListSize.x, c.listHeight));
        // The panel holds the taller list and its buttons below it.
        const wxRect listRect = List()->GetRect();
        EXPECT_GE(AddItemButton()->GetPosition().y, listRect.GetBottom());
        EXPECT_GE(frame->GetItemsPanel()->GetSize().y, AddItemButton()->GetRect().GetBottom());
    }
}

TEST_F(WindowPlacementTest, AMaximisedWindowShowsATallerListAndOpensMaximisedAgain)
{
    if (!WindowManagerRuns())
        GTEST_SKIP() << "only a window manager maximises a window";
    frame->Maximize();
    ASSERT_TRUE(WaitFor([this] { return frame->IsMaximized() && frame->GetSize().y > kDefaultWindowSize.y; }));
    WaitUntilPlaced(frame);
    PumpEvents(100);
    EXPECT_GT(List()->GetSize().y, kItemListSize.y + 200) << "the screen is 1024 pixels high";
    EXPECT_GE(AddItemButton()->GetPosition().y, List()->GetRect().GetBottom());

    const wxSize beforeMaximising = frame->GetNormalRect().GetSize();
    Restart(50, 50, StartPlace::Kept);
    EXPECT_TRUE(WaitFor([this] { return frame->IsMaximized(); }));
    // What was kept is the size before maximising, not the screen's.
    const WindowPlacement kept = ReadWindowPlacement(frame->GetRecentSites().Configuration());
    EXPECT_TRUE(kept.maximised);
    EXPECT_EQ(kept.rect.GetSize(), beforeMaximising);
    EXPECT_LT(kept.rect.GetHeight(), 700);
}

}  // namespace
