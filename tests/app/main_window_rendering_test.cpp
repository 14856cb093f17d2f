// The main window as GTK draws it: ticks and dots that show, controls wide enough for their
// labels and parts, and the link's hand cursor under the real pointer.
#include "frame_fixture.h"
#include "hyperlink/hyper_link.h"
#include "treemulti/tree_multi_ctrl.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include "support/screen_pixels.h"

namespace {

int DifferingPixels(const wxImage& first, const wxImage& second, const wxRect& area)
{
    int differing = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            if (first.GetRed(x, y) != second.GetRed(x, y) || first.GetGreen(x, y) != second.GetGreen(x, y) ||
                first.GetBlue(x, y) != second.GetBlue(x, y))
                ++differing;
        }
    }
    return differing;
}

// The inside of a tick box or radio circle drawn on a plain background: the bounds of what
// differs from the corner pixel, less the outline. Outline colours change with the state as
// well; only the inside tells whether a tick or dot is drawn.
wxRect InsideOfOutline(const wxImage& picture)
{
    const unsigned char red = picture.GetRed(0, 0);
    const unsigned char green = picture.GetGreen(0, 0);
    const unsigned char blue = picture.GetBlue(0, 0);
    wxRect bounds;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        for (int x = 0; x < picture.GetWidth(); ++x) {
            if (picture.GetRed(x, y) != red || picture.GetGreen(x, y) != green || picture.GetBlue(x, y) != blue)
                bounds = bounds.IsEmpty() ? wxRect(x, y, 1, 1) : bounds.Union(wxRect(x, y, 1, 1));
        }
    }
    return bounds.Deflate(3);
}

// The screen rectangle of one entry of a radio box, found through the box's own hit test.
wxRect EntryOnScreen(wxRadioBox* box, int entry)
{
    wxRect found;
    const wxRect boxRect(box->GetScreenPosition(), box->GetSize());
    for (int y = boxRect.GetTop(); y <= boxRect.GetBottom(); ++y) {
        for (int x = boxRect.GetLeft(); x <= boxRect.GetRight(); ++x) {
            if (box->GetItemFromPoint(wxPoint(x, y)) == entry)
                found = found.IsEmpty() ? wxRect(x, y, 1, 1) : found.Union(wxRect(x, y, 1, 1));
        }
    }
    return found;
}

class MainWindowRenderingTest : public FrameTest {
protected:
    // Scrolls the control into view once the frame stands still on the screen, so that a
    // rectangle taken from it stays where the pixels are.
    void BringIntoView(wxWindow* window)
    {
        WaitUntilPlaced(frame);
        frame->GetSectionTree()->ScrollIntoView(window);
        PumpEvents(150);
    }
};

TEST_F(MainWindowRenderingTest, CheckedBoxAndSelectedRadioEntryShowInThePixels)
{
    // The tick box and the radio circle sit at the left end of their controls, in a square as
    // high as the control or the entry. A tick or a dot fills much of the inside.
    wxCheckBox* dummyText = frame->GetDummyTextBox();
    BringIntoView(dummyText);
    const int side = dummyText->GetSize().y;
    const wxRect tickBox(dummyText->GetScreenPosition(), wxSize(side, side));
    // A window manager may show the frame a moment after it is mapped.
    WaitFor([&] { return !InsideOfOutline(Screenshot(tickBox)).IsEmpty(); }, 2000);
    ASSERT_TRUE(dummyText->GetValue());
    const wxImage checked = Screenshot(tickBox);
    dummyText->SetValue(false);
    PumpEvents(150);
    const wxImage unchecked = Screenshot(tickBox);
    const wxRect insideTickBox = InsideOfOutline(unchecked);
    ASSERT_FALSE(insideTickBox.IsEmpty()) << "no tick box drawn";
    EXPECT_GE(DifferingPixels(checked, unchecked, insideTickBox), insideTickBox.width * insideTickBox.height / 4) << "the tick does not show";

    wxRadioBox* alignment = frame->GetMenuAlignmentBox();
    BringIntoView(alignment);
    const wxRect horizontally = EntryOnScreen(alignment, 0);
    ASSERT_FALSE(horizontally.IsEmpty());
    const wxRect circle(horizontally.GetPosition(), wxSize(horizontally.height, horizontally.height));
    ASSERT_EQ(alignment->GetSelection(), 0);
    const wxImage selected = Screenshot(circle);
    alignment->SetSelection(1);
    PumpEvents(150);
    const wxImage notSelected = Screenshot(circle);
    const wxRect insideCircle = InsideOfOutline(notSelected);
    ASSERT_FALSE(insideCircle.IsEmpty()) << "no radio circle drawn";
    EXPECT_GE(DifferingPixels(selected, notSelected, insideCircle), insideCircle.width * insideCircle.height / 4) << "the dot does not show";
}

