// The application shell: window position from the command line, the menus and their
// accelerators, Exit and Help, as a user meets them.
#include "program_version.h"
#include "app/main_app.h"
#include "app/window_position.h"
#include "frame_fixture.h"
#include "menu/item_line.h"
#include "support/handler_sandbox.h"
#include "support/program_run.h"

#include <wx/menu.h>

#include <fstream>

namespace {

const char* const kHelpMimeType = "application/vnd.ms-htmlhelp";

TEST(WindowPosition, ComesFromExactlyTwoArgumentsReadLikePercentD)
{
    const struct {
        std::vector<const char*> arguments;
        wxPoint position;
    } cases[] = {
        {{}, {50, 50}},
        {{"300", "200"}, {300, 200}},
        {{"abc", "120"}, {50, 120}},
        {{"300"}, {50, 50}},
        {{"1", "2", "3"}, {50, 50}},
        {{"  42px", "7.9"}, {42, 7}},
        {{"+15", "x"}, {15, 50}},
        {{"-", "- 3"}, {50, 50}},
        {{"99999999999", "-99999999999"}, {2147483647, -2147483647 - 1}},
    };
    for (const auto& c : cases) {
        wxArrayString arguments;
        for (const char* argument : c.arguments)
            arguments.Add(argument);
        EXPECT_EQ(ParseWindowPosition(arguments), c.position) << arguments.size() << " arguments";
    }
}

// The real executable started from outside, as a user would.
class ProgramTest : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(ProgramTest, OpensItsWindowWhereTheArgumentsSay)
{
    const struct {
        std::vector<std::string> arguments;
        int x, y;
    } cases[] = {{{}, 50, 50}, {{"300", "200"}, 300, 200}, {{"abc", "120"}, 50, 120}, {{"90"}, 50, 50}};
    for (const auto& c : cases) {
        ProgramRun program(ORRELIS_EXECUTABLE, c.arguments, folder.Path());
        const std::string window = program.WaitForWindow();
        ASSERT_FALSE(window.empty());
        const std::vector<int> geometry = program.WindowGeometry(window);
        EXPECT_EQ(geometry, (std::vector<int>{c.x, c.y, 500, 530})) << c.arguments.size() << " arguments";
    }
}

TEST_F(ProgramTest, HelpSwitchAndUnknownSwitchEndWithoutAWindow)
{
    for (const char* argument : {"--help", "-h", "--no-such-switch"}) {
        ProgramRun program(ORRELIS_EXECUTABLE, {argument}, folder.Path());
        program.WaitForExit(10000);
        EXPECT_TRUE(program.HasExited()) << argument;
        EXPECT_TRUE(program.WaitForWindow(200).empty()) << argument;
    }
}

TEST_F(ProgramTest, AltXEndsTheProgramWithExitCodeZeroAndCtrlQDoesNothing)
{
    ProgramRun program(ORRELIS_EXECUTABLE, {}, folder.Path());
    const std::string window = program.WaitForWindow();
    ASSERT_FALSE(window.empty());
    // GTK gives the stock Exit id a hidden Ctrl+Q; only the label's Alt+X may be active.
    program.PressKeys(window, "ctrl+q");
    EXPECT_EQ(program.WaitForExit(1000), -1);
    EXPECT_FALSE(program.HasExited());
    program.PressKeys(window, "alt+x");
    EXPECT_EQ(program.WaitForExit(10000), 0);
}

TEST_F(ProgramTest, F1OpensTheHelpFileWithTheDesktopsChmViewer)
{
    HandlerSandbox sandbox;
    sandbox.RegisterRecorder("chmviewer", kHelpMimeType);
    ProgramRun program(ORRELIS_EXECUTABLE, {}, folder.Path(), sandbox.EnvironmentAssignments());
    const std::string window = program.WaitForWindow();
    ASSERT_FALSE(window.empty());
    program.PressKeys(window, "F1");
    const auto arguments = sandbox.WaitForArguments("chmviewer", 5000);
    ASSERT_TRUE(arguments.has_value());
    EXPECT_EQ(*arguments, std::vector<std::string>{folder.Path() + "/Orrelis-help.chm"});
    program.PressKeys(window, "alt+x");
    EXPECT_EQ(program.WaitForExit(10000), 0);
}

class ShellTest : public FrameTest {
protected:
    ShellTest() : FrameTest("it's a \"help\" $HOME; dir") {}
};

TEST_F(ShellTest, FrameHasTitleSizeAndNoStatusOrToolBar)
{
    EXPECT_EQ(frame->GetTitle(), wxString("Orrelis ") + kProgramVersion);
    EXPECT_EQ(frame->GetSize(), wxSize(500, 530));
    EXPECT_EQ(frame->GetScreenPosition(), wxPoint(50, 50));
    EXPECT_EQ(frame->GetStatusBar(), nullptr);
    EXPECT_EQ(frame->GetToolBar(), nullptr);
    EXPECT_TRUE(frame->GetIcons().GetIcon(wxSize(32, 32)).IsOk());
    EXPECT_TRUE(frame->GetIcons().GetIcon(wxSize(16, 16)).IsOk());
}

TEST_F(ShellTest, MenusHoldTheirEntriesWithTheLabelsAccelerators)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Info");
    const struct {
        size_t menu;
        size_t position;
        int id;
        const char* label;
    } entries[] = {{0, 0, ID_GENERATE, "&Generate\tAlt+G"},
                   {0, 1, ID_EXIT, "&Exit\tAlt+X"},
                   {1, 0, ID_HELP, "&Help\tF1"},
                   {1, 1, ID_ABOUT, "&About...\tAlt+F1"}};
    for (const auto& entry : entries) {
        wxMenu* menu = bar->GetMenu(entry.menu);
        ASSERT_EQ(menu->GetMenuItemCount(), 2u);
        const wxMenuItem* item = menu->FindItemByPosition(entry.position);
        EXPECT_EQ(item->GetId(), entry.id);
        EXPECT_EQ(item->GetItemLabel(), entry.label);
        EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
    }
}

