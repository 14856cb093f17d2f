#include "app/main_frame.h"

#include "app/accessible_names.h"
#include "app/app_icon.h"
#include "app/command_ids.h"
#include "app/menu_key.h"
#include "app/preview_frame.h"
#include "app/preview_placement.h"
#include "app/recent_sites.h"
#include "app/user_guide.h"
#include "app/window_placement.h"
#include "hyperlink/about_dialog.h"
#include "hyperlink/desktop_launcher.h"
#include "menu/item_line.h"
#include "treemulti/tree_multi_ctrl.h"

#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>
#include <wx/infobar.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_MENU(ID_EXIT, MainFrame::OnExitCommand)
    EVT_MENU(ID_ABOUT, MainFrame::OnAbout)
    EVT_MENU(ID_HELP, MainFrame::OnHelp)
    EVT_MENU(ID_GENERATE, MainFrame::OnGenerate)
    EVT_MENU(ID_OPEN_SITE, MainFrame::OnOpenSite)
    EVT_MENU_RANGE(wxID_FILE1, wxID_FILE9, MainFrame::OnOpenRecent)
    EVT_MENU(ID_WRITE_INTO_SITE, MainFrame::OnWriteIntoSite)
    EVT_MENU(ID_UNDO, MainFrame::OnUndo)
    EVT_MENU(ID_REDO, MainFrame::OnRedo)
    EVT_MENU(ID_MOVE_UP, MainFrame::OnMoveEntry)
    EVT_MENU(ID_MOVE_DOWN, MainFrame::OnMoveEntry)
    EVT_MENU(ID_INDENT, MainFrame::OnMoveEntry)
    EVT_MENU(ID_OUTDENT, MainFrame::OnMoveEntry)
    EVT_MENU(ID_PREVIEW, MainFrame::OnPreview)
    EVT_UPDATE_UI_RANGE(ID_MOVE_UP, ID_OUTDENT, MainFrame::OnUpdateMoveEntry)
    EVT_MENU(ID_ADD_ITEM, MainFrame::OnAddItem)
    EVT_MENU(ID_ADD_SUBITEM, MainFrame::OnAddSubitem)
    EVT_MENU(ID_EDIT_ITEM, MainFrame::OnEditItem)
    EVT_MENU(ID_DELETE_ITEM, MainFrame::OnDeleteItem)
    EVT_UPDATE_UI(ID_EDIT_ITEM, MainFrame::OnUpdateSelectedEntryCommand)
    EVT_UPDATE_UI(ID_DELETE_ITEM, MainFrame::OnUpdateSelectedEntryCommand)
    EVT_CLOSE(MainFrame::OnClose)
    EVT_BUTTON(ID_MENU_COLOUR, MainFrame::OnMenuColour)
    EVT_BUTTON(ID_HOVER_COLOUR, MainFrame::OnHoverColour)
    EVT_BUTTON(ID_BACKGROUND_COLOUR, MainFrame::OnBackgroundColour)
    EVT_BUTTON(ID_FONT_COLOUR, MainFrame::OnFontColour)
    EVT_BUTTON(ID_BORDER_COLOUR, MainFrame::OnBorderColour)
    EVT_COMMAND_RANGE(ID_DARK_MENU_COLOUR, ID_DARK_BORDER_COLOUR, wxEVT_BUTTON, MainFrame::OnDarkColour)
    EVT_UPDATE_UI_RANGE(ID_DARK_MENU_COLOUR, ID_DARK_BORDER_COLOUR, MainFrame::OnUpdateColourButton)
    EVT_BUTTON(ID_GENERATE, MainFrame::OnGenerate)
    EVT_BUTTON(ID_ADD_ITEM, MainFrame::OnAddItem)
    EVT_BUTTON(ID_ADD_SUBITEM, MainFrame::OnAddSubitem)
    EVT_BUTTON(ID_EDIT_ITEM, MainFrame::OnEditItem)
    EVT_BUTTON(ID_DELETE_ITEM, MainFrame::OnDeleteItem)
    EVT_BUTTON(ID_DELETE_ALL, MainFrame::OnDeleteAll)
    EVT_BUTTON(ID_DEFAULT_ITEMS, MainFrame::OnDefaultItems)
    EVT_BUTTON(ID_CHOOSE_OUTPUT_DIR, MainFrame::OnChooseOutputDir)
