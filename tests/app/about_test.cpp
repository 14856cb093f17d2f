// The About command: it opens the About box from the menu and Alt+F1, never a colour chooser.
#include "frame_fixture.h"
#include "hyperlink/about_dialog.h"
#include "support/dialog_testing.h"

#include <wx/colordlg.h>
#include <wx/uiaction.h>

namespace {

// Records the About box it sees and closes it with OK.
class ExpectAboutBox : public wxExpectModalBase<AboutDialog, ExpectAboutBox> {
public:
    explicit ExpectAboutBox(int* shown) : m_shown(shown) {}

protected:
    int OnInvoked(AboutDialog* dialog) const override
    {
        ++*m_shown;
        EXPECT_EQ(dialog->GetTitle(), "About this cool tool");
        EXPECT_EQ(dialog->GetSize(), wxSize(280, 225));
        EXPECT_FALSE(dialog->HasFlag(wxRESIZE_BORDER));
        return wxID_OK;
    }

private:
    int* m_shown;
};

class AboutCommandTest : public FrameTest {};

TEST_F(AboutCommandTest, TheAboutMenuEntryOpensTheAboutBox)
{
    int shown = 0;
    wxTEST_DIALOG(ChooseMenu(ID_ABOUT), ExpectAboutBox(&shown));
    EXPECT_EQ(shown, 1);
    // A new box for every use.
    wxTEST_DIALOG(ChooseMenu(ID_ABOUT), ExpectAboutBox(&shown));
    EXPECT_EQ(shown, 2);
}

TEST_F(AboutCommandTest, AltF1OpensTheAboutBox)
{
    int shown = 0;
    frame->Raise();
    wxUIActionSimulator simulator;
    simulator.MouseMove(frame->GetScreenPosition() + wxPoint(100, 100));
    PumpEvents(300);
    wxTEST_DIALOG(
        {
            simulator.Char(WXK_F1, wxMOD_ALT);
            WaitFor([&] { return shown > 0; }, 3000);
        },
        ExpectAboutBox(&shown));
    EXPECT_EQ(shown, 1);
}

}  // namespace
