// File > Write into Site... in a real window on a small site of the user's own pages: what it
// writes (byte for byte what orrelis-generate --into writes for the same entries and settings),
// what the log and the result bar say, Open Recent, a second run after Open Site (also by
// keyboard), Generate into such a site, the View generated Menu link, refused pages, pages
// changed during the run, and Cancel in the progress dialog.
#include "frame_fixture.h"
#include "hyperlink/hyper_link.h"
#include "menu/item_line.h"
#include "support/command_run.h"
#include "support/dialog_testing.h"
#include "support/dir_dialog_access.h"
#include "support/file_bytes.h"
#include "support/folder_entries.h"
#include "support/info_bar_text.h"

#include <wx/button.h>
#include <wx/infobar.h>
#include <wx/progdlg.h>
#include <wx/uiaction.h>

#include <fcntl.h>
#include <gtk/gtk.h>
#include <functional>
#include <map>
#include <set>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// A page in each of three folder levels, one without markers, one with CRLF line ends and one
// whose head holds the references' markers.
const std::map<std::string, std::string> kSitePages = {
    {"index.html",
     "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Home</title>\n"
     "<!-- orrelis:head --><!-- /orrelis:head -->\n</head><body>\n"
     "<!-- orrelis:nav --><!-- /orrelis:nav -->\n<main><h1>Home</h1></main>\n</body></html>\n"},
    {"about.html",
     "<!DOCTYPE html>\r\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>About</title></head>\r\n<body>\r\n"
     "<!-- orrelis:nav -->\r\n<!-- /orrelis:nav -->\r\n<p>About us.</p>\r\n</body></html>\r\n"},
    {"docs/guide/intro.html",
     "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Intro</title></head><body>\n"
     "<!-- orrelis:nav --><!-- /orrelis:nav -->\n<p>Start here.</p>\n</body></html>\n"},
    {"docs/notes.html",
     "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Notes</title></head><body>\n"
     "<p>No menu on this page.</p>\n</body></html>\n"},
};
const char* const kMarkedPages[] = {"index.html", "about.html", "docs/guide/intro.html"};
const char* const kEntryLines[] = {"Home|index.html", "+About|about.html", "Guide|docs/guide/intro.html"};
// Every file a run may write, the shared ones included.
const char* const kSiteFiles[] = {"index.html", "about.html", "docs/guide/intro.html", "docs/notes.html",
                                  "orrelis-nav.css", "orrelis-nav.js"};
// The shared files of a site written with --assets style.
const char* const kStyleFolderFiles[] = {"style/orrelis-nav.css", "style/orrelis-nav.js"};

// A time long past, given to the fixture's files so that any rewrite shows in their times.
constexpr time_t kOldTime = 1000000000;

using FileTime = std::pair<long long, long>;  // seconds, nanoseconds; (-1, 0) for no file