wxEND_EVENT_TABLE()

MainFrame::MainFrame(const wxString& title, int x, int y, StartPlace startPlace)
    : wxFrame(nullptr, wxID_ANY, title, wxPoint(x, y), kDefaultWindowSize, wxDEFAULT_FRAME_STYLE,
              wxFrameNameStr),
      recentSites(std::make_unique<RecentSites>())
{
    wxIconBundle icons;
    icons.AddIcon(wxIcon(app_icon_32_xpm));
    icons.AddIcon(wxIcon(app_icon_16_xpm));
    SetIcons(icons);

    BuildMenus();
    BuildSettingsPanel();
    BuildResultBar();
    WatchSettingChanges();
    ShowColourSwatches();
    recordedState = CurrentState();
    generatedState = recordedState;
    // The commands that need a selected line are off from the start, not from the first idle.
    UpdateWindowUI(wxUPDATE_UI_RECURSE);
#ifdef __WXGTK__
    // The toolkit would hold the first showing back until the window manager reports its
    // decoration sizes, and then show the frame at a transient size of a few pixels, which
    // GTK cannot fit the menu bar into. Shown at once, the frame gets its size straight away.
    m_deferShow = false;
#endif
    RestoreKeptPlacement(wxPoint(x, y), startPlace);
    Bind(wxEVT_SIZE, &MainFrame::OnWindowSize, this);
    Bind(wxEVT_MOVE, &MainFrame::OnWindowMove, this);
    Bind(wxEVT_MAXIMIZE, &MainFrame::OnWindowMaximise, this);
    // A preview that was shown when the program last closed comes back once this window stands.
    if (ReadPreviewPlacement(recentSites->Configuration()).shown)
        CallAfter([this] { ShowPreview(true); });
}

void MainFrame::BuildResultBar()
{
    resultBar = new wxInfoBar(this);
    wxBoxSizer* layout = new wxBoxSizer(wxVERTICAL);
    layout->Add(resultBar, 0, wxEXPAND);
    layout->Add(treeCtrl, 1, wxEXPAND);
    SetSizer(layout);
}

void MainFrame::RestoreKeptPlacement(const wxPoint& givenPlace, StartPlace startPlace)
{
    // The place is recorded as asked for: before the first showing the toolkit reads none.
    normalRect = wxRect(givenPlace, GetSize());
    const WindowPlacement kept = ReadWindowPlacement(recentSites->Configuration());
    if (!kept.rect.IsEmpty()) {
        normalRect.SetSize(kept.rect.GetSize());
        if (startPlace == StartPlace::Kept)
            normalRect.SetPosition(kept.rect.GetPosition());
        SetSize(normalRect);
    }
    if (kept.maximised)
        Maximize();
    FitItemListToWindow();
}

void MainFrame::KeepWindowPlacement()
{
    WindowPlacement placement;
    placement.maximised = IsMaximized();
    placement.rect = placement.maximised || IsIconized() ? normalRect : GetRect();
    WriteWindowPlacement(recentSites->Configuration(), placement);
    recentSites->Keep();
}

void MainFrame::NoteNormalRect()
{
    if (IsMaximized() || IsIconized() || GetRect() == normalRect)
        return;
    earlierRects.push_back(normalRect);
    if (earlierRects.size() > 4)
        earlierRects.erase(earlierRects.begin());
    normalRect = GetRect();
}

void MainFrame::OnWindowSize(wxSizeEvent& event)
{
    event.Skip();  // the frame's sizer still lays out the bar and the sections
    NoteNormalRect();
    FitItemListToWindow();
}

void MainFrame::OnWindowMove(wxMoveEvent& event)
{
    event.Skip();
    NoteNormalRect();
}

