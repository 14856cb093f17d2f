// Tab through the whole main window with real key presses: wherever the focus goes, the
// focused control is scrolled into the container's visible area.
#include "frame_fixture.h"
#include "hyperlink/hyper_link.h"
#include "treemulti/tree_multi_ctrl.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <set>
#include <gtk/gtk.h>

namespace {

// The control that holds GTK's keyboard focus. The toolkit's own FindFocus() knows nothing
// when the focus sits inside a composite native widget (a choice focuses its inner button), so
// the native focus widget is traced back to its control the way the container does it.
wxWindow* FocusedControl(wxFrame* frame)
{
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(frame->GetHandle()));
    return focus ? InnermostWindowHolding(frame, focus) : nullptr;
}

wxRect ScreenRect(wxWindow* window)
{
    return wxRect(window->GetScreenPosition(), window->GetSize());
}

wxRect VisibleArea(wxTreeMultiCtrl* tree)
{
    return wxRect(tree->ClientToScreen(wxPoint(0, 0)), tree->GetClientSize());
}

class KeyboardFocusTest : public FrameTest {};

TEST_F(KeyboardFocusTest, EveryControlReachedByTabLiesInsideTheVisibleArea)
{
    wxTreeMultiCtrl* tree = frame->GetSectionTree();
    wxWindow* first = frame->GetStylePanel()->GetSizer()->GetItem(size_t(0))->GetWindow();
    wxWindow* generate = frame->FindWindow(ID_GENERATE);
    ASSERT_NE(generate, nullptr);

    // With no window manager the keyboard follows the pointer: keep it over the frame, on the
    // container's border where it touches no control.
    wxUIActionSimulator simulator;
    simulator.MouseMove(tree->GetScreenPosition());
    PumpEvents(100);
    first->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return FocusedControl(frame) == first; }));

    std::set<wxWindow*> reached{first};
    wxWindow* focused = first;
    for (int press = 0; press < 60; ++press) {
        wxWindow* before = focused;
        simulator.Char(WXK_TAB);
        ASSERT_TRUE(WaitFor([&] { return FocusedControl(frame) && FocusedControl(frame) != before; }, 2000))
            << "Tab " << press + 1 << " left the focus on " << before->GetClassInfo()->GetClassName();
        focused = FocusedControl(frame);
        PumpEvents(30);
        if (focused == first)
            break;
        reached.insert(focused);
        EXPECT_TRUE(VisibleArea(tree).Contains(ScreenRect(focused)))
            << focused->GetClassInfo()->GetClassName() << " \"" << focused->GetLabel() << "\" at "
            << ScreenRect(focused).y << "+" << ScreenRect(focused).height << " outside "
            << VisibleArea(tree).y << "+" << VisibleArea(tree).height;
    }
    EXPECT_EQ(focused, first) << "Tab did not come round to the first control";
    // The round went through all three sections, their titles included, down to the link and
    // the log box, whose lines are read with the keyboard too.
    EXPECT_TRUE(reached.count(frame->GetItemList()));
    EXPECT_TRUE(reached.count(generate));
    EXPECT_TRUE(reached.count(static_cast<wxWindow*>(frame->GetViewLink())));
    EXPECT_TRUE(reached.count(frame->GetLogBox()));
    for (const auto& section : tree->GetRoot().children) {
        wxWindow* title = tree->GetTitleWindow(wxTreeMultiRef(section.get()));
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(reached.count(title) || title == first) << section->AsSection()->title;
    }
}

}  // namespace
