// The application shell: window position from the command line, the menus and their
// accelerators, Exit and Help, as a user meets them.
#include "program_version.h"
#include "app/main_app.h"
#include "app/user_guide.h"
#include "app/window_position.h"
#include "frame_fixture.h"
#include "support/wait_for.h"
#include "menu/item_line.h"
#include "support/handler_sandbox.h"
#include "support/program_run.h"
#include "hyperlink/hyper_link.h"

#include <wx/menu.h>

#include <cstdio>
#include <fstream>
#include <algorithm>
#include <functional>
#include <sys/stat.h>

namespace {

// Tests the program around its settings panel at three levels. The WindowPosition tests feed
// tables of arguments and rectangles to plain functions. ProgramTest starts the built executable
// as a process of its own, finds its window and sends it keys, while ShellTest drives a frame
// inside the test process through its menus. The help tests register recorders for a MIME type in
// a sandbox and read back the arguments they were started with. The sandbox must be in force
// before help is asked for: through Activate in this process, through the environment at start for
// a separate one.
const char* const kHelpMimeType = "application/vnd.ms-htmlhelp";

TEST(WindowPosition, ComesFromExactlyTwoArgumentsReadLikePercentD)
{
    // A number is read from the start of each argument, after spaces and an optional sign, and
    // ends at the first other character: "  42px" gives 42 and "7.9" gives 7. Without digits that
    // coordinate alone becomes 50, as for "- 3", where a space follows the sign. Any count but two
    // gives 50 for both. Values too large for an int stop at its limits; the lower one is written
    // as a subtraction because 2147483648 itself does not fit an int.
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
    void SetUp() override { ForgetKeptConfiguration(); }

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
        // The exit code is not compared here; what counts is that the process ended by itself
        // within the time.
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
    // -1 means that the program was still running when the second was over. The wait gives a
    // wrongly active shortcut time to work.
    EXPECT_EQ(program.WaitForExit(1000), -1);
    EXPECT_FALSE(program.HasExited());
    // The same window gets both keys. That Alt+X ends the program also shows that key presses
    // reach it, so the silence after Ctrl+Q means something.
    program.PressKeys(window, "alt+x");
    EXPECT_EQ(program.WaitForExit(10000), 0);
}

TEST(WindowPosition, StartArgumentsNameASiteFolderAPositionOrBoth)
{
    const auto isFolder = [](const wxString& path) { return path == "/sites/bakery"; };
    const struct {
        std::vector<const char*> arguments;
        const char* folder;
        wxPoint position;
        bool positionGiven;
    } cases[] = {
        {{"/sites/bakery"}, "/sites/bakery", {50, 50}, false},
        {{"/sites/none"}, "", {50, 50}, false},
        {{"/sites/bakery", "300", "-20"}, "/sites/bakery", {300, -20}, true},
        {{"abc", "120"}, "", {50, 120}, true},
        {{"-5", "99999"}, "", {-5, 99999}, true},
        {{"1", "2", "3", "4"}, "", {50, 50}, false},
    };
    for (const auto& c : cases) {
        wxArrayString arguments;
        for (const char* argument : c.arguments)
            arguments.Add(argument);
        const StartRequest request = ParseStartArguments(arguments, isFolder);
        EXPECT_EQ(request.siteFolder, c.folder) << c.arguments.size() << " arguments";
        EXPECT_EQ(request.position, c.position) << c.arguments.size() << " arguments";
        EXPECT_EQ(request.positionGiven, c.positionGiven) << c.arguments.size() << " arguments";
    }
}

TEST(WindowPosition, NegativeNumbersAreArgumentsNotOptions)
{
    // A command line parser would take -5 for an option, so "--" goes directly before the first
    // negative number: 10 -7 becomes 10 -- -7. A "--" that is already there is not doubled, and
    // -x, which is no number, stays an option.
    const struct {
        std::vector<const char*> given;
        std::vector<const char*> passed;
    } cases[] = {
        {{"orrelis", "-5", "99999"}, {"orrelis", "--", "-5", "99999"}},
        {{"orrelis", "10", "-7"}, {"orrelis", "10", "--", "-7"}},
        {{"orrelis", "--", "-5", "3"}, {"orrelis", "--", "-5", "3"}},
        {{"orrelis", "--help"}, {"orrelis", "--help"}},
        {{"orrelis", "-x", "3"}, {"orrelis", "-x", "3"}},
    };
    for (const auto& c : cases) {
        wxArrayString given, passed;
        for (const char* argument : c.given)
            given.Add(argument);
        for (const char* argument : c.passed)
            passed.Add(argument);
        EXPECT_EQ(WithNegativeNumbersAsArguments(given), passed) << c.given.size();
    }
}

TEST(WindowPosition, AWindowOffEveryScreenComesWhollyOntoTheNearestOne)
{
    // The primary screen first, as the toolkit lists them, and one to its left.
    const std::vector<wxRect> screens = {wxRect(0, 0, 1920, 1080), wxRect(-1280, 0, 1280, 1024)};
    const wxSize size(500, 530);
    // The third case ends at y 1080 - 530 = 550. In the fourth the window spans x -300 to 200, 300
    // pixels on the left screen and 200 on the primary, so it moves left until its right edge
    // meets 0, at -500. The last overlaps no screen and lands at x 1920 - 500 = 1420.
    const struct {
        wxPoint wanted;
        wxPoint placed;
    } cases[] = {
        {{50, 50}, {50, 50}},            // wholly on the primary screen
        {{-900, 100}, {-900, 100}},      // wholly on the screen to the left
        {{-5, 99999}, {0, 550}},         // below every screen
        {{-300, 10}, {-500, 10}},        // across the seam: onto the screen it overlaps most
        {{5000, -4000}, {1420, 0}},      // far away: onto the first screen's nearest corner
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepOnScreens(wxRect(c.wanted, size), screens), c.placed) << c.wanted.x << "," << c.wanted.y;
}

TEST_F(ProgramTest, NegativeAndFarPositionsStartTheWindowWhollyOnTheScreen)
{
    // The test display is one 1280 x 1024 screen.
    const struct {
        // The lowest place for a window 530 high is y 1024 - 530 = 494. A "--" given by the user
        // must lead to the same position as none, and -40 moves to 0 while the valid 100 is kept.
        std::vector<std::string> arguments;
        int x, y;
    } cases[] = {{{"-5", "99999"}, 0, 494}, {{"--", "-5", "99999"}, 0, 494}, {{"-40", "100"}, 0, 100}};
    for (const auto& c : cases) {
        ProgramRun program(ORRELIS_EXECUTABLE, c.arguments, folder.Path());
        const std::string window = program.WaitForWindow();
        ASSERT_FALSE(window.empty()) << c.arguments[0];
        EXPECT_EQ(program.WindowGeometry(window), (std::vector<int>{c.x, c.y, 500, 530})) << c.arguments[0];
    }
}

TEST_F(ProgramTest, StartedInADeletedFolderTheWindowComesWithoutAMessageBox)
{
    const std::string gone = folder.Child("gone");
    ASSERT_EQ(mkdir(gone.c_str(), 0777), 0);
    ProgramRun program("/bin/sh", {"-c", "rmdir -- \"$1\" && shift && exec \"$@\"", "sh", gone, ORRELIS_EXECUTABLE},
                       folder.Path());
    const std::string window = program.WaitForWindow();
    ASSERT_FALSE(window.empty());
    // Leaves time for a message box to appear after the main window, since counting at once could
    // miss it.
    PumpEvents(300);
    // xdotool prints one window id per line, so the newlines count the windows, and the name "."
    // matches any title that is not empty. The search by process id works because the shell's exec
    // lets the program take over the shell's own process.
    const std::string shown =
        CaptureOutput({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(program.Pid()), "--name", "."});
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 1) << "visible windows:\n" << shown;
}