void MainFrame::OnWindowMaximise(wxMaximizeEvent& event)
{
    event.Skip();
    // GTK may report the maximised size and place before the maximised state: the normal
    // rectangle is the last one of another size.
    const wxSize maximised = GetSize();
    while (normalRect.GetSize() == maximised && !earlierRects.empty()) {
        normalRect = earlierRects.back();
        earlierRects.pop_back();
    }
}

void MainFrame::FitItemListToWindow()
{
    // Measured inside the window manager's decorations, which differ from one desktop to the next
    // and would otherwise count as extra height: the client area and the menu bar above it.
    const int menuBarHeight = GetMenuBar() ? GetMenuBar()->GetSize().y : 0;
    const int extraHeight = std::max(0, GetClientSize().y + menuBarHeight - kDefaultWindowSize.y);
    if (extraHeight == itemListExtraHeight)
        return;
    itemListExtraHeight = extraHeight;
    const wxSize listSize(itemList->GetMinSize().x, kItemListSize.y + extraHeight);
    itemList->SetMinSize(listSize);
    itemList->SetSize(listSize);
    itemsPanel->InvalidateBestSize();
    itemsPanel->Layout();
    // The container places each panel at its best size, which now holds the taller list.
    treeCtrl->RefitWindow(itemsPanel);
}

MainFrame::~MainFrame()
{
    // The log box dies with this window: give the log back to whoever had it before.
    delete wxLog::SetActiveTarget(previousLogTarget);
}

namespace {
// A normal entry without help text of our own (the toolkit still supplies its stock help text
// for stock ids; there is no status bar to show it).
void AppendPlainEntry(wxMenu* menu, int id, const wxString& label)
{
    menu->Append(id, label, "", wxITEM_NORMAL);
}
}  // namespace

void MainFrame::AppendEntryMoves(wxMenu* menu)
{
    AppendPlainEntry(menu, ID_MOVE_UP, "Move &Up\tAlt+Up");
    AppendPlainEntry(menu, ID_MOVE_DOWN, "Move &Down\tAlt+Down");
    AppendPlainEntry(menu, ID_INDENT, "&Indent\tAlt+Right");
    AppendPlainEntry(menu, ID_OUTDENT, "&Outdent\tAlt+Left");
}

void MainFrame::AppendEntryEdits(wxMenu* menu)
{
    // The keys work only while the list has the focus, so they are shown, not bound: a window-
    // wide Delete or Insert would act on the list while the user types in a field.
    const struct {
        int id;
        const char* label;
        MenuKey key;
    } entries[] = {
        {ID_ADD_ITEM, "&Add Item", MenuKey::Insert},
        {ID_ADD_SUBITEM, "Add &Subitem", MenuKey::ShiftInsert},
        {ID_EDIT_ITEM, "&Edit", MenuKey::Enter},
        {ID_DELETE_ITEM, "De&lete", MenuKey::Delete},
    };
    for (const auto& entry : entries)
        ShowKeyBeside(menu->Append(entry.id, entry.label, "", wxITEM_NORMAL), entry.key);
}

void MainFrame::BuildMenus()
{
    // Each label names its own accelerator, which also replaces the hidden one GTK would
    // attach to the stock ids (Ctrl+Q on Exit, F1 on the stock help id).
    wxMenu* infoMenu = new wxMenu;
    AppendPlainEntry(infoMenu, ID_HELP, "&Help\tF1");
    AppendPlainEntry(infoMenu, ID_ABOUT, "&About...\tAlt+F1");

    wxMenu* fileMenu = new wxMenu;
    AppendPlainEntry(fileMenu, ID_OPEN_SITE, "&Open Site...\tCtrl+O");
    wxMenu* recentMenu = new wxMenu;
    fileMenu->AppendSubMenu(recentMenu, "Open &Recent");
    recentSites->ShowIn(recentMenu);
    AppendPlainEntry(fileMenu, ID_WRITE_INTO_SITE, "&Write into Site...");
    AppendPlainEntry(fileMenu, ID_GENERATE, "&Generate\tAlt+G");
    AppendPlainEntry(fileMenu, ID_EXIT, "&Exit\tAlt+X");

    wxMenu* editMenu = new wxMenu;
    AppendPlainEntry(editMenu, ID_UNDO, "&Undo\tCtrl+Z");
    AppendPlainEntry(editMenu, ID_REDO, "&Redo\tCtrl+Shift+Z");
    editMenu->AppendSeparator();
    AppendEntryEdits(editMenu);
    editMenu->AppendSeparator();
    AppendEntryMoves(editMenu);
    editHistory.SetRedoAccelerator("\tCtrl+Shift+Z");

    wxMenu* viewMenu = new wxMenu;
    viewMenu->AppendCheckItem(ID_PREVIEW, "&Preview\tF5");

    wxMenuBar* menuBar = new wxMenuBar;
    menuBar->Append(fileMenu, "&File");
    menuBar->Append(editMenu, "&Edit");
    menuBar->Append(viewMenu, "&View");
    menuBar->Append(infoMenu, "&Info");
    SetMenuBar(menuBar);
    ShowUndoSteps();
}

