#include "app/main_frame.h"

#include "app/app_icon.h"
#include "app/command_ids.h"
#include "hyperlink/about_dialog.h"
#include "hyperlink/desktop_launcher.h"
#include "menu/item_line.h"

#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/menu.h>

wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_MENU(ID_EXIT, MainFrame::OnExitCommand)
    EVT_MENU(ID_ABOUT, MainFrame::OnAbout)
    EVT_MENU(ID_HELP, MainFrame::OnHelp)
    EVT_MENU(ID_GENERATE, MainFrame::OnGenerate)
    EVT_BUTTON(ID_MENU_COLOUR, MainFrame::OnMenuColour)
    EVT_BUTTON(ID_HOVER_COLOUR, MainFrame::OnHoverColour)
    EVT_BUTTON(ID_BACKGROUND_COLOUR, MainFrame::OnBackgroundColour)
    EVT_BUTTON(ID_FONT_COLOUR, MainFrame::OnFontColour)
    EVT_BUTTON(ID_BORDER_COLOUR, MainFrame::OnBorderColour)
    EVT_BUTTON(ID_GENERATE, MainFrame::OnGenerate)
    EVT_BUTTON(ID_ADD_ITEM, MainFrame::OnAddItem)
    EVT_BUTTON(ID_ADD_SUBITEM, MainFrame::OnAddSubitem)
    EVT_BUTTON(ID_EDIT_ITEM, MainFrame::OnEditItem)
    EVT_BUTTON(ID_DELETE_ITEM, MainFrame::OnDeleteItem)
    EVT_BUTTON(ID_DELETE_ALL, MainFrame::OnDeleteAll)
    EVT_BUTTON(ID_DEFAULT_ITEMS, MainFrame::OnDefaultItems)
    EVT_BUTTON(ID_CHOOSE_OUTPUT_DIR, MainFrame::OnChooseOutputDir)
wxEND_EVENT_TABLE()

MainFrame::MainFrame(const wxString& title, int x, int y)
    : wxFrame(nullptr, wxID_ANY, title, wxPoint(x, y), wxSize(500, 530), wxDEFAULT_FRAME_STYLE,
              wxFrameNameStr)
{
    wxIconBundle icons;
    icons.AddIcon(wxIcon(app_icon_32_xpm));
    icons.AddIcon(wxIcon(app_icon_16_xpm));
    SetIcons(icons);

    BuildMenus();
    BuildSettingsPanel();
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

void MainFrame::BuildMenus()
{
    // Each label names its own accelerator, which also replaces the hidden one GTK would
    // attach to the stock ids (Ctrl+Q on Exit, F1 on the stock help id).
    wxMenu* infoMenu = new wxMenu;
    AppendPlainEntry(infoMenu, ID_HELP, "&Help\tF1");
    AppendPlainEntry(infoMenu, ID_ABOUT, "&About...\tAlt+F1");

    wxMenu* fileMenu = new wxMenu;
    AppendPlainEntry(fileMenu, ID_GENERATE, "&Generate\tAlt+G");
    AppendPlainEntry(fileMenu, ID_EXIT, "&Exit\tAlt+X");

    wxMenuBar* menuBar = new wxMenuBar;
    menuBar->Append(fileMenu, "&File");
    menuBar->Append(infoMenu, "&Info");
    SetMenuBar(menuBar);
}

void MainFrame::OnExitCommand(wxCommandEvent&)
{
    Close(true);
}

void MainFrame::OnHelp(wxCommandEvent&)
{
    const wxString helpPath =
        wxGetCwd() + wxFileName::GetPathSeparator() + "Orrelis-help.chm";
    OpenWithExtensionHandler("chm", helpPath);
}

void MainFrame::OnAbout(wxCommandEvent&)
{
    AboutDialog* dialog = new AboutDialog(this, wxID_ANY, "About this cool tool", wxDefaultPosition,
                                          wxSize(280, 225), wxDEFAULT_DIALOG_STYLE);
    dialog->ShowModal();
    dialog->Destroy();
}

void MainFrame::OnDefaultItems(wxCommandEvent&)
{
    itemList->Clear();
    itemList->InsertItems(DefaultItemLines(), 0);
}

wxArrayString MainFrame::GatherItemLines() const
{
    return itemList->GetStrings();
}
