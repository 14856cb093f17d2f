// A real generation run in a real main window: the files, their order, the result lines, the
// link, and the failure paths.
#include "frame_fixture.h"
#include "support/file_bytes.h"
#include "generator/page/page_builder.h"
#include "generator/base/site_files.h"
#include "generator/scripts/script_texts.h"
#include "generator/style_sheet/style_sheet_builder.h"
#include "hyperlink/hyper_link.h"
#include "menu/item_line.h"
#include "support/dialog_testing.h"
#include "support/dir_dialog_access.h"

#include <wx/dirdlg.h>

#include <sstream>
#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include <fstream>
#include <gtk/gtk.h>
#include <sstream>
#include <unistd.h>
#include "support/result_lines.h"

namespace {

using site_files::kRunOrder;

class GenerateTest : public FrameTest {
protected:
    void SetOutputDirectory(const std::string& directory)
    {
        frame->GetOutputDirectoryField()->SetValue(wxString::FromUTF8(directory));
    }

    std::string LogText() const { return frame->GetLogBox()->GetValue().ToStdString(wxConvUTF8); }
    // The log's result lines, without the warnings of the check before each run.
    std::string ResultLinesOfLog() const
    {
        std::string lines;
        std::istringstream log(LogText());
        for (std::string line; std::getline(log, line);)
            if (line.find(": Warning: ") == std::string::npos)
                lines += line + "\n";
        return lines;
    }

    // The eight result lines of a complete run of the classic page style into `directory` (as
    // typed).
    static std::string SuccessLines(const std::string& directory)
    {
        return ::SuccessLines(directory, kRunOrder);
    }

