// The main window as a menu editor: building a menu without deleting, moving entries with
// their sub-trees, undo and redo of every change, opening a site again, the recent sites,
// the question before unsaved work is closed, and the colour swatches.
#include "app/recent_sites.h"
#include "colour_dialog_expectation.h"
#include "frame_fixture.h"
#include "generator/base/site_files.h"
#include "support/command_run.h"
#include "support/dialog_testing.h"
#include "support/file_bytes.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <functional>

namespace {

const int kNothing = wxNOT_FOUND;

// Works the main window as a user would: helpers press buttons, choose menu commands, answer
// dialogs and send the events of the controls, and the tests then read the list, the gathered
// settings, the edit history or the written files. Many commands act on the selected line, so a
// test selects first and acts second. Values set from code do not by themselves report a user's
// change, which is why several helpers build the event by hand and then pump the event loop before
// anything is checked. A test that closes or destroys the window must put a new one into frame,
// because every helper works through it.
class EditorTest : public FrameTest {
protected:
    void Select(int position) { frame->GetItemList()->SetSelection(position); }
    int Selection() const { return frame->GetItemList()->GetSelection(); }
    // The match is on the whole line and is case-sensitive, depth signs included, so
    // "+Team|team.html" is not found as "Team|team.html". A missing line gives wxNOT_FOUND, and
    // selecting that clears the selection.
    int LineOf(const wxString& line) const { return frame->GetItemList()->FindString(line, true); }

    // Serves every button that asks for a title and then a link, editing included. The answers are
    // used in the order given, so the title dialog has to come first.
    void Add(int button, const wxString& title, const wxString& link)
    {
        wxTEST_DIALOG(ClickButton(button), ExpectTextEntry::Type(title), ExpectTextEntry::Type(link));
    }

    void ChooseColour(int button, const RgbColour& colour)
    {
        // The expectation always writes its record, so it needs a target even though nothing here
        // reads it.
        SeenColourDialog seen;
        wxTEST_DIALOG(ClickButton(button), ExpectColourDialog(colour, &seen));
    }

    // A value typed into a spin control and taken by it, as GTK reports it.
    void TypeIntoSpin(wxSpinCtrl* spin, int value)
    {
        // SetValue changes the number without sending wxEVT_SPINCTRL, so without the event below
        // the window would not hear of the change.
        spin->SetValue(value);
        wxSpinEvent taken(wxEVT_SPINCTRL, spin->GetId());
        taken.SetEventObject(spin);
        // The event carries the value too, so a handler that reads the event and one that reads
        // the control see the same number.
        taken.SetPosition(value);
        spin->GetEventHandler()->ProcessEvent(taken);
        PumpEvents(30);
    }

    // A control the user is done with: the focus leaves it.
    void Leave(wxWindow* control)
    {
        wxFocusEvent left(wxEVT_KILL_FOCUS, control->GetId());
        left.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(left);
        PumpEvents(30);
    }

    // Only reports a change: the caller must set the control to the same selection beforehand,
    // because processing the event does not move the control.
    void SendCommand(wxWindow* control, wxEventType type, int selection)
    {
        wxCommandEvent event(type, control->GetId());
        event.SetEventObject(control);
        event.SetInt(selection);
        control->GetEventHandler()->ProcessEvent(event);
        PumpEvents(30);
    }

    std::string OutputFile(const wxString& folder, const char* name) const
    {
        return ReadFileBytes((folder + "/" + name).ToStdString(wxConvUTF8));
    }

