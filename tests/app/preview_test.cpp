// The Preview window: View > Preview shows the page the next Generate would write in the web
// view, served from memory, and it follows colour, entry and page style changes, undo
// included; quick changes are drawn once; a click on a menu link selects the entry; the width
// presets; its place kept between runs; and the message with "View in browser" when the web
// view is missing or its web process ends. The redraw timer is driven by the tests, and every
// wait is a hang guard only.
#include "frame_fixture.h"
#include "colour_dialog_expectation.h"
#include "app/preview_frame.h"
#include "generator/site/site_in_memory.h"
#include "menu/item_line.h"
#include "support/dialog_testing.h"
#include "support/file_bytes.h"
#include "support/handler_sandbox.h"
#include "support/screen_pixels.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/types.h>
#include <dirent.h>
#include <unistd.h>

namespace {

// Loading a page in WebKit's own processes takes seconds on a loaded machine.
const int kPageTimeoutMs = 30000;

// WebKit under Xvfb in a container: no GL compositing, and no sandbox (the container has no
// user namespaces for it). Set before the first web process starts, for the tests only.
void PrepareWebKitForTests()
{
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0);
    setenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1", 0);
}

class PreviewTest : public FrameTest {
protected:
    void SetUp() override
    {
#ifdef ORRELIS_SANITIZED_BUILD
        GTEST_SKIP() << "the sanitizer runs never show the preview";
#endif
        PrepareWebKitForTests();
        FrameTest::SetUp();
    }

    // View > Preview, then the first page drawn.
    void ShowPreview()
    {
        ASSERT_EQ(frame->GetPreview(), nullptr) << "the preview starts hidden and unmade";
        ChooseMenu(ID_PREVIEW);
        preview = frame->GetPreview();
        ASSERT_NE(preview, nullptr);
        ASSERT_TRUE(preview->IsShown());
        ASSERT_FALSE(preview->HasFailed()) << preview->GetFailureText()->GetLabel().ToStdString();
        ASSERT_TRUE(WaitFor([this] { return preview->IsShownOnScreen(); }));
        DrawNow();
    }

    // Runs the redraw timer out now, as its time would, and waits for the page.
    void DrawNow()
    {
        wxTimer& timer = preview->GetRedrawTimer();
        if (timer.IsRunning()) {
            timer.Stop();
            timer.Notify();
        }
        ASSERT_TRUE(WaitFor([this] { return preview->LoadedCount() == preview->RedrawCount(); }, kPageTimeoutMs))
            << "the page " << preview->PageAddress().ToStdString() << " did not load";
    }

    std::string Script(const wxString& javascript)
    {
        wxString result;
        EXPECT_TRUE(preview->GetWebView()->RunScript(javascript, &result)) << javascript.ToStdString();
        return result.ToStdString();
    }

    // The texts of the page's menu links, one a line.
    std::string PreviewLinkTitles()
    {
        return Script("Array.prototype.map.call(document.querySelectorAll('#menu a, #orrelis-menu a'), "
                      "function (a) { return a.textContent; }).join('\\n')");
    }

    std::string ListTitles() const
    {
        std::string titles;
        for (const wxString& line : ListLines())
            titles += (titles.empty() ? "" : "\n") + ParseItemLine(line).title.utf8_string();
        return titles;
    }

    void ChooseMenuColour(const RgbColour& colour)
    {
        SeenColourDialog seen;
        wxTEST_DIALOG(ClickButton(ID_MENU_COLOUR), ExpectColourDialog(colour, &seen));
    }

    void ChoosePageStyle(int selection)
    {
        frame->GetPageStyleChoice()->SetSelection(selection);
        wxCommandEvent event(wxEVT_CHOICE, frame->GetPageStyleChoice()->GetId());
        event.SetEventObject(frame->GetPageStyleChoice());
        event.SetInt(selection);
        frame->GetPageStyleChoice()->GetEventHandler()->ProcessEvent(event);
        PumpEvents(20);
    }

    PreviewFrame* preview = nullptr;
};