TEST_F(ShellTest, HelpMenuOpensTheHelpFileAsOneArgumentWhateverTheFolderIsCalled)
{
    HandlerSandbox sandbox;
    sandbox.RegisterRecorder("chmviewer", kHelpMimeType);
    sandbox.Activate();
    ChooseMenu(ID_HELP);
    const auto arguments = sandbox.WaitForArguments("chmviewer");
    ASSERT_TRUE(arguments.has_value());
    EXPECT_EQ(*arguments,
              std::vector<std::string>{(WorkingDirectory() + "/Orrelis-help.chm").ToStdString(wxConvUTF8)});
}

TEST_F(ShellTest, HelpWithoutAChmViewerDoesNothingVisible)
{
    HandlerSandbox sandbox;
    sandbox.RegisterRecorder("htmlviewer", "text/html");
    sandbox.Activate();
    ChooseMenu(ID_HELP);
    PumpEvents(300);
    EXPECT_FALSE(sandbox.WasStarted("htmlviewer"));
    EXPECT_TRUE(frame->GetLogBox()->GetValue().empty());
    EXPECT_TRUE(frame->IsShown());
}

TEST_F(ShellTest, ExitAndTheCloseBoxDestroyTheFrame)
{
    for (bool useExitCommand : {true, false}) {
        wxWindowID id = frame->GetId();
        if (useExitCommand)
            ChooseMenu(ID_EXIT);
        else
            frame->Close();  // what the title bar's close box sends
        EXPECT_TRUE(WaitFor([&] { return wxWindow::FindWindowById(id) == nullptr; }));
        frame = new MainFrame(kProgramTitle, 50, 50);
        frame->Show();
    }
}

TEST_F(ShellTest, DefaultItemsRestoresTheTwentyThreeLinesWithNoneSelected)
{
    wxListBox* list = frame->GetItemList();
    list->Delete(3);
    list->Append("Extra|extra.html");
    list->SetSelection(5);
    ClickButton(ID_DEFAULT_ITEMS);
    const wxArrayString defaults = DefaultItemLines();
    EXPECT_EQ(ListLines(), std::vector<wxString>(defaults.begin(), defaults.end()));
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
}

}  // namespace