FileTime ModificationTime(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return {-1, 0};
    return {status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

bool SetOldTime(const std::string& path)
{
    const timespec times[2] = {{kOldTime, 0}, {kOldTime, 0}};
    return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

// The native chooser, confirmed as the user would: with `chosen`, or with the folder it offers
// when `chosen` is empty (Enter on the chooser as it opened). Records the folder it offered.
class ExpectIntoSiteChooser : public wxExpectModalBase<wxDirDialog, ExpectIntoSiteChooser> {
public:
    ExpectIntoSiteChooser(const wxString& chosen, wxString* offered = nullptr) : m_chosen(chosen), m_offered(offered) {}

protected:
    int OnInvoked(wxDirDialog* dialog) const override
    {
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog->m_widget);
        EXPECT_EQ(gtk_file_chooser_get_action(chooser), GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER);
        // GTK settles the folder it opens in a moment after it was set.
        wxString offered;
        WaitFor([&] {
            gchar* folder = gtk_file_chooser_get_current_folder(chooser);
            if (folder)
                offered = wxString::FromUTF8(folder);
            g_free(folder);
            return !offered.empty();
        });
        if (m_offered)
            *m_offered = offered;
        DirDialogAccess::Choose(dialog, m_chosen.empty() ? offered : m_chosen);
        return wxID_OK;
    }

private:
    wxString m_chosen;
    wxString* m_offered;
};

class WriteIntoSiteTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        site = folder.Child("site");
        reference = folder.Child("reference");
        MakeSite(site);
        MakeSite(reference);
        wxArrayString lines;
        for (const char* line : kEntryLines) {
            lines.Add(wxString::FromUTF8(line));
            menuFile += std::string(line) + "\n";
        }
        frame->GetItemList()->Set(lines);
    }

    static void MakeSite(const std::string& root)
    {
        for (const char* sub : {"", "/docs", "/docs/guide"})
            ASSERT_TRUE(wxMkdir(wxString::FromUTF8(root + sub), 0777));
        for (const auto& [path, bytes] : kSitePages) {
            ASSERT_TRUE(WriteFileBytes(root + "/" + path, bytes)) << path;
            ASSERT_TRUE(SetOldTime(root + "/" + path)) << path;
        }
    }

    // The same entries with the command line's default settings, which are the window's.
    void WriteFromCommandLine(const std::string& root, std::vector<std::string> options = {})
    {
        std::vector<std::string> command = {ORRELIS_GENERATE_EXECUTABLE, "--into", root};
        command.insert(command.end(), options.begin(), options.end());
        command.push_back("-");
        const CommandResult result = RunCommand(command, menuFile);
        ASSERT_EQ(result.exitStatus, 0) << result.errors;
    }

    void WriteIntoSiteInWindow(const std::string& chosen)
    {
        wxTEST_DIALOG(ChooseMenu(ID_WRITE_INTO_SITE), ExpectIntoSiteChooser(wxString::FromUTF8(chosen)));
    }

    // Writes into the site and calls `act` with the first page written as soon as its result
    // line reaches the log, which is before the run turns to the next page. The page, or empty
    // when none was written.
    std::string WriteIntoSiteActingAfterTheFirstPage(const std::function<void(const std::string& page)>& act)
    {
        std::string firstPage;
        const auto watch = [&](wxCommandEvent& event) {
            event.Skip();
            if (!firstPage.empty())
                return;
            for (const char* page : kMarkedPages)
                if (LogHolds(site + "/" + page + " has been generated."))
                    firstPage = page;
            if (!firstPage.empty())
                act(firstPage);
        };
        wxTextCtrl* log = frame->GetLogBox();
        log->Bind(wxEVT_TEXT, watch);
        WriteIntoSiteInWindow(site);
        log->Unbind(wxEVT_TEXT, watch);
        return firstPage;
    }

    std::map<std::string, FileTime> Times(const std::string& root) const
    {
        std::map<std::string, FileTime> times;
        for (const char* file : kSiteFiles)
            times[file] = ModificationTime(root + "/" + file);
        for (const char* file : kStyleFolderFiles)
            times[file] = ModificationTime(root + "/" + file);
        return times;
    }

    // Every file of the site that is there.
    void MakeEveryFileOld(const std::string& root)
    {
        for (const auto& [file, time] : Times(root)) {
            if (time.first >= 0) {
                ASSERT_TRUE(SetOldTime(root + "/" + file)) << file;
            }
        }
    }

    std::string LogText() const { return frame->GetLogBox()->GetValue().utf8_string(); }
    bool LogHolds(const std::string& text) const { return LogText().find(text) != std::string::npos; }
    wxString BarText() const { return ShownInfoBarText(frame->GetResultBar()); }

    TempFolder folder;
    std::string site;
    std::string reference;
    std::string menuFile;
};

