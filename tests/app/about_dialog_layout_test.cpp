// The About box as the fonts at hand lay it out: no two items overlap, each lies inside the
// client area, and they keep their order from top to bottom.

#include "hyperlink/about_dialog.h"

#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <vector>

namespace {

wxString Describe(wxWindow* item)
{
    return wxString(item->GetClassInfo()->GetClassName()) + " \"" + item->GetLabel() + "\"";
}

TEST(AboutDialogLayout, ItemsDoNotOverlapAndStayInsideInTheirOrder)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(50, 50), wxSize(600, 500));
    frame->Show();
    auto* dialog = new AboutDialog(frame, wxID_ANY, "About this cool tool");
    dialog->Show();
    ASSERT_TRUE(WaitFor([dialog] { return dialog->IsShownOnScreen(); }));

    const std::vector<wxWindow*> items(dialog->GetChildren().begin(), dialog->GetChildren().end());
    ASSERT_EQ(items.size(), 8u);
    const wxRect client(dialog->GetClientSize());
    for (size_t i = 0; i < items.size(); ++i) {
        const wxRect rect = items[i]->GetRect();
        EXPECT_TRUE(client.Contains(rect)) << Describe(items[i]) << " reaches outside the dialog";
        for (size_t j = i + 1; j < items.size(); ++j) {
            EXPECT_FALSE(rect.Intersects(items[j]->GetRect()))
                << Describe(items[i]) << " overlaps " << Describe(items[j]);
        }
        if (i > 0) {
            EXPECT_GT(rect.y, items[i - 1]->GetRect().GetBottom()) << Describe(items[i]) << " below the one before";
        }
    }
    // With the fonts at hand everything fits into the size the main window asks for.
    EXPECT_EQ(dialog->GetSize(), wxSize(280, 225));

    dialog->Destroy();
    frame->Destroy();
    PumpEvents(50);
}

}  // namespace