void MainFrame::ShowUndoSteps()
{
    wxMenuBar* menuBar = GetMenuBar();
    if (!menuBar)
        return;
    // The history's own menu upkeep looks for the toolkit's stock ids, which are taken here.
    menuBar->SetLabel(ID_UNDO, editHistory.GetUndoMenuLabel());
    menuBar->Enable(ID_UNDO, editHistory.CanUndo());
    menuBar->SetLabel(ID_REDO, editHistory.GetRedoMenuLabel());
    menuBar->Enable(ID_REDO, editHistory.CanRedo());
}

void MainFrame::OnExitCommand(wxCommandEvent&)
{
    Close(false);
}

void MainFrame::OnClose(wxCloseEvent& event)
{
    RecordChange("Change");
    if (event.CanVeto() && HasUngeneratedChanges()) {
        wxMessageDialog question(this, "The menu has changes that are not generated yet.",
                                 GetTitle(), wxYES_NO | wxCANCEL | wxICON_QUESTION);
        question.SetExtendedMessage("Generate the site before closing, or discard the changes?");
        question.SetYesNoCancelLabels("&Generate", "&Discard", "&Cancel");
        const int answer = question.ShowModal();
        // A run that did not write every file keeps the window open with its log.
        if (answer == wxID_CANCEL || (answer == wxID_YES && !Generate())) {
            event.Veto();
            return;
        }
    }
    KeepPreviewPlacement();
    KeepWindowPlacement();
    Destroy();
}

void MainFrame::OnHelp(wxCommandEvent&)
{
    // Looked up quietly: a working folder that was deleted has no path.
    wxString workingDirectory;
    {
        wxLogNull quiet;
        workingDirectory = wxGetCwd();
    }
    const wxString helpPath = workingDirectory + wxFileName::GetPathSeparator() + "Orrelis-help.chm";
    if (wxFileName::FileExists(helpPath) && OpenWithExtensionHandler("chm", helpPath))
        return;
    const wxString guide = InstalledGuidePath();
    if (!guide.empty() && OpenWithExtensionHandler("html", guide))
        return;
    wxLogMessage("Help: no program to show the user guide was found%s.",
                 guide.empty() ? wxString(" (and the guide is not installed)") : " for " + guide);
}

void MainFrame::OnAbout(wxCommandEvent&)
{
    AboutDialog* dialog = new AboutDialog(this, wxID_ANY, "About this cool tool", wxDefaultPosition,
                                          wxSize(280, 225), wxDEFAULT_DIALOG_STYLE);
    PresentAsDialog(dialog);
    dialog->ShowModal();
    dialog->Destroy();
}

wxArrayString MainFrame::GatherItemLines() const
{
    return itemList->GetStrings();
}

bool MainFrame::HasUngeneratedChanges() const
{
    return !SameWork(CurrentState(), generatedState);
}

void MainFrame::OnUndo(wxCommandEvent&)
{
    // A value typed but not yet taken is its own step, undone first.
    RecordChange("Change");
    editHistory.Undo();
    ShowUndoSteps();
}

void MainFrame::OnRedo(wxCommandEvent&)
{
    editHistory.Redo();
    ShowUndoSteps();
}