TEST_F(WriteIntoSiteTest, WritesTheMarkedPagesAsTheCommandLineDoesAndSaysSoInTheLogAndTheBar)
{
    WriteFromCommandLine(reference);
    WriteIntoSiteInWindow(site);

    for (const char* file : kSiteFiles) {
        SCOPED_TRACE(file);
        const std::string written = ReadFileBytes(site + "/" + file);
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written, ReadFileBytes(reference + "/" + file));
    }
    for (const char* page : kMarkedPages) {
        EXPECT_NE(ReadFileBytes(site + "/" + page), kSitePages.at(page)) << page;
        EXPECT_TRUE(LogHolds(site + "/" + page + " has been generated.\n")) << page;
    }
    EXPECT_EQ(ModificationTime(site + "/docs/notes.html"), FileTime(kOldTime, 0));
    EXPECT_TRUE(LogHolds(site + ": 3 pages written, 0 unchanged, 1 without markers.\n")) << LogText();
    // The window's Page Style is Classic from the start; the pages still take the modern menu.
    EXPECT_TRUE(LogHolds(site + ": the pages take the modern menu")) << LogText();
    EXPECT_EQ(BarText(), wxString::FromUTF8("Menu written into " + site + ": 3 pages written, 0 unchanged."));
    EXPECT_EQ(ShownInfoBarType(frame->GetResultBar()), GTK_MESSAGE_INFO);

    EXPECT_FALSE(frame->HasUngeneratedChanges());
    ASSERT_EQ(frame->GetRecentSites().Count(), 1u);
    EXPECT_EQ(frame->GetRecentSites().Get(0), wxString::FromUTF8(site));
    EXPECT_EQ(frame->GetViewLink()->GetUrl(), wxString::FromUTF8("file://" + site + "/index.html"));
}

TEST_F(WriteIntoSiteTest, OpenSiteMakesItTheSiteOfferedAWriteAgainChangesNoFileAndGenerateIsRefused)
{
    WriteFromCommandLine(site, {"--assets", "style"});
    MakeEveryFileOld(site);
    const std::map<std::string, FileTime> before = Times(site);
    const std::string home = ReadFileBytes(site + "/index.html");
    const std::set<std::string> entries = EntriesOf(site);
    ASSERT_EQ(entries.count("style"), 1u);
    const wxString outputFolder = frame->GetOutputDirectoryField()->GetValue();
    frame->GetItemList()->Clear();

    wxTEST_DIALOG(ChooseMenu(ID_OPEN_SITE), ExpectIntoSiteChooser(wxString::FromUTF8(site)));
    EXPECT_EQ(frame->GetItemList()->GetCount(), std::size(kEntryLines));
    // A user's own site is a site to write into, not a folder to generate into.
    EXPECT_EQ(frame->GetOutputDirectoryField()->GetValue(), outputFolder);

    // Confirmed as it opens: a keyboard user writes again without choosing. The shared files
    // stay in the site's own folder for them.
    wxString offered;
    wxTEST_DIALOG(ChooseMenu(ID_WRITE_INTO_SITE), ExpectIntoSiteChooser("", &offered));
    EXPECT_EQ(offered, wxString::FromUTF8(site));
    EXPECT_EQ(Times(site), before);
    EXPECT_EQ(EntriesOf(site), entries);
    EXPECT_TRUE(LogHolds(site + ": 0 pages written, 3 unchanged, 1 without markers.\n")) << LogText();
    EXPECT_EQ(BarText(), wxString::FromUTF8("Menu written into " + site + ": 0 pages written, 3 unchanged."));

    frame->GetOutputDirectoryField()->SetValue(wxString::FromUTF8(site));
    ChooseMenu(ID_GENERATE);
    EXPECT_TRUE(LogHolds("Nothing has been generated: " + site + " is a site whose pages hold the menu's markers"))
        << LogText();
    EXPECT_EQ(ReadFileBytes(site + "/index.html"), home);
    EXPECT_EQ(Times(site), before);
    EXPECT_EQ(EntriesOf(site), entries);
}

TEST_F(WriteIntoSiteTest, AfterOpenSiteAltFWAndTheChooserAsItOpensWriteIntoThatSite)
{
    WriteFromCommandLine(site);
    ASSERT_TRUE(frame->OpenSite(wxString::FromUTF8(site)));
    frame->Raise();
    wxUIActionSimulator keys;
    keys.MouseMove(frame->GetScreenRect().GetPosition() + wxPoint(100, 100));
    PumpEvents(100);
    bool fileMenuOpen = false;
    frame->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        event.Skip();
        fileMenuOpen = true;
    });
    wxString offered;
    wxTEST_DIALOG(
        {
            keys.Char('f', wxMOD_ALT);
            ASSERT_TRUE(WaitFor([&] { return fileMenuOpen; }));
            keys.Char('w');
            WaitFor([&] { return LogHolds(site + ": 0 pages written, 3 unchanged"); });
        },
        ExpectIntoSiteChooser("", &offered));
    EXPECT_EQ(offered, wxString::FromUTF8(site));
    EXPECT_TRUE(LogHolds(site + ": 0 pages written, 3 unchanged, 1 without markers.\n")) << LogText();
}

