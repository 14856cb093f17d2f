#pragma once
// A real MainFrame, built in a temporary working directory and shown under the X server.

#include "app/command_ids.h"
#include "app/main_app.h"
#include "app/main_frame.h"
#include "app/recent_sites.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"
#include "treemulti/tree_multi_ctrl.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/filefn.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <memory>

// Every test starts as a first run: no recent sites, no kept window or preview placement.
inline void ForgetKeptConfiguration()
{
    const wxString file = RecentSites::ConfigurationFile();
    if (wxFileExists(file))
        wxRemoveFile(file);
}

// The middle of a row of the list on the screen, found by the list's own hit test.
inline wxPoint RowOnScreen(const wxListBox* list, int row)
{
    for (int y = 0; y < list->GetClientSize().y; ++y) {
        if (list->HitTest(wxPoint(20, y)) == row) {
            int bottom = y;
            while (list->HitTest(wxPoint(20, bottom + 1)) == row)
                ++bottom;
            return list->ClientToScreen(wxPoint(20, (y + bottom) / 2));
        }
    }
    ADD_FAILURE() << "row " << row << " is not on the screen";
    return wxDefaultPosition;
}

// Puts the keyboard focus on `window` of the frame with the pointer over the frame (without a
// window manager the keys go to the window under the pointer).
inline void FocusWithKeyboard(MainFrame* frame, wxUIActionSimulator& simulator, wxWindow* window)
{
    frame->GetSectionTree()->ScrollIntoView(window);
    simulator.MouseMove(frame->GetSectionTree()->GetScreenPosition() + wxPoint(2, 2));
    frame->Raise();
    PumpEvents(50);
    window->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == window; }));
}

class FrameTest : public ::testing::Test {
protected:
    explicit FrameTest(const std::string& workingFolderName = "work dir")
        : m_folder(workingFolderName)
    {
    }

    void SetUp() override
    {
        m_workingDirectory = std::make_unique<WorkingDirectoryScope>(m_folder.WxPath());
        ForgetKeptConfiguration();
        frame = new MainFrame(kProgramTitle, 50, 50);
        frame->Show();
        ASSERT_TRUE(WaitFor([this] { return frame->IsShownOnScreen(); }));
        PumpEvents(50);
    }

    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        PumpEvents(50);
        m_workingDirectory.reset();
    }

    // Sends a command to the frame as a click on the button with this id would.
    void ClickButton(int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
    }

    // Sends a command to the frame as choosing the menu entry with this id would.
    void ChooseMenu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
    }

    wxString WorkingDirectory() const { return m_folder.WxPath(); }

    std::vector<wxString> ListLines() const
    {
        const wxArrayString lines = frame->GetItemList()->GetStrings();
        return std::vector<wxString>(lines.begin(), lines.end());
    }

    MainFrame* frame = nullptr;

private:
    TempFolder m_folder;
    std::unique_ptr<WorkingDirectoryScope> m_workingDirectory;
};
