// The real window and orrelis-generate write the same eight files of the classic page style for
// the same settings and entries, and report a folder that cannot be made with the same result
// lines.
#include "colour_dialog_expectation.h"
#include "frame_fixture.h"
#include "generator/base/site_files.h"
#include "support/command_run.h"
#include "support/file_bytes.h"
#include "support/text_lines.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>

namespace {

// Drives the main window and the command-line program with the same settings, then compares what
// the two leave behind. The helpers set colours through the real dialogs, start a run by clicking
// the Generate button, or start the executable with the menu on standard input. Both runs write
// below one temporary folder, so the tests can set file against file and result line against
// result line. Controls have to be filled in before GenerateInWindow, because its click starts the
// run.
class WindowMatchesCommandLineTest : public FrameTest {
protected:
    void ChooseColour(int buttonId, const RgbColour& colour)
    {
        SeenColourDialog seen;
        // The colour dialog is modal, so the expectation has to be in force while the click is
        // still running.
        wxTEST_DIALOG(ClickButton(buttonId), ExpectColourDialog(colour, &seen));
    }

    void GenerateInWindow(const std::string& directory)
    {
        frame->GetOutputDirectoryField()->SetValue(wxString::FromUTF8(directory));
        ClickButton(ID_GENERATE);
    }

    CommandResult GenerateFromCommandLine(std::vector<std::string> arguments, const std::string& menu)
    {
        arguments.insert(arguments.begin(), ORRELIS_GENERATE_EXECUTABLE);
        // The "-" makes the program read the menu from standard input. The working folder is
        // output, so a relative "-o command" lands beside the window's folder.
        arguments.push_back("-");
        return RunCommand(arguments, menu, output.Path());
    }

    TempFolder output;
};

TEST_F(WindowMatchesCommandLineTest, VerticalNarrowTranslucentNoDummyTextChosenColoursAndWideCharacters)
{
    // The literal is broken before "ber" because a hex escape takes in every hex digit that
    // follows, and b and e are hex digits.
    const char* const lines[] = {"Start|index.html", "+\xE2\x82\xAC" "uro \xC3\xBC" "ber|euro.html",
                                 "++\xE6\x97\xA5\xE6\x9C\xAC|japan.html", "Ende|end.html"};
    wxArrayString itemLines;
    std::string menu;
    for (const char* line : lines) {
        itemLines.Add(wxString::FromUTF8(line));
        menu += std::string(line) + "\n";
    }
    frame->GetItemList()->Set(itemLines);
    frame->GetMenuAlignmentBox()->SetSelection(static_cast<int>(MenuAlignment::Vertical));
    frame->GetItemWidthField()->SetValue(200);
    frame->GetTransparencyField()->SetValue(35);
    frame->GetDummyTextBox()->SetValue(false);
    ChooseColour(ID_MENU_COLOUR, RgbColour{0x12, 0x34, 0x56});
    ChooseColour(ID_HOVER_COLOUR, RgbColour{0xFE, 0xDC, 0xBA});
    ChooseColour(ID_BORDER_COLOUR, RgbColour{0x00, 0x80, 0xFF});
    GenerateInWindow(output.Child("window"));

    const CommandResult result = GenerateFromCommandLine(
        {"-o", "command", "--layout", "vertical", "--item-width", "200", "--transparency", "35",
         "--no-dummy-text", "--menu-colour", "#123456", "--hover-colour", "#fedcba", "--border-colour", "#0080ff"},
        menu);
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    for (const char* file : site_files::kRunOrder) {
        SCOPED_TRACE(file);
        const std::string written = ReadFileBytes(output.Child(std::string("window/") + file));
        // Two empty strings would compare equal, so the window's file must hold bytes before the
        // comparison proves anything.
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written, ReadFileBytes(output.Child(std::string("command/") + file)));
    }
}

TEST_F(WindowMatchesCommandLineTest, AFolderThatCannotBeMadeGivesTheSameResultLines)
{
    // The parent folder "missing" does not exist either, which is what makes creating "site" fail.
    const std::string directory = output.Child("missing/site");
    GenerateInWindow(directory);
    std::string windowLines;
    // The comparison below is with standard output alone, so the log's error messages are left out
    // here.
    for (const std::string& line : SplitLines(frame->GetLogBox()->GetValue().ToStdString(wxConvUTF8)))
        if (line.find("Error: ") == std::string::npos)
            windowLines += line + "\n";

    const CommandResult result = GenerateFromCommandLine({"-o", directory}, "Home|index.html\n");
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_FALSE(windowLines.empty());
    EXPECT_EQ(result.output, windowLines);
}

}  // namespace