TEST_F(WriteIntoSiteTest, ViewGeneratedMenuOpensTheRootPageOnlyWhenItIsMarked)
{
    const std::string marked = kSitePages.at("docs/guide/intro.html");
    const std::string unmarked = kSitePages.at("docs/notes.html");
    const struct {
        const char* name;
        std::map<std::string, std::string> pages;
        const char* linkedPage;  // nullptr: the link keeps its target
    } cases[] = {
        {"index.html marked", {{"index.html", marked}, {"index.htm", marked}}, "index.html"},
        {"only index.htm, marked", {{"index.htm", marked}}, "index.htm"},
        {"index.html without markers beside a marked index.htm", {{"index.html", unmarked}, {"index.htm", marked}},
         nullptr},
        {"no root page", {{"about.html", marked}}, nullptr},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string root = folder.Child("case " + std::to_string(++number));
        ASSERT_TRUE(wxMkdir(wxString::FromUTF8(root), 0777));
        for (const auto& [page, bytes] : c.pages)
            ASSERT_TRUE(WriteFileBytes(root + "/" + page, bytes));
        const wxString before = frame->GetViewLink()->GetUrl();
        WriteIntoSiteInWindow(root);
        ASSERT_TRUE(LogHolds(root + ": 1 page written") || LogHolds(root + ": 2 pages written")) << LogText();
        EXPECT_EQ(frame->GetViewLink()->GetUrl(),
                  c.linkedPage ? wxString::FromUTF8("file://" + root + "/" + c.linkedPage) : before);
    }
}

TEST_F(WriteIntoSiteTest, RefusedPagesAreAllInTheLogAndNothingIsWritten)
{
    const std::pair<const char*, const char*> faulty[] = {
        {"about.html", "<html><body>\n<!-- orrelis:nav -->\n<p>No end marker.</p>\n</body></html>\n"},
        {"docs/guide/intro.html", "<html><body>\n<!-- /orrelis:nav --><!-- orrelis:nav -->\n</body></html>\n"},
    };
    for (const auto& [page, bytes] : faulty) {
        ASSERT_TRUE(WriteFileBytes(site + "/" + page, bytes));
        ASSERT_TRUE(SetOldTime(site + "/" + page));
    }
    const std::map<std::string, FileTime> before = Times(site);
    WriteIntoSiteInWindow(site);

    EXPECT_EQ(Times(site), before);
    EXPECT_EQ(ReadFileBytes(site + "/index.html"), kSitePages.at("index.html"));
    EXPECT_TRUE(LogHolds(site + "/about.html:2: ")) << LogText();
    EXPECT_TRUE(LogHolds(site + "/docs/guide/intro.html:2: ")) << LogText();
    EXPECT_FALSE(LogHolds("has been generated")) << LogText();
    EXPECT_EQ(BarText(), wxString::FromUTF8("2 pages refused in " + site + ", nothing written."));
    EXPECT_EQ(ShownInfoBarType(frame->GetResultBar()), GTK_MESSAGE_ERROR);
    EXPECT_TRUE(frame->HasUngeneratedChanges());
    EXPECT_EQ(frame->GetRecentSites().Count(), 0u);
}

TEST_F(WriteIntoSiteTest, AFolderWithoutMarkedPagesGetsNothingAndTheBarSaysSo)
{
    const std::string plain = folder.Child("plain");
    ASSERT_TRUE(wxMkdir(wxString::FromUTF8(plain), 0777));
    ASSERT_TRUE(WriteFileBytes(plain + "/index.html", kSitePages.at("docs/notes.html")));
    WriteIntoSiteInWindow(plain);

    EXPECT_EQ(EntriesOf(plain), std::set<std::string>{"index.html"});
    EXPECT_EQ(ReadFileBytes(plain + "/index.html"), kSitePages.at("docs/notes.html"));
    EXPECT_TRUE(LogHolds("Warning: " + plain + ": no page holds the marker")) << LogText();
    EXPECT_EQ(BarText(),
              wxString::FromUTF8("No page in " + plain + " holds the menu's markers, nothing written, 1 warning in "
                                 "the log."));
    EXPECT_EQ(frame->GetRecentSites().Count(), 0u);
    EXPECT_TRUE(frame->HasUngeneratedChanges());
}