TEST_F(PreviewTest, ViewMenuShowsThePreviewBesideTheWindowAndItsCloseBoxOnlyHidesIt)
{
    wxMenuBar* menuBar = frame->GetMenuBar();
    ASSERT_EQ(menuBar->FindMenu("View"), 2) << "View stands between Edit and Info";
    EXPECT_EQ(menuBar->GetMenuLabelText(3), "Info");
    EXPECT_FALSE(menuBar->IsChecked(ID_PREVIEW));
    EXPECT_EQ(menuBar->FindItem(ID_PREVIEW)->GetItemLabel(), "&Preview\tF5");

    ShowPreview();
    EXPECT_TRUE(menuBar->IsChecked(ID_PREVIEW));
    EXPECT_EQ(preview->GetTitle(), "Preview");
    EXPECT_FALSE(preview->GetRect().Intersects(frame->GetRect())) << "beside the main window, not over it";
    // The page, its style sheet and its script all came from memory.
    EXPECT_EQ(PreviewLinkTitles(), ListTitles());
    EXPECT_EQ(Script("typeof initMenu"), "function") << "dynMenu.js was served";
    EXPECT_EQ(Script("document.styleSheets[0].cssRules.length > 0 ? 'rules' : 'none'"), "rules");

    preview->Close();
    PumpEvents(20);
    EXPECT_EQ(frame->GetPreview(), preview) << "the close box hides, it does not destroy";
    EXPECT_FALSE(preview->IsShown());
    EXPECT_FALSE(menuBar->IsChecked(ID_PREVIEW));
    ChooseMenu(ID_PREVIEW);
    EXPECT_TRUE(preview->IsShown());
    EXPECT_TRUE(menuBar->IsChecked(ID_PREVIEW));
}

TEST_F(PreviewTest, MenuColourChosenInTheDialogReachesThePreviewsLinksAndScreen)
{
    ChoosePageStyle(1);  // the modern page paints its links with the menu colour itself
    ShowPreview();
    const RgbColour chosen{200, 0, 0};
    ChooseMenuColour(chosen);
    DrawNow();
    const std::string background = Script("getComputedStyle(document.querySelector('#menu a, #orrelis-menu a')).backgroundColor");
    EXPECT_NE(background.find("200, 0, 0"), std::string::npos) << background;

    // And the screen shows it: a spot inside the first link, beside its text.
    const std::string box = Script("var r = document.querySelector('#menu a, #orrelis-menu a').getBoundingClientRect();"
                                   "Math.round(r.left + 3) + ',' + Math.round(r.top + r.height / 2)");
    long x = 0, y = 0;
    ASSERT_TRUE(wxString(box).BeforeFirst(',').ToLong(&x) && wxString(box).AfterFirst(',').ToLong(&y)) << box;
    const wxPoint onScreen = preview->GetWebView()->ClientToScreen(wxPoint(x, y));
    ASSERT_TRUE(WaitFor([&] {
        const wxImage shot = Screenshot(wxRect(onScreen, wxSize(1, 1)));
        return shot.GetRed(0, 0) > 150 && shot.GetGreen(0, 0) < 80 && shot.GetBlue(0, 0) < 80;
    }, kPageTimeoutMs)) << "the screen at " << onScreen.x << "," << onScreen.y << " never turned red";
}