// A fresh control of the same kind and content at the toolkit's default size: what it needs.
wxSize NaturalSize(wxWindow* control)
{
    wxWindow* parent = control->GetParent();
    wxWindow* twin = nullptr;
    if (auto* button = dynamic_cast<wxButton*>(control)) {
        twin = new wxButton(parent, wxID_ANY, button->GetLabel());
    } else if (auto* spin = dynamic_cast<wxSpinCtrl*>(control)) {
        twin = new wxSpinCtrl(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                              spin->GetMin(), spin->GetMax(), spin->GetValue());
    } else if (auto* choice = dynamic_cast<wxChoice*>(control)) {
        twin = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, choice->GetStrings());
    }
    if (!twin)
        return wxDefaultSize;
    const wxSize size = twin->GetBestSize();
    twin->Destroy();
    return size;
}

TEST_F(MainWindowRenderingTest, ButtonsSpinControlsAndChoicesAreAsWideAsTheyNeed)
{
    int checked = 0;
    for (wxPanel* panel : {frame->GetStylePanel(), frame->GetItemsPanel(), frame->GetGeneratePanel()}) {
        for (wxWindow* child : panel->GetChildren()) {
            const wxSize natural = NaturalSize(child);
            if (natural == wxDefaultSize)
                continue;
            ++checked;
            const wxString what = wxString(child->GetClassInfo()->GetClassName()) + " \"" + child->GetLabel() + "\"";
            EXPECT_LE(child->GetBestSize().x, child->GetSize().x) << what;
            EXPECT_LE(natural.x, child->GetSize().x) << what;
        }
    }
    EXPECT_EQ(checked, 18 + 3 + 2) << "buttons (ten of them colour buttons), spin controls and the two choices";

    // Text fields, the log box and the item list keep their widths: they scroll.
    EXPECT_EQ(frame->GetFontFamilyField()->GetSize().x, 80);
    EXPECT_EQ(frame->GetOutputDirectoryField()->GetSize().x, 240);
    EXPECT_EQ(frame->GetLogBox()->GetSize(), wxSize(435, 150));
    EXPECT_EQ(frame->GetItemList()->GetSize(), wxSize(290, 290));
}

// The cursor GTK shows where the pointer is: the first one set on the window under the
// pointer or on a window around it; -1 when none is (the root window's default).
int CursorUnderThePointer()
{
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    GdkWindow* window = gdk_device_get_window_at_position(gdk_seat_get_pointer(seat), nullptr, nullptr);
    for (; window; window = gdk_window_get_parent(window)) {
        if (GdkCursor* cursor = gdk_window_get_cursor(window))
            return gdk_cursor_get_cursor_type(cursor);
    }
    return -1;
}

TEST_F(MainWindowRenderingTest, ViewLinkShowsTheHandCursorUnderTheRealPointer)
{
    wxHyperLink* link = frame->GetViewLink();
    // The keyboard brings the link into view as a user would: focus to the log box below it.
    frame->GetLogBox()->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return frame->GetSectionTree()->GetViewStart().y > 0; }));
    PumpEvents(100);
    const wxRect linkRect(link->GetScreenPosition(), link->GetSize());
    const wxPoint onLink(linkRect.x + 10, linkRect.y + linkRect.height / 2);
    // Right of the link the panel is empty; below it lies the log box, a window of its own.
    const wxPoint besideLink(linkRect.GetRight() + 60, onLink.y);
    const wxPoint onLogBox = frame->GetLogBox()->GetScreenRect().GetPosition() + wxPoint(60, 40);
    const bool hand = true;
    const struct {
        const char* what;
        wxPoint to;
        bool handExpected;
    } path[] = {
        {"beside the link", besideLink, !hand},
        {"onto the link", onLink, hand},
        {"off to the empty panel", besideLink, !hand},
        {"back onto the link", onLink, hand},
        {"straight down into the log box", onLogBox, !hand},
        {"out of the log box to the empty panel", besideLink, !hand},
    };
    wxUIActionSimulator simulator;
    for (const auto& step : path) {
        // In a few moves, as a hand moves the pointer.
        const wxPoint from = wxGetMousePosition();
        for (int part = 1; part <= 4; ++part) {
            simulator.MouseMove(from + (step.to - from) * part / 4);
            PumpEvents(10);
        }
        const bool settled = WaitFor([&] { return (CursorUnderThePointer() == GDK_HAND2) == step.handExpected; }, 2000);
        EXPECT_TRUE(settled) << step.what << ": GTK shows cursor " << CursorUnderThePointer();
        if (!step.handExpected)
            continue;
        EXPECT_TRUE(link->GetCursor().IsSameAs(link->GetHoverCursor())) << step.what;
    }
    EXPECT_FALSE(link->GetCursor().IsOk()) << "the default cursor again";
}

}  // namespace