    TempFolder output;
};

TEST_F(GenerateTest, WritesTheEightFilesIntoANewFolderAndLogsThemInOrder)
{
    const std::string directory = output.Child("new site");
    SetOutputDirectory(directory);
    ClickButton(ID_GENERATE);

    EXPECT_EQ(LogText(), SuccessLines(directory));
    const StyleSettings settings = frame->GatherStyleSettings();
    EXPECT_EQ(ReadFileBytes(directory + "/browserdetect.js"), BrowserDetectScriptText());
    EXPECT_EQ(ReadFileBytes(directory + "/dynMenu.js"), MenuScriptText());
    EXPECT_EQ(ReadFileBytes(directory + "/index.html"), BuildIndexPage(ViewItemLines(DefaultItemLines()), settings));
    EXPECT_EQ(ReadFileBytes(directory + "/menu.css"), BuildStyleSheet(settings));
    for (const char* image : {"link_bg.jpg", "link_bg.png", "hover_bg.jpg", "hover_bg.png"}) {
        wxImage loaded(wxString::FromUTF8(directory + "/" + image));
        ASSERT_TRUE(loaded.IsOk()) << image;
        EXPECT_EQ(loaded.GetSize(), wxSize(1, 1)) << image;
    }
    EXPECT_EQ(frame->GetViewLink()->GetUrl(), wxString::FromUTF8("file://" + directory + "/index.html"));
}

TEST_F(GenerateTest, TheMenuEntryRunsTheSameGeneration)
{
    SetOutputDirectory(output.Path());
    ChooseMenu(ID_GENERATE);
    EXPECT_EQ(LogText(), SuccessLines(output.Path()));
}

TEST_F(GenerateTest, TwiceIntoTheSameFolderOverwritesAndLogsASecondSet)
{
    SetOutputDirectory(output.Path());
    {
        std::ofstream stale(output.Child("index.html"));
        stale << std::string(100000, 'x');
    }
    ClickButton(ID_GENERATE);
    frame->GetItemList()->Delete(0);
    ClickButton(ID_GENERATE);
    // The list now starts below the top level, which the check before the run warns of.
    EXPECT_EQ(ResultLinesOfLog(), SuccessLines(output.Path()) + SuccessLines(output.Path()));
    EXPECT_NE(LogText().find("Warning: item 1 (+News|news.html): the first entry stands at depth 1"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(output.Child("index.html")),
              BuildIndexPage(ViewItemLines(frame->GatherItemLines()), frame->GatherStyleSettings()));
}

TEST_F(GenerateTest, ATrailingSeparatorDoublesTheSeparatorInPathsAndLines)
{
    const std::string typed = output.Path() + "/";
    SetOutputDirectory(typed);
    ClickButton(ID_GENERATE);
    EXPECT_EQ(LogText(), SuccessLines(typed));
    EXPECT_EQ(frame->GetViewLink()->GetUrl(), wxString::FromUTF8("file://" + typed + "/index.html"));
    EXPECT_TRUE(wxFileExists(wxString::FromUTF8(output.Child("menu.css"))));
}

TEST_F(GenerateTest, AFolderWithAMissingParentLogsTheErrorsAndStillRetargetsTheLink)
{
    const std::string directory = output.Child("missing/site");
    SetOutputDirectory(directory);
    ClickButton(ID_GENERATE);

    const std::string log = LogText();
    EXPECT_NE(log.find("Directory '" + directory + "' couldn't be created"), std::string::npos) << log;
    // Every file that could not be created says so, the style sheet in its own words.
    for (const char* file : kRunOrder) {
        const std::string path = directory + "/" + file;
        EXPECT_NE(log.find("can't create file '" + path + "'"), std::string::npos) << file;
        EXPECT_NE(log.find(ResultLine(directory, file, false) + "\n"), std::string::npos) << file;
    }
    EXPECT_EQ(log.find("has been generated"), std::string::npos);
    EXPECT_EQ(frame->GetViewLink()->GetUrl(), wxString::FromUTF8("file://" + directory + "/index.html"));
    EXPECT_FALSE(wxDirExists(wxString::FromUTF8(directory)));
}

TEST_F(GenerateTest, AFileInPlaceOfTheFolderIsNotTakenForIt)
{
    const std::string path = output.Child("plain-file");
    std::ofstream(path) << "not a folder";
    SetOutputDirectory(path);
    ClickButton(ID_GENERATE);
    const std::string log = LogText();
    EXPECT_NE(log.find("Directory '" + path + "' couldn't be created"), std::string::npos) << log;
    EXPECT_EQ(log.find("has been generated"), std::string::npos) << log;
    EXPECT_EQ(ReadFileBytes(path), "not a folder");
}

TEST_F(GenerateTest, TitlesBeyondLatin1AreWrittenAsCharacterReferences)
{
    SetOutputDirectory(output.Path());
    wxListBox* list = frame->GetItemList();
    list->Clear();
    list->Append(wxString::FromUTF8("Caf\xC3\xA9 \xE2\x82\xAC|cafe.html"));
    ClickButton(ID_GENERATE);
    const std::string page = ReadFileBytes(output.Child("index.html"));
    EXPECT_NE(page.find("<a href=\"cafe.html\">Caf\xE9 &#8364;</a>"), std::string::npos) << page;
    EXPECT_NE(page.find("charset=iso-8859-1"), std::string::npos);
}

// What the GTK spin button's text field shows.
std::string ShownText(wxSpinCtrl* spin)
{
    return gtk_entry_get_text(GTK_ENTRY(spin->GetHandle()));
}

// Text typed into a spin control is taken by GTK only when the focus leaves the field or Enter
// is pressed. Typed and followed at once by Alt+G, it must still be shown as the value that the
// run writes, kept within the field's range.
TEST_F(GenerateTest, TypedSpinTextIsShownAsTheValueTheRunWrites)
{
    SetOutputDirectory(output.Path());
    const struct {
        const char* name;
        wxSpinCtrl* (MainFrame::*field)() const;
        int StyleSettings::*setting;
        int start;  // the value before typing
        const char* typed;
        int used;
    } cases[] = {
        {"item width above its range", &MainFrame::GetItemWidthField, &StyleSettings::itemWidth, 120, "1000", 999},
        {"item width above its range, at its top already", &MainFrame::GetItemWidthField, &StyleSettings::itemWidth,
         999, "1000", 999},
        {"transparency below its range", &MainFrame::GetTransparencyField, &StyleSettings::transparency, 90, "-5", 0},
        {"font size within its range", &MainFrame::GetFontSizeField, &StyleSettings::fontSize, 12, "20", 20},
        {"font size below its range", &MainFrame::GetFontSizeField, &StyleSettings::fontSize, 12, "3", 8},
    };
    frame->Raise();
    wxUIActionSimulator simulator;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StyleSettings defaults;
        frame->GetItemWidthField()->SetValue(defaults.itemWidth);
        frame->GetTransparencyField()->SetValue(defaults.transparency);
        frame->GetFontSizeField()->SetValue(defaults.fontSize);
        frame->GetLogBox()->Clear();
        wxSpinCtrl* spin = (frame->*c.field)();
        spin->SetValue(c.start);

        // Click into the field's text, select it all and type over it.
        simulator.MouseMove(spin->GetScreenPosition() + wxPoint(10, spin->GetSize().y / 2));
        simulator.MouseClick();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == spin; }));
        simulator.Char('a', wxMOD_CONTROL);
        simulator.Text(c.typed);
        ASSERT_TRUE(WaitFor([&] { return ShownText(spin) == c.typed; })) << ShownText(spin);
        simulator.Char('g', wxMOD_ALT);
        // A value in range may still draw a warning (a transparency of 0, a font of 8 px).
        ASSERT_TRUE(WaitFor([&] { return ResultLinesOfLog() == SuccessLines(output.Path()); })) << LogText();

        EXPECT_EQ(ShownText(spin), std::to_string(c.used));
        EXPECT_EQ(spin->GetValue(), c.used);
        StyleSettings expected;
        expected.*c.setting = c.used;
        EXPECT_EQ(ReadFileBytes(output.Child("menu.css")), BuildStyleSheet(expected));
    }
}

