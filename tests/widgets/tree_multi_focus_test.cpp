// The section container with real GTK controls in it: a control that takes the keyboard focus
// is scrolled into view, a native widget inside a control is traced back to that control, and
// check boxes and radio buttons keep the toolkit's background.

#include "treemulti/tree_multi_ctrl.h"

#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <vector>

namespace {

// A small frame whose container holds one panel far taller and wider than the frame.
class TreeMultiFocusTest : public ::testing::Test {
protected:
    TreeMultiFocusTest()
        : frame(new wxFrame(nullptr, wxID_ANY, "focus", wxPoint(100, 100), wxSize(260, 220))),
          ctrl(new wxTreeMultiCtrl(frame))
    {
        ctrl->SetBackgroundColour(*wxWHITE);
        panel = new wxPanel(ctrl);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        auto add = [&](wxWindow* control) {
            sizer->Add(control);
            controls.push_back(control);
        };
        for (int i = 0; i < 8; ++i)
            add(new wxButton(panel, wxID_ANY, wxString::Format("Button %d", i + 1)));
        const wxString entries[] = {"Left", "Center", "Right"};
        add(new wxChoice(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, entries));
        add(new wxTextCtrl(panel, wxID_ANY, "text", wxDefaultPosition, wxSize(120, -1)));
        // Wider than the frame: its left part comes into view.
        add(new wxTextCtrl(panel, wxID_ANY, "wide", wxDefaultPosition, wxSize(400, -1)));
        // Taller than the frame: its top comes into view.
        add(new wxListBox(panel, wxID_ANY, wxDefaultPosition, wxSize(150, 400)));
        add(new wxButton(panel, wxID_ANY, "Last"));
        panel->SetSizer(sizer);
        wxTreeMultiPlacement placement;
        placement.offsetX = 8;
        ctrl->PlaceWindow(ctrl->AddTopSection("Section"), panel, "", placement);
        frame->Show();
        WaitFor([this] { return ctrl->IsShownOnScreen(); });
        PumpEvents(50);
    }
    ~TreeMultiFocusTest() override { frame->Destroy(); }

    wxRect Visible() const { return wxRect(ctrl->ClientToScreen(wxPoint(0, 0)), ctrl->GetClientSize()); }

    static wxRect OnScreen(wxWindow* window) { return wxRect(window->GetScreenPosition(), window->GetSize()); }

    wxFrame* frame;
    wxTreeMultiCtrl* ctrl;
    wxPanel* panel = nullptr;
    std::vector<wxWindow*> controls;
};

TEST_F(TreeMultiFocusTest, FocusedControlIsScrolledIntoViewDownAndUpAgain)
{
    ASSERT_GT(panel->GetSize().y, ctrl->GetClientSize().y * 3);
    // Down through every control, then back up to the first.
    std::vector<wxWindow*> order = controls;
    order.push_back(controls.front());
    for (wxWindow* control : order) {
        const wxString what = wxString(control->GetClassInfo()->GetClassName()) + " \"" + control->GetLabel() + "\"";
        control->SetFocus();
        const wxRect area = Visible();
        const bool tooLarge = control->GetSize().y > area.height || control->GetSize().x > area.width;
        const bool inView = WaitFor([&] {
            const wxRect rect = OnScreen(control);
            // A control larger than the area shows its top left corner.
            return tooLarge ? area.Contains(rect.GetTopLeft()) : area.Contains(rect);
        }, 2000);
        const wxRect rect = OnScreen(control);
        EXPECT_TRUE(inView) << what << " at " << rect.x << "," << rect.y << " " << rect.width << "x"
                            << rect.height << " outside " << area.x << "," << area.y << " " << area.width
                            << "x" << area.height;
    }
}

// GTK focuses parts of composite controls that have no window of their own; each must lead to
// the innermost window around it, and never to a window above the one searched from.
TEST_F(TreeMultiFocusTest, ANativeWidgetLeadsToTheInnermostWindowHoldingIt)
{
    wxWindow* choice = nullptr;
    wxWindow* list = nullptr;
    for (wxWindow* control : controls) {
        if (dynamic_cast<wxChoice*>(control))
            choice = control;
        if (dynamic_cast<wxListBox*>(control))
            list = control;
    }
    ASSERT_TRUE(choice && list);
    GtkWidget* choicePart = gtk_bin_get_child(GTK_BIN(choice->GetHandle()));
    GtkWidget* listPart = gtk_bin_get_child(GTK_BIN(list->GetHandle()));
    ASSERT_TRUE(choicePart && listPart);

    const struct {
        const char* what;
        wxWindow* from;
        GtkWidget* widget;
        wxWindow* expected;
    } cases[] = {
        {"a part of the choice, from the frame", frame, choicePart, choice},
        {"a part of the list, from the container", ctrl, listPart, list},
        {"the choice itself", frame, choice->GetHandle(), choice},
        {"the panel, which holds the controls", frame, panel->GetHandle(), panel},
        {"the frame, from the frame", frame, frame->GetHandle(), nullptr},
        {"the container, from the panel inside it", panel, ctrl->GetHandle(), nullptr},
        {"a part of the choice, from the choice", choice, choicePart, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InnermostWindowHolding(c.from, c.widget), c.expected) << c.what;
}

TEST_F(TreeMultiFocusTest, ChecksAndRadioButtonsKeepTheToolkitBackgroundWhateverTheFlags)
{
    const wxColour colour(10, 200, 30);
    ctrl->SetBackgroundColour(colour);
    for (int flags : {int(wxTreeMultiCtrl::AdjustBackground), int(wxTreeMultiCtrl::AdjustButtons), 3}) {
        auto* placed = new wxPanel(ctrl);
        auto* check = new wxCheckBox(placed, wxID_ANY, "check");
        auto* radio = new wxRadioButton(placed, wxID_ANY, "radio");
        const wxString entries[] = {"one", "two"};
        auto* radioBox = new wxRadioBox(placed, wxID_ANY, "box", wxDefaultPosition, wxDefaultSize, 2, entries);
        auto* label = new wxStaticText(placed, wxID_ANY, "label");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        for (wxWindow* window : std::vector<wxWindow*>{check, radio, radioBox, label})
            sizer->Add(window);
        placed->SetSizer(sizer);
        wxTreeMultiPlacement placement;
        placement.flags = flags;
        ctrl->PlaceWindow(ctrl->AddTopSection("More"), placed, "", placement);

        for (wxWindow* kept : std::vector<wxWindow*>{check, radio, radioBox})
            EXPECT_FALSE(kept->UseBackgroundColour()) << flags << ": " << kept->GetClassInfo()->GetClassName();
        // Everything else around them is still adjusted.
        EXPECT_EQ(placed->GetBackgroundColour(), colour) << flags;
        EXPECT_TRUE(label->UseBackgroundColour() && label->GetBackgroundColour() == colour) << flags;
    }
}

}  // namespace