TEST_F(ProgramTest, F1OpensTheHelpFileWithTheDesktopsChmViewer)
{
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program starts.
    std::ofstream(folder.Path() + "/Orrelis-help.chm") << "help";
    HandlerSandbox sandbox;
    sandbox.RegisterRecorder("chmviewer", kHelpMimeType);
    // The program is a separate process, so the sandbox reaches it through the environment it is
    // started with.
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
    // Quotes, a dollar sign, a semicolon and spaces all mean something to a shell. A help path put
    // into a command without proper quoting would be split or altered, and the recorded arguments
    // would show it.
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
    ASSERT_EQ(bar->GetMenuCount(), 4u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Edit");
    EXPECT_EQ(bar->GetMenuLabel(2), "&View");
    EXPECT_EQ(bar->GetMenuLabel(3), "&Info");
    const struct {
        size_t menu;
        size_t position;
        int id;
        const char* label;
        wxItemKind kind;
    } entries[] = {{0, 0, ID_OPEN_SITE, "&Open Site...\tCtrl+O", wxITEM_NORMAL},
                   {0, 2, ID_WRITE_INTO_SITE, "&Write into Site...", wxITEM_NORMAL},
                   {0, 3, ID_GENERATE, "&Generate\tAlt+G", wxITEM_NORMAL},
                   {0, 4, ID_EXIT, "&Exit\tAlt+X", wxITEM_NORMAL},
                   {1, 0, ID_UNDO, "&Undo\tCtrl+Z", wxITEM_NORMAL},
                   {1, 1, ID_REDO, "&Redo\tCtrl+Shift+Z", wxITEM_NORMAL},
                   {2, 0, ID_PREVIEW, "&Preview\tF5", wxITEM_CHECK},
                   {3, 0, ID_HELP, "&Help\tF1", wxITEM_NORMAL},
                   {3, 1, ID_ABOUT, "&About...\tAlt+F1", wxITEM_NORMAL}};
    EXPECT_EQ(bar->GetMenu(0)->FindItemByPosition(1)->GetItemLabel(), "Open &Recent");
    EXPECT_NE(bar->GetMenu(0)->FindItemByPosition(1)->GetSubMenu(), nullptr);
    for (const auto& entry : entries) {
        wxMenu* menu = bar->GetMenu(entry.menu);
        const wxMenuItem* item = menu->FindItemByPosition(entry.position);
        EXPECT_EQ(item->GetId(), entry.id);
        EXPECT_EQ(item->GetItemLabel(), entry.label);
        EXPECT_EQ(item->GetKind(), entry.kind) << entry.label;
    }
}

TEST_F(ShellTest, HelpMenuOpensTheHelpFileAsOneArgumentWhateverTheFolderIsCalled)
{
    std::ofstream((WorkingDirectory() + "/Orrelis-help.chm").ToStdString(wxConvUTF8)) << "help";
    HandlerSandbox sandbox;
    sandbox.RegisterRecorder("chmviewer", kHelpMimeType);
    // Help is opened from this process, so its own environment must point to the sandbox before
    // the menu is used.
    sandbox.Activate();
    ChooseMenu(ID_HELP);
    const auto arguments = sandbox.WaitForArguments("chmviewer");
    ASSERT_TRUE(arguments.has_value());
    EXPECT_EQ(*arguments,
              std::vector<std::string>{(WorkingDirectory() + "/Orrelis-help.chm").ToStdString(wxConvUTF8)});
}

TEST_F(ShellTest, WithoutAChmViewerOrHelpFileHelpOpensTheInstalledGuideInTheBrowser)
{
    const wxString guide = InstalledGuidePath();
    ASSERT_FALSE(guide.empty()) << "the guide is copied beside the built program";
    EXPECT_TRUE(guide.EndsWith("/share/orrelis/guide.html"));
    // The help file needs both a viewer and the file itself. Each case takes away one of the two,
    // and either lack must lead to the guide.
    const struct {
        const char* name;
        bool chmViewer;
        bool chmFile;
    } cases[] = {{"no chm viewer, a help file", false, true}, {"a chm viewer, no help file", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string chm = (WorkingDirectory() + "/Orrelis-help.chm").ToStdString(wxConvUTF8);
        // The first case leaves a help file behind, which would spoil the second, so each pass
        // starts without one.
        std::remove(chm.c_str());
        if (c.chmFile)
            std::ofstream(chm) << "help";
        HandlerSandbox sandbox;
        if (c.chmViewer)
            sandbox.RegisterRecorder("chmviewer", kHelpMimeType);
        sandbox.RegisterRecorder("htmlviewer", "text/html");
        sandbox.Activate();
        ChooseMenu(ID_HELP);
        const auto arguments = sandbox.WaitForArguments("htmlviewer");
        ASSERT_TRUE(arguments.has_value());
        EXPECT_EQ(*arguments, std::vector<std::string>{guide.ToStdString(wxConvUTF8)});
        // Asked after the browser recorder has reported, when the choice between the two has
        // already been made.
        EXPECT_FALSE(sandbox.WasStarted("chmviewer"));
    }
}

TEST_F(ShellTest, HelpWithNothingToShowItSaysSoInTheLog)
{
    HandlerSandbox sandbox;
    // Nothing is registered, so the active sandbox offers no viewer at all, whatever the desktop
    // running the tests has installed.
    sandbox.Activate();
    ChooseMenu(ID_HELP);
    PumpEvents(100);
    EXPECT_NE(frame->GetLogBox()->GetValue().Find("no program to show the user guide"), wxNOT_FOUND)
        << frame->GetLogBox()->GetValue();
    EXPECT_TRUE(frame->IsShown());
}

TEST_F(ShellTest, AHelpViewerOrBrowserThatCannotStartIsReportedInTheLog)
{
    // Handlers whose program has gone: the desktop still names them, but nothing can start.
    std::ofstream((WorkingDirectory() + "/Orrelis-help.chm").ToStdString(wxConvUTF8)) << "help";
    const struct {
        const char* name;
        std::function<void()> launch;
        wxString logged;
    } cases[] = {
        {"help", [&] { ChooseMenu(ID_HELP); }, "no program to show the user guide"},
        {"the view link",
         [&] {
             wxMouseEvent click(wxEVT_LEFT_DOWN);
             click.SetEventObject(frame->GetViewLink());
             frame->GetViewLink()->GetEventHandler()->ProcessEvent(click);
         },
         frame->GetViewLink()->GetUrl() + ": no program to open it could be started."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HandlerSandbox sandbox;
        sandbox.RegisterRecorder("chmviewer", kHelpMimeType);
        sandbox.RegisterRecorder("htmlviewer", "text/html");
        for (const char* recorder : {"chmviewer", "htmlviewer"})
            std::remove((sandbox.Folder() + "/" + recorder + ".sh").c_str());
        sandbox.Activate();
        frame->GetLogBox()->Clear();
        c.launch();
        EXPECT_TRUE(WaitFor([&] { return frame->GetLogBox()->GetValue().Find(c.logged) != wxNOT_FOUND; }))
            << frame->GetLogBox()->GetValue();
    }
}

TEST_F(ShellTest, ExitAndTheCloseBoxDestroyTheFrame)
{
    for (bool useExitCommand : {true, false}) {
        // The id is kept because the pointer is of no use once the window is deleted; looking up
        // the id tells when that has happened.
        wxWindowID id = frame->GetId();
        if (useExitCommand)
            ChooseMenu(ID_EXIT);
        else
            frame->Close();  // what the title bar's close box sends
        EXPECT_TRUE(WaitFor([&] { return wxWindow::FindWindowById(id) == nullptr; }));
        // The next pass needs a living window, and so does whatever uses the fixture's pointer
        // after the loop.
        frame = new MainFrame(kProgramTitle, 50, 50);
        frame->Show();
    }
}

TEST_F(ShellTest, DefaultItemsRestoresTheTwentyThreeLinesWithNoneSelected)
{
    wxListBox* list = frame->GetItemList();
    // Removing one line and adding another leaves the count unchanged, so a check of the count
    // alone would pass without any restoring. The selection is set so that clearing it can be
    // seen.
    list->Delete(3);
    list->Append("Extra|extra.html");
    list->SetSelection(5);
    ClickButton(ID_DEFAULT_ITEMS);
    const wxArrayString defaults = DefaultItemLines();
    EXPECT_EQ(ListLines(), std::vector<wxString>(defaults.begin(), defaults.end()));
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
}

}  // namespace