TEST_F(PreviewTest, AddedMovedAndUndoneEntriesFollowInThePreview)
{
    ShowPreview();
    const std::string start = ListTitles();
    const struct {
        const char* step;
        std::function<void()> change;
    } steps[] = {
        {"add", [&] {
             frame->GetItemList()->SetSelection(0);
             wxTEST_DIALOG(ClickButton(ID_ADD_ITEM), ExpectTextEntry::Type("Previewed"),
                           ExpectTextEntry::Type("previewed.html"));
         }},
        {"move up", [&] { ChooseMenu(ID_MOVE_UP); }},
        {"undo the move", [&] { ChooseMenu(ID_UNDO); }},
        {"undo the addition", [&] { ChooseMenu(ID_UNDO); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        const std::string before = ListTitles();
        step.change();
        ASSERT_NE(ListTitles(), before) << "the step changed nothing in the list";
        DrawNow();
        EXPECT_EQ(PreviewLinkTitles(), ListTitles());
    }
    EXPECT_EQ(PreviewLinkTitles(), start);
}

TEST_F(PreviewTest, ThreeQuickChangesAreDrawnOnce)
{
    ShowPreview();
    const int redraws = preview->RedrawCount();
    ChoosePageStyle(1);
    for (const RgbColour colour : {RgbColour{10, 20, 30}, RgbColour{40, 50, 60}, RgbColour{70, 80, 90}})
        ChooseMenuColour(colour);
    EXPECT_EQ(preview->RedrawCount(), redraws) << "nothing is drawn before the timer runs out";
    EXPECT_TRUE(preview->GetRedrawTimer().IsRunning());
    DrawNow();
    EXPECT_EQ(preview->RedrawCount(), redraws + 1);
    EXPECT_NE(Script("getComputedStyle(document.querySelector('#menu a, #orrelis-menu a')).backgroundColor").find("70, 80, 90"),
              std::string::npos);
}

TEST_F(PreviewTest, ClickOnAMenuLinkSelectsItsEntryAndStaysOnThePage)
{
    ShowPreview();
    // "Company", the second top-level entry: a link that is always shown on the classic page.
    const int entry = 8;
    ASSERT_EQ(ParseItemLine(ListLines()[entry]).title, "Company");
    frame->GetItemList()->SetSelection(0);
    const std::string box = Script("var r = document.querySelectorAll('#menu a, #orrelis-menu a')[8].getBoundingClientRect();"
                                   "Math.round(r.left + r.width / 2) + ',' + Math.round(r.top + r.height / 2)");
    long x = 0, y = 0;
    ASSERT_TRUE(wxString(box).BeforeFirst(',').ToLong(&x) && wxString(box).AfterFirst(',').ToLong(&y)) << box;
    const std::string address = Script("location.href");

    wxUIActionSimulator mouse;
    preview->Raise();
    mouse.MouseMove(preview->GetWebView()->ClientToScreen(wxPoint(x, y)));
    PumpEvents(100);
    mouse.MouseClick();
    EXPECT_TRUE(WaitFor([&] { return frame->GetItemList()->GetSelection() == entry; }, kPageTimeoutMs))
        << "selection is " << frame->GetItemList()->GetSelection();
    PumpEvents(200);
    EXPECT_EQ(Script("location.href"), address) << "the link was followed";
    EXPECT_EQ(wxString(address), preview->PageAddress());
}

// The page leaves out an entry it cannot place: a link's place among the page's links is not
// its entry's place in the list, and the click still selects its own entry.
TEST_F(PreviewTest, ClickOnALinkAfterALeftOutEntrySelectsItsOwnEntry)
{
    wxListBox* list = frame->GetItemList();
    const wxString lines[] = {"Top|top.html", "++Lost|lost.html", "Next|next.html"};
    list->Set(3, lines);
    // The modern page, whose lists stay whole around an entry it leaves out.
    frame->GetPageStyleChoice()->SetSelection(1);
    ShowPreview();
    ASSERT_EQ(PreviewLinkTitles(), "Top\nNext");
    Script("document.querySelectorAll('#menu a, #orrelis-menu a')[1].click(); 'clicked'");
    EXPECT_TRUE(WaitFor([&] { return list->GetSelection() == 2; }, kPageTimeoutMs)) << "selection is " << list->GetSelection();
}

// The page's dark scheme is shown on request, whichever scheme the desktop prefers: the served
// style sheet holds the one chosen and no media query for the other, through later changes too.
TEST_F(PreviewTest, TheColourChoiceShowsTheLightOrTheDarkScheme)
{
    ChoosePageStyle(1);
    ShowPreview();
    ASSERT_NE(preview->GetSchemeChoice(), nullptr);
    EXPECT_EQ(preview->GetSchemeChoice()->GetStringSelection(), "Light");
    SeenColourDialog seen;
    wxTEST_DIALOG(ClickButton(ID_DARK_MENU_COLOUR), ExpectColourDialog(RgbColour{30, 42, 56}, &seen));
    DrawNow();
    const wxString linkBackground = "getComputedStyle(document.querySelector('#orrelis-menu a')).backgroundColor";
    const wxString schemeQueries =
        "Array.prototype.filter.call(document.styleSheets[0].cssRules, function (rule) {"
        " return rule.media && /prefers-color-scheme/.test(rule.media.mediaText); }).length";
    const struct {
        int selection;
        const char* name;
        const char* background;
    } schemes[] = {{1, "Dark", "30, 42, 56"}, {0, "Light", "176, 196, 222"}, {1, "Dark", "30, 42, 56"}};
    for (const auto& scheme : schemes) {
        SCOPED_TRACE(scheme.name);
        wxChoice* choice = preview->GetSchemeChoice();
        choice->SetSelection(scheme.selection);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(scheme.selection);
        choice->GetEventHandler()->ProcessEvent(event);
        DrawNow();
        EXPECT_EQ(preview->GetColourScheme(), scheme.selection == 1 ? ColourScheme::Dark : ColourScheme::Light);
        EXPECT_NE(Script(linkBackground).find(scheme.background), std::string::npos) << Script(linkBackground);
        EXPECT_EQ(Script(schemeQueries), "0");
    }
    // A change redraws the page in the scheme chosen.
    ClickButton(ID_DEFAULT_ITEMS);
    ChooseMenuColour(RgbColour{200, 0, 0});
    DrawNow();
    EXPECT_NE(Script(linkBackground).find("30, 42, 56"), std::string::npos) << Script(linkBackground);
}

TEST_F(PreviewTest, SwitchingThePageStyleSwitchesThePreview)
{
    ShowPreview();
    const struct {
        int selection;
        const char* menuHolder;
    } styles[] = {{1, "NAV"}, {0, "DIV"}};
    for (const auto& style : styles) {
        SCOPED_TRACE(style.menuHolder);
        ChoosePageStyle(style.selection);
        DrawNow();
        EXPECT_EQ(Script("(document.getElementById('orrelis-nav') || document.getElementById('navi')).tagName"), style.menuHolder);
        EXPECT_EQ(PreviewLinkTitles(), ListTitles());
    }
}

TEST_F(PreviewTest, WidthPresetsLayThePageOutAtTheirWidth)
{
    ShowPreview();
    for (size_t i = 0; i < PreviewFrame::WidthPresets().size(); ++i) {
        const int width = PreviewFrame::WidthPresets()[i];
        SCOPED_TRACE(width);
        wxChoice* choice = preview->GetWidthChoice();
        choice->SetSelection(static_cast<int>(i) + 1);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(static_cast<int>(i) + 1);
        choice->GetEventHandler()->ProcessEvent(event);
        EXPECT_TRUE(WaitFor([&] { return std::abs(std::atoi(Script("window.innerWidth").c_str()) - width) <= 1; },
                            kPageTimeoutMs))
            << "innerWidth " << Script("window.innerWidth");
    }
}

TEST_F(PreviewTest, ARedrawKeepsTheScrollPosition)
{
    ShowPreview();
    preview->SetClientSize(500, 160);
    PumpEvents(100);
    ASSERT_GT(std::atoi(Script("document.documentElement.scrollHeight - window.innerHeight").c_str()), 60)
        << "the page must be taller than the preview for this test";
    Script("window.scrollTo(0, 60); String(window.scrollY)");
    ASSERT_EQ(Script("String(window.scrollY)"), "60");
    ChooseMenuColour(RgbColour{1, 2, 3});
    DrawNow();
    EXPECT_EQ(Script("String(window.scrollY)"), "60");
}

TEST_F(PreviewTest, ARedrawKeepsTheOpenSubMenus)
{
    frame->GetPageStyleChoice()->SetSelection(1);
    ShowPreview();
    const wxString openScript =
        "Array.prototype.map.call(document.querySelectorAll('#orrelis-menu button[aria-expanded=true]'),"
        " function (b) { return b.getAttribute('aria-controls'); }).join(' ')";
    Script("document.querySelector('[aria-controls=\"orrelis-s9\"]').click();"
           "document.querySelector('[aria-controls=\"orrelis-s11\"]').click(); 'opened'");
    ASSERT_EQ(Script(openScript), "orrelis-s9 orrelis-s11");
    ChooseMenuColour(RgbColour{1, 2, 3});
    DrawNow();
    EXPECT_TRUE(WaitFor([&] { return Script(openScript) == "orrelis-s9 orrelis-s11"; }, kPageTimeoutMs))
        << Script(openScript);
}

TEST_F(PreviewTest, PlaceAndShowingAreKeptWhenTheWindowCloses)
{
    ShowPreview();
    preview->SetSize(640, 90, 520, 410);
    ASSERT_TRUE(WaitUntilPlaced(preview));
    const wxRect kept = preview->GetRect();
    frame->Close();
    PumpEvents(50);

    frame = new MainFrame(kProgramTitle, 50, 50);
    frame->Show();
    ASSERT_TRUE(WaitFor([this] { return frame->GetPreview() && frame->GetPreview()->IsShownOnScreen(); }))
        << "the preview was shown when the window closed, so it comes back";
    preview = frame->GetPreview();
    ASSERT_TRUE(WaitUntilPlaced(preview));
    EXPECT_EQ(preview->GetRect().GetSize(), kept.GetSize());
    EXPECT_LE(std::abs(preview->GetRect().x - kept.x) + std::abs(preview->GetRect().y - kept.y), 60)
        << "kept at " << kept.x << "," << kept.y << ", back at " << preview->GetRect().x << "," << preview->GetRect().y;
    DrawNow();

    // Hidden when the window closes: hidden at the next start (as the other tests expect).
    ChooseMenu(ID_PREVIEW);
    frame->Close();
    PumpEvents(50);
    frame = new MainFrame(kProgramTitle, 50, 50);
    frame->Show();
    PumpEvents(200);
    EXPECT_EQ(frame->GetPreview(), nullptr);
}

// The child processes of this one whose name starts with WebKit's web process's.
std::vector<pid_t> WebProcesses()
{
    std::vector<pid_t> found;
    DIR* proc = opendir("/proc");
    if (!proc)
        return found;
    while (dirent* entry = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0)
            continue;
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string line;
        std::getline(stat, line);
        const size_t close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        const std::string name = line.substr(line.find('(') + 1, close - line.find('(') - 1);
        const pid_t parent = static_cast<pid_t>(std::atoi(line.c_str() + close + 4));
        if (parent == getpid() && name.rfind("WebKitWebProces", 0) == 0)
            found.push_back(pid);
    }
    closedir(proc);
    return found;
}

TEST_F(PreviewTest, AnEndedWebProcessLeavesAMessageAndTheRestWorking)
{
    ShowPreview();
    const std::vector<pid_t> processes = WebProcesses();
    ASSERT_FALSE(processes.empty()) << "no web process of ours was found";
    for (const pid_t pid : processes)
        kill(pid, SIGKILL);
    ASSERT_TRUE(WaitFor([this] { return preview->HasFailed(); }, kPageTimeoutMs));
    EXPECT_TRUE(preview->GetViewInBrowserButton()->IsShownOnScreen());
    EXPECT_TRUE(preview->GetFailureText()->GetLabel().Contains("web process ended"));
    // The window goes on: a change is still recorded, and the preview asks for no page.
    const int redraws = preview->RedrawCount();
    ChooseMenuColour(RgbColour{9, 9, 9});
    EXPECT_EQ(frame->GatherStyleSettings().menuColour, (RgbColour{9, 9, 9}));
    PumpEvents(300);
    EXPECT_EQ(preview->RedrawCount(), redraws);
}

// Without a web view: the message, and "View in browser" opens the page in memory, written
// to a folder of its own, with the desktop's handler for HTML.
TEST(PreviewWithoutWebView, ShowsAMessageAndViewInBrowserOpensThePage)
{
    HandlerSandbox sandbox;
    sandbox.RegisterRecorder("browser", "text/html");
    sandbox.Activate();
    PreviewFrame* preview = new PreviewFrame(nullptr, [](wxWindow*) { return nullptr; });
    preview->Show();
    ASSERT_TRUE(WaitFor([&] { return preview->IsShownOnScreen(); }));
    EXPECT_TRUE(preview->HasFailed());
    EXPECT_EQ(preview->GetWebView(), nullptr);
    EXPECT_TRUE(preview->GetFailureText()->GetLabel().Contains("web view could not be created"));
    EXPECT_TRUE(preview->GetViewInBrowserButton()->IsShownOnScreen());

    const wxArrayString lines = DefaultItemLines();
    std::vector<SiteFileBytes> site = BuildSiteInMemory(ViewItemLines(lines), StyleSettings());
    std::string page;
    for (const SiteFileBytes& file : site)
        if (file.name == "index.html")
            page = file.bytes;
    ASSERT_FALSE(page.empty());
    preview->ShowSite(site);
    EXPECT_FALSE(preview->GetRedrawTimer().IsRunning()) << "nothing to draw into";

    wxCommandEvent click(wxEVT_BUTTON, preview->GetViewInBrowserButton()->GetId());
    click.SetEventObject(preview->GetViewInBrowserButton());
    preview->GetViewInBrowserButton()->GetEventHandler()->ProcessEvent(click);
    const auto arguments = sandbox.WaitForArguments("browser");
    ASSERT_TRUE(arguments);
    ASSERT_EQ(arguments->size(), 1u);
    const std::string opened = arguments->front();
    EXPECT_EQ(opened, (preview->BrowserCopyFolder() + "/index.html").utf8_string());
    EXPECT_EQ(ReadFileBytes(opened), page);
    for (const SiteFileBytes& file : site)
        EXPECT_EQ(ReadFileBytes(preview->BrowserCopyFolder().utf8_string() + "/" + file.name), file.bytes) << file.name;

    const wxString folder = preview->BrowserCopyFolder();
    preview->Destroy();
    PumpEvents(50);
    EXPECT_FALSE(wxDirExists(folder)) << "the copy goes with the window";
}

}  // namespace