class ExpectDirectoryChooser : public wxExpectModalBase<wxDirDialog, ExpectDirectoryChooser> {
public:
    ExpectDirectoryChooser(const wxString& chosen, wxString* chooserAction, long* style)
        : m_chosen(chosen), m_action(chooserAction), m_style(style)
    {
    }

protected:
    int OnInvoked(wxDirDialog* dialog) const override
    {
        // The native chooser keeps the folder it starts in inside the GTK widget.
        *m_action = wxString::FromUTF8(
            gtk_file_chooser_get_action(GTK_FILE_CHOOSER(dialog->m_widget)) == GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                ? "select-folder" : "other");
        *m_style = dialog->GetWindowStyleFlag();
        EXPECT_TRUE(dialog->GetMessage().empty());
        if (m_chosen.empty())
            return wxID_CANCEL;
        DirDialogAccess::Choose(dialog, m_chosen);
        return wxID_OK;
    }

private:
    wxString m_chosen;
    wxString* m_action;
    long* m_style;
};

TEST_F(GenerateTest, TheDirectoryChooserReplacesTheFieldOnlyWhenConfirmed)
{
    // The native chooser can only start in a folder that exists.
    const wxString start = wxString::FromUTF8(output.Child("start here"));
    wxMkdir(start);
    SetOutputDirectory(start.ToStdString(wxConvUTF8));
    const wxString chosen = wxString::FromUTF8(output.Child("chosen"));
    wxString chooserAction;
    long style = 0;
    wxTEST_DIALOG(ClickButton(ID_CHOOSE_OUTPUT_DIR), ExpectDirectoryChooser("", &chooserAction, &style));
    EXPECT_EQ(frame->GetOutputDirectoryField()->GetValue(), start);
    EXPECT_EQ(chooserAction, "select-folder");
    EXPECT_TRUE(style & wxRESIZE_BORDER);

    wxTEST_DIALOG(ClickButton(ID_CHOOSE_OUTPUT_DIR), ExpectDirectoryChooser(chosen, &chooserAction, &style));
    EXPECT_EQ(frame->GetOutputDirectoryField()->GetValue(), chosen);
}

}  // namespace
