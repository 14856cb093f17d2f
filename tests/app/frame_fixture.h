#pragma once
// A real MainFrame, built in a temporary working directory and shown under the X server.

#include "app/command_ids.h"
#include "app/main_app.h"
#include "app/main_frame.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <memory>

class FrameTest : public ::testing::Test {
protected:
    explicit FrameTest(const std::string& workingFolderName = "work dir")
        : m_folder(workingFolderName)
    {
    }

    void SetUp() override
    {
        m_workingDirectory = std::make_unique<WorkingDirectoryScope>(m_folder.WxPath());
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