TEST_F(WriteIntoSiteTest, CancelAfterTheFirstPageLeavesThatPageNewAndTheOthersOld)
{
    WriteFromCommandLine(reference);
    // Cancel is pressed after the first page, before the run asks the dialog whether to go on.
    bool dialogShown = false;
    const std::string firstPage = WriteIntoSiteActingAfterTheFirstPage([&](const std::string&) {
        for (wxWindow* window : wxTopLevelWindows) {
            wxProgressDialog* progress = dynamic_cast<wxProgressDialog*>(window);
            if (!progress)
                continue;
            dialogShown = progress->IsShown();
            wxWindow* cancel = progress->FindWindow(wxID_CANCEL);
            ASSERT_NE(cancel, nullptr);
            wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
            click.SetEventObject(cancel);
            cancel->GetEventHandler()->ProcessEvent(click);
        }
    });
    ASSERT_FALSE(firstPage.empty()) << LogText();
    EXPECT_TRUE(dialogShown);
    for (const char* page : kMarkedPages) {
        SCOPED_TRACE(page);
        if (page == firstPage) {
            EXPECT_EQ(ReadFileBytes(site + "/" + page), ReadFileBytes(reference + "/" + page));
        } else {
            EXPECT_EQ(ReadFileBytes(site + "/" + page), kSitePages.at(page));
            EXPECT_EQ(ModificationTime(site + "/" + page), FileTime(kOldTime, 0));
        }
    }
    EXPECT_TRUE(LogHolds(site + ": 1 page written, 0 unchanged, 1 without markers, cancelled.\n")) << LogText();
    EXPECT_EQ(BarText(),
              wxString::FromUTF8("Menu not fully written into " + site + ": 1 page written, 0 unchanged, cancelled."));
    EXPECT_EQ(ShownInfoBarType(frame->GetResultBar()), GTK_MESSAGE_WARNING);
    // A half-written site has not saved the work, and could not be opened again as it is.
    EXPECT_TRUE(frame->HasUngeneratedChanges());
    EXPECT_EQ(frame->GetRecentSites().Count(), 0u);
    EXPECT_TRUE(frame->IsEnabled());
}

TEST_F(WriteIntoSiteTest, PagesChangedWhileTheRunWroteAreLeftAndTheBarCountsThem)
{
    // Each page still to be written is edited by hand once the first one is written.
    const std::string edited = "<html><body>\n<!-- orrelis:nav --><!-- /orrelis:nav -->\n<p>Edited.</p></body></html>\n";
    const std::string firstPage = WriteIntoSiteActingAfterTheFirstPage([&](const std::string& written) {
        for (const char* page : kMarkedPages)
            if (page != written) {
                ASSERT_TRUE(WriteFileBytes(site + "/" + page, edited));
            }
    });
    ASSERT_FALSE(firstPage.empty()) << LogText();

    for (const char* page : kMarkedPages) {
        SCOPED_TRACE(page);
        if (page == firstPage)
            continue;
        EXPECT_EQ(ReadFileBytes(site + "/" + page), edited);
        EXPECT_TRUE(LogHolds(site + "/" + page + ": changed while the menu was written")) << LogText();
    }
    EXPECT_EQ(BarText(), wxString::FromUTF8("Menu not fully written into " + site +
                                            ": 1 page written, 0 unchanged, 2 files not written."));
    EXPECT_EQ(ShownInfoBarType(frame->GetResultBar()), GTK_MESSAGE_ERROR);
    EXPECT_TRUE(frame->HasUngeneratedChanges());
    EXPECT_EQ(frame->GetRecentSites().Count(), 0u);
}

}  // namespace
