// The real program through a whole session driven by real clicks and key presses (xdotool):
// start, a colour chooser cancelled, the item dialogs cancelled, Generate, the About box and
// Exit. GTK reports layout trouble (controls narrower than their parts, negative sizes) on
// standard error; none of it may appear.
#include "frame_fixture.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "treemulti/tree_multi_ctrl.h"

#include <wx/button.h>

#include <gtk/gtk.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

void Sleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The id of the visible window with exactly this title, empty when none came up in time.
std::string WaitForWindowTitled(const std::string& title, int timeoutMs = 5000)
{
    for (int waited = 0; waited <= timeoutMs; waited += 100) {
        std::istringstream found(
            CaptureOutput({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}));
        std::string id;
        if (found >> id)
            return id;
        Sleep(100);
    }
    return "";
}

bool WaitUntilClosed(const std::string& title)
{
    for (int waited = 0; waited <= 5000; waited += 100) {
        if (CaptureOutput({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}).empty())
            return true;
        Sleep(100);
    }
    return false;
}

void ClickAt(const std::string& window, const wxPoint& point)
{
    CaptureOutput({"xdotool", "mousemove", "--window", window, std::to_string(point.x),
                   std::to_string(point.y)});
    Sleep(100);
    CaptureOutput({"xdotool", "click", "1"});
}

// With no window manager the keyboard follows the pointer: the pointer goes to the window's
// top left corner first.
void PressKeysIn(const std::string& window, const std::string& keys)
{
    CaptureOutput({"xdotool", "mousemove", "--window", window, "8", "8"});
    CaptureOutput({"xdotool", "windowfocus", "--sync", window});
    Sleep(300);
    CaptureOutput({"xdotool", "key", keys});
}

std::vector<std::string> ToolkitComplaints(const std::string& text)
{
    std::vector<std::string> complaints;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find("Gtk-CRITICAL") != std::string::npos || line.find("Gtk-WARNING") != std::string::npos)
            complaints.push_back(line);
    }
    return complaints;
}

// The in-process main window serves as a twin of the program's: same code, theme and fonts,
// and the same place on the screen, so it tells where the program's controls are.
class ToolkitMessagesTest : public FrameTest {
protected:
    // The top left corner of the frame's own X window, which xdotool's window coordinates start
    // from (a window manager's decorations lie outside it).
    wxPoint WindowOrigin() const
    {
        gint x = 0, y = 0;
        gdk_window_get_origin(gtk_widget_get_window(frame->GetHandle()), &x, &y);
        return wxPoint(x, y);
    }

    // A point inside `window` relative to the frame's top left corner.
    wxPoint InFrame(wxWindow* window) const
    {
        return window->ClientToScreen(wxPoint(window->GetSize().x / 2, window->GetSize().y / 2)) -
               WindowOrigin();
    }

    // The fold button of the first section, relative to the frame's top left corner.
    wxPoint FirstFoldButton() const
    {
        wxTreeMultiCtrl* tree = frame->GetSectionTree();
        const TreeMultiElement* section = tree->GetRoot().GetChild(0);
        wxPoint device;
        tree->CalcScrolledPosition(section->x - tree->GetButtonGap() - tree->GetButtonWidth() / 2,
                                   section->y + tree->GetButtonOffsetY() + tree->GetButtonHeight() / 2,
                                   &device.x, &device.y);
        return tree->ClientToScreen(device) - WindowOrigin();
    }
};

TEST_F(ToolkitMessagesTest, AWholeSessionPrintsNoGtkCriticalOrWarning)
{
    const wxPoint menuColour = InFrame(frame->FindWindow(ID_MENU_COLOUR));
    const wxPoint foldStyling = FirstFoldButton();
    frame->GetSectionTree()->CollapseSection(wxTreeMultiRef(frame->GetSectionTree()->GetRoot().GetChild(0)), false);
    PumpEvents(50);
    const wxPoint addItem = InFrame(frame->FindWindow(ID_ADD_ITEM));
    frame->Hide();
    PumpEvents(50);

    TempFolder folder;
    const std::string errors = folder.Child("stderr.txt");
    {
        // The shell replaces itself with the program, which keeps the process id.
        ProgramRun program("/bin/sh", {"-c", "exec \"$0\" 2>\"$1\"", ORRELIS_EXECUTABLE, errors}, folder.Path());
        const std::string window = program.WaitForWindow();
        ASSERT_FALSE(window.empty());
        Sleep(300);

        ClickAt(window, menuColour);
        const std::string colourDialog = WaitForWindowTitled("Choose the menu colour");
        ASSERT_FALSE(colourDialog.empty()) << "the colour chooser did not open";
        PressKeysIn(colourDialog, "Escape");
        ASSERT_TRUE(WaitUntilClosed("Choose the menu colour"));

        ClickAt(window, foldStyling);
        Sleep(300);
        ClickAt(window, addItem);
        // The title is taken, the link dialog cancelled: the command ends without a change.
        for (const auto& [title, key] : {std::pair{"Item Title", "Return"}, std::pair{"Item Link", "Escape"}}) {
            const std::string itemDialog = WaitForWindowTitled(title);
            ASSERT_FALSE(itemDialog.empty()) << title << " did not open";
            PressKeysIn(itemDialog, key);
            ASSERT_TRUE(WaitUntilClosed(title)) << title;
        }

        PressKeysIn(window, "alt+g");
        const std::string page = folder.Child("Output/index.html");
        for (int waited = 0; waited < 5000 && !std::ifstream(page); waited += 100)
            Sleep(100);
        EXPECT_TRUE(std::ifstream(page)) << "Generate wrote no page";

        PressKeysIn(window, "alt+F1");
        const std::string about = WaitForWindowTitled("About this cool tool");
        ASSERT_FALSE(about.empty()) << "the About box did not open";
        PressKeysIn(about, "Return");
        ASSERT_TRUE(WaitUntilClosed("About this cool tool"));

        PressKeysIn(window, "alt+x");
        EXPECT_EQ(program.WaitForExit(10000), 0);
    }

    const std::string printed = ReadFileBytes(errors);
    EXPECT_EQ(ToolkitComplaints(printed), std::vector<std::string>{}) << printed;
}

}  // namespace