    void Generate(const wxString& folder)
    {
        // ChangeValue sends no text event and the focus never leaves the field here, so Generate
        // has to take the folder from the field's current text.
        frame->GetOutputDirectoryField()->ChangeValue(folder);
        ChooseMenu(ID_GENERATE);
    }
};

// An added entry becomes the selected one, and the next add works from there. After About, a
// subitem goes one level down, and the plain add that follows stays on that level, giving "+Team"
// beside "+Our Story".
TEST_F(EditorTest, TheBakeryMenuTakesTenAddsAndNoDelete)
{
    ClickButton(ID_DELETE_ALL);
    Add(ID_ADD_ITEM, "Home", "index.html");
    Add(ID_ADD_ITEM, "About", "about.html");
    Add(ID_ADD_SUBITEM, "Our Story", "story.html");
    Add(ID_ADD_ITEM, "Team", "team.html");
    // Back to the top level: an item added at About lands behind About's whole sub-tree, not
    // between About and "+Our Story".
    Select(LineOf("About|about.html"));
    Add(ID_ADD_ITEM, "Products", "products.html");
    Add(ID_ADD_SUBITEM, "Bread", "bread.html");
    Add(ID_ADD_ITEM, "Cakes", "cakes.html");
    Add(ID_ADD_ITEM, "Catering", "catering.html");
    // The same step again: Contact must follow Products and its three children.
    Select(LineOf("Products|products.html"));
    Add(ID_ADD_ITEM, "Contact", "contact.html");
    Add(ID_ADD_ITEM, "Blog", "blog.html");
    const std::vector<wxString> expected = {
        "Home|index.html",     "About|about.html",       "+Our Story|story.html", "+Team|team.html",
        "Products|products.html", "+Bread|bread.html",   "+Cakes|cakes.html",     "+Catering|catering.html",
        "Contact|contact.html", "Blog|blog.html"};
    EXPECT_EQ(ListLines(), expected);

    ChooseColour(ID_MENU_COLOUR, RgbColour{0x8B, 0x45, 0x13});
    TempFolder site;
    Generate(site.WxPath());
    const std::string page = OutputFile(site.WxPath(), "index.html");
    // Each part is searched for on its own, so these checks cover the nesting inside a part; the
    // order of the top-level entries is covered by the list comparison above.
    const char* const tree[] = {
        "<a href=\"about.html\">About</a></div>\n\t<ul>\n\t\t<li><a href=\"story.html\">Our Story</a></li>\n"
        "\t\t<li><a href=\"team.html\">Team</a></li>\n\t</ul>",
        "<a href=\"products.html\">Products</a></div>\n\t<ul>\n\t\t<li><a href=\"bread.html\">Bread</a></li>\n"
        "\t\t<li><a href=\"cakes.html\">Cakes</a></li>\n\t\t<li><a href=\"catering.html\">Catering</a></li>\n\t</ul>",
        "<a href=\"contact.html\">Contact</a>",
        "<a href=\"blog.html\">Blog</a>",
    };
    for (const char* part : tree)
        EXPECT_NE(page.find(part), std::string::npos) << part << "\nin\n" << page;
}

TEST_F(EditorTest, MovesTakeTheSubtreeAlongAndAreRefusedAtTheEdges)
{
    // Company (8) has About, Products { Software { Orrelis } } below it.
    const struct {
        const char* name;
        const char* selected;
        int command;
        std::vector<const char*> firstLines;  // the list's start afterwards; empty: unchanged
        const char* selectedAfter;
    } cases[] = {
        {"move up over a sibling's sub-tree", "Company|company.html", ID_MOVE_UP,
         {"Company|company.html", "+About|aboutcompany.html", "+Products|products.html", "++Software|software.html",
          "+++Orrelis|orrelis.html", "Home|index.html", "+News|news.html"},
         "Company|company.html"},
        {"move up at the first line", "Home|index.html", ID_MOVE_UP, {}, "Home|index.html"},
        {"move down at the last sibling", "+Orrelis Homepage|http://orrelis.example.org/", ID_MOVE_DOWN, {},
         "+Orrelis Homepage|http://orrelis.example.org/"},
        {"indent past the depth limit", "++CSS Menus|menus.html", ID_INDENT, {}, "++CSS Menus|menus.html"},
        {"indent of a first child", "+News|news.html", ID_INDENT, {}, "+News|news.html"},
        {"outdent at the top level", "Home|index.html", ID_OUTDENT, {}, "Home|index.html"},
        {"outdent with the sub-tree", "++CSS Menus|menus.html", ID_OUTDENT,
         {"Home|index.html", "+News|news.html", "+Articles|articles.html", "++CSS Sytling|styling.html",
          "+CSS Menus|menus.html", "++Orrelis|orrelis.html", "+Contact|contact.html"},
         "+CSS Menus|menus.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the start list, so a case does not depend on the moves made before it.
        ClickButton(ID_DEFAULT_ITEMS);
        Select(LineOf(c.selected));
        const std::vector<wxString> before = ListLines();
        ChooseMenu(c.command);
        const std::vector<wxString> after = ListLines();
        // A move reorders lines or changes their depth, but never adds or loses one.
        EXPECT_EQ(after.size(), before.size());
        if (c.firstLines.empty()) {
            EXPECT_EQ(after, before) << "refused";
        } else {
            // Only the lines given are compared, which is enough to cover the moved sub-tree and
            // its neighbours.
            for (size_t i = 0; i < c.firstLines.size(); ++i)
                EXPECT_EQ(after[i], c.firstLines[i]) << "line " << i;
        }
        // The selection is a position, so it has to be moved along with the entry: for Company
        // from 8 to 0.
        EXPECT_EQ(Selection(), LineOf(c.selectedAfter));
    }
}

TEST_F(EditorTest, EveryChangeIsOneStepThatUndoAndRedoTakeBackAndForth)
{
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"add item", [&] { Select(8); Add(ID_ADD_ITEM, "Shop", "shop.html"); }},
        {"add subitem", [&] { Select(0); Add(ID_ADD_SUBITEM, "Team", "team.html"); }},
        {"edit", [&] { Select(1); Add(ID_EDIT_ITEM, "Press", "press.html"); }},
        {"delete", [&] { Select(4); ClickButton(ID_DELETE_ITEM); }},
        {"delete all", [&] { ClickButton(ID_DELETE_ALL); }},
        {"move up", [&] { Select(8); ChooseMenu(ID_MOVE_UP); }},
        {"move down", [&] { Select(0); ChooseMenu(ID_MOVE_DOWN); }},
        {"indent", [&] { Select(6); ChooseMenu(ID_INDENT); }},
        {"outdent", [&] { Select(4); ChooseMenu(ID_OUTDENT); }},
        {"menu colour", [&] { ChooseColour(ID_MENU_COLOUR, RgbColour{1, 2, 3}); }},
        {"font colour", [&] { ChooseColour(ID_FONT_COLOUR, RgbColour{200, 0, 0}); }},
        {"dark hover colour", [&] { ChooseColour(ID_DARK_HOVER_COLOUR, RgbColour{40, 30, 60}); }},
        {"transparency typed", [&] { TypeIntoSpin(frame->GetTransparencyField(), 35); }},
        {"font family typed", [&] {
             frame->GetFontFamilyField()->ChangeValue("georgia,serif");
             Leave(frame->GetFontFamilyField());
         }},
        {"text align", [&] {
             frame->GetTextAlignChoice()->SetSelection(2);
             SendCommand(frame->GetTextAlignChoice(), wxEVT_CHOICE, 2);
         }},
        {"layout", [&] {
             frame->GetMenuAlignmentBox()->SetSelection(1);
             SendCommand(frame->GetMenuAlignmentBox(), wxEVT_RADIOBOX, 1);
         }},
        {"page style", [&] {
             frame->GetPageStyleChoice()->SetSelection(1);
             SendCommand(frame->GetPageStyleChoice(), wxEVT_CHOICE, 1);
         }},
        {"dummy text", [&] {
             frame->GetDummyTextBox()->SetValue(false);
             SendCommand(frame->GetDummyTextBox(), wxEVT_CHECKBOX, 0);
         }},
        {"output folder typed", [&] {
             frame->GetOutputDirectoryField()->ChangeValue("/tmp/elsewhere");
             Leave(frame->GetOutputDirectoryField());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickButton(ID_DEFAULT_ITEMS);
        frame->GetEditHistory().ClearCommands();
        const wxArrayString linesBefore = frame->GatherItemLines();
        const StyleSettings settingsBefore = frame->GatherStyleSettings();
        c.change();
        const wxArrayString linesAfter = frame->GatherItemLines();
        const StyleSettings settingsAfter = frame->GatherStyleSettings();
        ASSERT_TRUE(linesAfter != linesBefore || !(settingsAfter == settingsBefore)) << "the change changed nothing";
        ASSERT_EQ(frame->GetEditHistory().GetCommands().GetCount(), 1u) << "one step";

        ChooseMenu(ID_UNDO);
        EXPECT_EQ(frame->GatherItemLines(), linesBefore);
        EXPECT_TRUE(frame->GatherStyleSettings() == settingsBefore);
        ChooseMenu(ID_REDO);
        EXPECT_EQ(frame->GatherItemLines(), linesAfter);
        EXPECT_TRUE(frame->GatherStyleSettings() == settingsAfter);
    }
}

TEST_F(EditorTest, DeleteAllAndDefaultItemsAskNothingAndUndoInOneStep)
{
    const std::vector<wxString> defaults = ListLines();
    // No dialog answer is supplied, as the button must act without a question.
    ClickButton(ID_DELETE_ALL);
    EXPECT_TRUE(ListLines().empty());
    ChooseMenu(ID_UNDO);
    EXPECT_EQ(ListLines(), defaults);

    ClickButton(ID_DELETE_ALL);
    Add(ID_ADD_ITEM, "Only", "only.html");
    ClickButton(ID_DEFAULT_ITEMS);
    EXPECT_EQ(ListLines(), defaults);
    ChooseMenu(ID_UNDO);
    // One undo gives back the single line that stood before Default Items. An empty list would
    // mean that two steps were taken back at once.
    EXPECT_EQ(ListLines(), std::vector<wxString>{"Only|only.html"});
}

TEST_F(EditorTest, TheEditMenuShowsTheStepToUndoAndTheKeys)
{
    wxMenuBar* bar = frame->GetMenuBar();
    // FindMenu ignores the mnemonic sign and gives the menu's position in the bar, or wxNOT_FOUND.
    const int edit = bar->FindMenu("Edit");
    ASSERT_NE(edit, wxNOT_FOUND);
    wxMenu* menu = bar->GetMenu(edit);
    Select(0);
    ClickButton(ID_DELETE_ITEM);
    // The label names the last step, here the deletion just made. GetItemLabel keeps the mnemonic
    // and the key after the tab, so both are checked as well.
    EXPECT_EQ(menu->FindItem(ID_UNDO)->GetItemLabel(), "&Undo Delete\tCtrl+Z");
    EXPECT_TRUE(menu->FindItem(ID_UNDO)->IsEnabled());
    const std::pair<int, const char*> entries[] = {{ID_MOVE_UP, "Move &Up\tAlt+Up"},
                                                   {ID_MOVE_DOWN, "Move &Down\tAlt+Down"},
                                                   {ID_INDENT, "&Indent\tAlt+Right"},
                                                   {ID_OUTDENT, "&Outdent\tAlt+Left"}};
    for (const auto& [id, label] : entries)
        EXPECT_EQ(menu->FindItem(id)->GetItemLabel(), label);
}

// A site written by orrelis-generate with settings far from the defaults.
std::string WriteSiteFromCommandLine(const std::string& folder)
{
    // The menu is passed as the command's input text, one entry a line, each plus sign one level
    // deeper; the final "-" makes the tool read it from there.
    const CommandResult result = RunCommand(
        {ORRELIS_GENERATE_EXECUTABLE, "-q", "-o", folder, "--layout", "vertical", "--item-width", "210",
         "--transparency", "35", "--font-size", "15", "--font-family", "georgia,serif", "--text-align", "right",
         "--menu-colour", "#8B4513", "--hover-colour", "#FFE4B5", "--font-colour", "#202020", "--no-dummy-text",
         "-"},
        "Home|index.html\nProducts|products.html\n+Bread|bread.html\n++Rye|rye.html\nBlog|blog.html\n");
    // Success gives an empty text and a failure the tool's own errors, so a caller's comparison
    // with "" prints the reason.
    return result.exitStatus == 0 ? std::string() : result.errors;
}

TEST_F(EditorTest, OpenSiteReadsEverySettingAndGenerateWritesTheSameFiles)
{
    TempFolder first;
    const std::string site = first.Child("site");
    ASSERT_EQ(WriteSiteFromCommandLine(site), "");
    const wxString siteFolder = wxString::FromUTF8(site);

    ASSERT_TRUE(frame->OpenSite(siteFolder));
    EXPECT_EQ(ListLines(), (std::vector<wxString>{"Home|index.html", "Products|products.html", "+Bread|bread.html",
                                                   "++Rye|rye.html", "Blog|blog.html"}));
    EXPECT_EQ(frame->GetOutputDirectoryField()->GetValue(), siteFolder);
    EXPECT_EQ(frame->GetItemWidthField()->GetValue(), 210);
    // Radio entry 1 is the vertical layout given on the command line.
    EXPECT_EQ(frame->GetMenuAlignmentBox()->GetSelection(), 1);
    EXPECT_FALSE(frame->GetDummyTextBox()->GetValue());
    EXPECT_FALSE(frame->HasUngeneratedChanges()) << "an opened site is already generated";

    const wxString again = wxString::FromUTF8(first.Child("again"));
    // Written to a second folder, so the files from the command line stay untouched for the
    // comparison.
    Generate(again);
    for (const char* name : site_files::kRunOrder) {
        SCOPED_TRACE(name);
        EXPECT_EQ(OutputFile(again, name), OutputFile(siteFolder, name));
    }

    // After a restart, File > Open Recent lists both sites, the one generated last first.
    frame->Destroy();
    // The fixture's pointer has to be replaced, since Destroy makes the old window unusable. The
    // new window finds the sites only if the old one had stored them.
    frame = new MainFrame(kProgramTitle, 50, 50);
    frame->Show();
    // Two entries must exist before positions 0 and 1 are read; more are allowed.
    ASSERT_GE(frame->GetRecentSites().Count(), 2u);
    EXPECT_EQ(frame->GetRecentSites().Get(0), again);
    EXPECT_EQ(frame->GetRecentSites().Get(1), siteFolder);
    // wxID_FILE2 stands for the second entry of the recent list, position 1, which is the site
    // opened first.
    wxCommandEvent recent(wxEVT_MENU, wxID_FILE2);
    frame->GetEventHandler()->ProcessEvent(recent);
    EXPECT_EQ(frame->GetOutputDirectoryField()->GetValue(), siteFolder);
    EXPECT_EQ(ListLines().size(), 5u);
}

TEST_F(EditorTest, ARefusedSiteShowsTheReadersMessageAndChangesNothing)
{
    TempFolder folder;
    const std::string site = folder.Child("site");
    ASSERT_EQ(WriteSiteFromCommandLine(site), "");
    {
        // The inner block closes the stream, so the added line is on disk before the site is
        // opened.
        std::ofstream edit(site + "/index.html", std::ios::app);
        edit << "<p>added by hand</p>\n";
    }
    const std::vector<wxString> linesBefore = ListLines();
    const StyleSettings settingsBefore = frame->GatherStyleSettings();
    wxString message;
    // Starts as true, so the false expected below can only come from OpenSite.
    bool opened = true;
    // The message box must name the refused file; its full text is kept for the check of the
    // reason.
    wxTEST_DIALOG(opened = frame->OpenSite(wxString::FromUTF8(site)),
                  ExpectMessage(wxString::FromUTF8(site + "/index.html"), wxID_OK, &message));
    EXPECT_FALSE(opened);
    EXPECT_NE(message.Find("edited by hand"), wxNOT_FOUND) << message;
    EXPECT_EQ(ListLines(), linesBefore);
    EXPECT_TRUE(frame->GatherStyleSettings() == settingsBefore);
    // A refused site must not leave an undo step behind either.
    EXPECT_EQ(frame->GetEditHistory().GetCommands().GetCount(), 0u);
}

// The names of the files in a folder, sorted.
std::vector<std::string> FileNames(const std::string& folder)
{
    std::vector<std::string> names;
    // Looks at this folder only, without descending; the flag leaves out sub-folders and hidden
    // files.
    wxDir dir(wxString::FromUTF8(folder));
    wxString name;
    for (bool found = dir.GetFirst(&name, "", wxDIR_FILES); found; found = dir.GetNext(&name))
        names.push_back(name.ToStdString(wxConvUTF8));
    // The order in which a folder lists its files is not defined, so two listings can be compared
    // only after sorting.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(EditorTest, AModernSiteOpensAndGenerateKeepsTheSettingsTheWindowHasNoControlFor)
{
    TempFolder folder;
    const std::string site = folder.Child("modern");
    const CommandResult written = RunCommand(
        {ORRELIS_GENERATE_EXECUTABLE, "-q", "-o", site, "--page-style", "modern", "--lang", "de", "--dir", "rtl",
         "--target-size", "44", "--close-delay", "700", "--item-width", "180", "--dark-menu-colour", "#1E2A38",
         "--dark-font-colour", "#EEEEEE", "-"},
        "Start|index.html\nBackwaren|brot.html\n+Brot|brot.html\n");
    ASSERT_EQ(written.exitStatus, 0) << written.errors;

    ASSERT_TRUE(frame->OpenSite(wxString::FromUTF8(site)));
    EXPECT_EQ(frame->GetPageStyleChoice()->GetSelection(), 1) << "Modern";
    EXPECT_EQ(frame->GatherStyleSettings().darkFontColourText, "#EEEEEE");
    const std::string again = folder.Child("again");
    Generate(wxString::FromUTF8(again));
    const std::vector<std::string> names = FileNames(site);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(FileNames(again), names);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadFileBytes(again + "/" + name), ReadFileBytes(site + "/" + name));
    }
}

TEST_F(EditorTest, GenerateWarnsOfTextHardToReadOnTheChosenColours)
{
    // The log must hold both the warning and the colour it concerns, written as hex text.
    ChooseColour(ID_FONT_COLOUR, RgbColour{0x99, 0x99, 0x99});
    TempFolder site;
    Generate(site.WxPath());
    const wxString log = frame->GetLogBox()->GetValue();
    EXPECT_NE(log.Find("low contrast"), wxNOT_FOUND) << log;
    EXPECT_NE(log.Find("#999999"), wxNOT_FOUND) << log;
}

// The check before Generate measures the dark scheme too, and says which scheme reads poorly.
TEST_F(EditorTest, GenerateWarnsOfTextHardToReadInTheDarkScheme)
{
    frame->GetPageStyleChoice()->SetSelection(1);
    ChooseColour(ID_DARK_BACKGROUND_COLOUR, RgbColour{0x12, 0x12, 0x12});
    ChooseColour(ID_DARK_FONT_COLOUR, RgbColour{0xEE, 0xEE, 0xEE});
    TempFolder site;
    Generate(site.WxPath());
    const wxString log = frame->GetLogBox()->GetValue();
    EXPECT_NE(log.Find("low contrast in the dark colour scheme: the font colour #EEEEEE on the menu colour #B0C4DE"),
              wxNOT_FOUND) << log;
    EXPECT_EQ(log.Find("light colour scheme"), wxNOT_FOUND) << log;
    EXPECT_NE(OutputFile(site.WxPath(), "nav.css").find("@media (prefers-color-scheme:dark)"), std::string::npos);
}

// Each case first sets a folder of its own, then either generates, so that nothing is pending, or
// deletes a line, so that closing has to ask.
TEST_F(EditorTest, ClosingWithUngeneratedChangesAsksGenerateDiscardOrCancel)
{
    TempFolder output;
    const struct {
        const char* name;
        bool change;
        int answer;  // 0: no question expected
        bool closes;
        bool writes;
    } cases[] = {
        {"no changes close at once", false, 0, true, false},
        {"cancel keeps the window and the work", true, wxID_CANCEL, false, false},
        {"discard closes", true, wxID_NO, true, false},
        {"generate writes and closes", true, wxID_YES, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name serves as folder name, so whether the folder exists tells about this case
        // alone.
        const wxString site = wxString::FromUTF8(output.Child(c.name));
        frame->GetOutputDirectoryField()->ChangeValue(site);
        Leave(frame->GetOutputDirectoryField());
        // The new folder name may itself count as a change, so the case without changes generates
        // after setting it.
        if (!c.change)
            ChooseMenu(ID_GENERATE);
        if (c.change) {
            Select(0);
            ClickButton(ID_DELETE_ITEM);
        }
        const std::vector<wxString> lines = ListLines();
        // Taken before closing, because the window may no longer be there to ask afterwards.
        const wxWindowID id = frame->GetId();
        if (c.answer == 0) {
            // Called without an expected dialog, as this case must close without a question.
            frame->Close();
        } else {
            wxTEST_DIALOG(frame->Close(), ExpectMessage("not generated", c.answer));
        }
        if (c.closes) {
            // Closing destroys the window only later, from the event loop, so the test waits for
            // it and looks it up by id rather than through the old pointer.
            EXPECT_TRUE(WaitFor([&] { return wxWindow::FindWindowById(id) == nullptr; }));
            // The next case and the fixture need a live window.
            frame = new MainFrame(kProgramTitle, 50, 50);
            frame->Show();
            WaitFor([this] { return frame->IsShownOnScreen(); });
        } else {
            // Gives a wrongly accepted close time to take effect before the window is checked.
            PumpEvents(100);
            EXPECT_TRUE(frame->IsShown());
            EXPECT_EQ(ListLines(), lines);
        }
        // The case without changes is left out, since its own Generate has already created the
        // folder.
        if (c.change) {
            EXPECT_EQ(wxFileName::DirExists(site), c.writes);
        }
        if (c.writes) {
            EXPECT_FALSE(OutputFile(site, "index.html").empty());
        }
    }
}

TEST_F(EditorTest, EachColourButtonShowsItsColourAndAClearSwatchUntilChosen)
{
    // A pixel of the swatch's fill, beside the cross a colour never chosen gets: the colour, or
    // clear while a colour was never chosen.
    auto middle = [&](int id) {
        const wxImage image = frame->GetColourButton(id)->GetBitmap().ConvertToImage();
        const int x = image.GetWidth() / 4, y = image.GetHeight() / 2;
        const bool clear = image.HasAlpha() && image.GetAlpha(x, y) == 0;
        return clear ? std::optional<RgbColour>() : RgbColour{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
    };
    EXPECT_TRUE(middle(ID_MENU_COLOUR) == std::optional<RgbColour>(kInitialMenuColour));
    EXPECT_TRUE(middle(ID_HOVER_COLOUR) == std::optional<RgbColour>(kInitialHoverColour));
    for (int id : {ID_BACKGROUND_COLOUR, ID_FONT_COLOUR, ID_BORDER_COLOUR, ID_DARK_MENU_COLOUR, ID_DARK_HOVER_COLOUR,
                   ID_DARK_BACKGROUND_COLOUR, ID_DARK_FONT_COLOUR, ID_DARK_BORDER_COLOUR})
        EXPECT_FALSE(middle(id).has_value()) << id;
    const RgbColour night{0x12, 0x12, 0x12};
    ChooseColour(ID_DARK_BACKGROUND_COLOUR, night);
    EXPECT_TRUE(middle(ID_DARK_BACKGROUND_COLOUR) == std::optional<RgbColour>(night));
    EXPECT_FALSE(middle(ID_BACKGROUND_COLOUR).has_value()) << "the light one is apart";

    const RgbColour green{0, 128, 0};
    ChooseColour(ID_BORDER_COLOUR, green);
    EXPECT_TRUE(middle(ID_BORDER_COLOUR) == std::optional<RgbColour>(green));
    ChooseMenu(ID_UNDO);
    EXPECT_FALSE(middle(ID_BORDER_COLOUR).has_value()) << "undone: never chosen again";
}

}  // namespace
