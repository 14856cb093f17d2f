// The result bar above the sections: hidden until the first run, then saying where the site
// went or how many files were not written, and how many warnings the run gave.
#include "colour_dialog_expectation.h"
#include "frame_fixture.h"
#include "support/dialog_testing.h"
#include "support/info_bar_text.h"
#include "support/screen_pixels.h"
#include "treemulti/tree_multi_ctrl.h"

#include <wx/filename.h>
#include <wx/infobar.h>

#include <fstream>
#include <functional>
#include <gtk/gtk.h>

namespace {

class ResultBarTest : public FrameTest {
protected:
    wxInfoBar* Bar() const { return frame->GetResultBar(); }

    // The bar's text as GTK shows it: the label in the native bar's content area.
    wxString ShownText() const { return ShownInfoBarText(Bar()); }

    // The label that shows the bar's text, as GTK places it on the screen.
    wxRect ShownTextOnScreen() const
    {
        GtkWidget* content = gtk_info_bar_get_content_area(GTK_INFO_BAR(Bar()->GetHandle()));
        wxRect onScreen;
        GList* children = gtk_container_get_children(GTK_CONTAINER(content));
        for (GList* child = children; child; child = child->next) {
            GtkWidget* label = GTK_WIDGET(child->data);
            if (!GTK_IS_LABEL(label) || !gtk_widget_get_mapped(label))
                continue;
            int x = 0;
            int y = 0;
            gdk_window_get_origin(gtk_widget_get_window(label), &x, &y);
            GtkAllocation allocation;
            gtk_widget_get_allocation(label, &allocation);
            onScreen = wxRect(x + allocation.x, y + allocation.y, allocation.width, allocation.height);
        }
        g_list_free(children);
        return onScreen;
    }

    size_t WarningLinesInLog() const
    {
        const wxString log = frame->GetLogBox()->GetValue();
        size_t count = 0;
        for (size_t at = log.find("Warning: "); at != wxString::npos; at = log.find("Warning: ", at + 1))
            ++count;
        return count;
    }

    void Generate(const wxString& folder)
    {
        frame->GetOutputDirectoryField()->ChangeValue(folder);
        ChooseMenu(ID_GENERATE);
    }
};

TEST_F(ResultBarTest, HiddenUntilTheFirstRunTheSectionsFillTheWindowAsBefore)
{
    EXPECT_FALSE(Bar()->IsShown());
    EXPECT_EQ(frame->GetSectionTree()->GetRect(), wxRect(wxPoint(0, 0), frame->GetClientSize()));

    TempFolder site;
    Generate(site.WxPath());
    ASSERT_TRUE(WaitFor([&] { return Bar()->IsShownOnScreen(); }));
    // Shown, it stands above the sections inside the window, which are moved down to make room.
    ASSERT_TRUE(WaitFor([&] { return frame->GetSectionTree()->GetPosition().y >= Bar()->GetSize().y; }));
    EXPECT_TRUE(wxRect(wxPoint(0, 0), frame->GetClientSize()).Contains(Bar()->GetRect()));
    EXPECT_GT(Bar()->GetSize().y, 0);
    EXPECT_EQ(frame->GetSectionTree()->GetRect().GetBottom(), frame->GetClientSize().y - 1);
}

TEST_F(ResultBarTest, ItsTextStandsReadableInTheWindowsPixelsAfterGenerate)
{
    WaitUntilPlaced(frame);
    TempFolder site;
    Generate(site.WxPath());
    ASSERT_TRUE(WaitFor([&] { return Bar()->IsShownOnScreen() && !ShownTextOnScreen().IsEmpty(); }));
    // The bar slides in: its place is read once it stands still.
    wxRect text;
    ASSERT_TRUE(WaitFor([&] {
        const wxRect before = ShownTextOnScreen();
        PumpEvents(150);
        text = ShownTextOnScreen();
        return text == before;
    }));
    const wxRect client(frame->ClientToScreen(wxPoint(0, 0)), frame->GetClientSize());
    EXPECT_TRUE(client.Contains(text)) << "the text at " << text.x << "," << text.y << " " << text.width << "x"
                                       << text.height << " lies outside the window";
    EXPECT_GT(text.width, 100);
    // Text is drawn there, in a colour that stands out from the bar's background.
    bool readable = false;
    double contrast = 1.0;
    WaitFor([&] {
        contrast = TextContrast(Screenshot(text));
        readable = contrast >= 4.5;
        return readable;
    });
    EXPECT_TRUE(readable) << "contrast " << contrast;
}

TEST_F(ResultBarTest, SaysWhereTheSiteWentOrHowManyFilesWereNotWrittenAndCountsTheWarnings)
{
    TempFolder output;
    // A folder below a regular file can never be made, not even by root.
    const std::string blocker = output.Child("a file");
    std::ofstream(blocker) << "not a folder";
    const struct {
        const char* name;
        std::function<void()> prepare;
        wxString folder;
        const char* expected;  // with FOLDER for the folder and WARNINGS for their count
        bool warned;
    } cases[] = {
        {"every file written", [] {}, wxString::FromUTF8(output.Child("plain")), "Site written to FOLDER.", false},
        {"written with contrast warnings",
         [&] {
             SeenColourDialog seen;
             wxTEST_DIALOG(ClickButton(ID_FONT_COLOUR), ExpectColourDialog(RgbColour{0x99, 0x99, 0x99}, &seen));
         },
         wxString::FromUTF8(output.Child("grey")), "Site written to FOLDER, WARNINGS in the log.", true},
        {"no file written, an entry warned of",
         [&] { frame->GetItemList()->Append("+++Jump|jump.html"); },
         wxString::FromUTF8(blocker + "/site"), "8 files of 8 not written to FOLDER, WARNINGS in the log.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        frame->GetLogBox()->Clear();
        Generate(c.folder);
        ASSERT_TRUE(WaitFor([&] { return Bar()->IsShownOnScreen(); }));
        // The count is the run's own; the log shows the same number of warning lines.
        const size_t logged = WarningLinesInLog();
        EXPECT_EQ(logged > 0, c.warned) << frame->GetLogBox()->GetValue();
        wxString expected = c.expected;
        expected.Replace("FOLDER", c.folder);
        expected.Replace("WARNINGS", wxString::Format("%zu warning%s", logged, logged == 1 ? "" : "s"));
        EXPECT_EQ(ShownText(), expected);
    }
}

TEST_F(ResultBarTest, AfterOpenSiteItNamesTheFolderAndARefusedSiteLeavesItAsItWas)
{
    TempFolder sites;
    const wxString written = wxString::FromUTF8(sites.Child("written"));
    Generate(written);
    ASSERT_TRUE(WaitFor([&] { return ShownText() == "Site written to " + written + "."; }));

    const wxString notASite = wxString::FromUTF8(sites.Child("empty"));
    ASSERT_TRUE(wxFileName::Mkdir(notASite));
    bool opened = true;
    wxTEST_DIALOG(opened = frame->OpenSite(notASite), ExpectMessage(notASite, wxID_OK));
    EXPECT_FALSE(opened);
    EXPECT_EQ(ShownText(), "Site written to " + written + ".");

    Bar()->Dismiss();
    ASSERT_TRUE(WaitFor([&] { return !Bar()->IsShown(); }));
    ASSERT_TRUE(frame->OpenSite(written));
    ASSERT_TRUE(WaitFor([&] { return Bar()->IsShownOnScreen(); }));
    EXPECT_EQ(ShownText(), "Site opened from " + written + ".");
}

}  // namespace
