// View > Preview: the Preview window beside the main window. It is made on its first showing
// (a session that never asks for it loads no web engine), follows every recorded or restored
// state, and its close box only hides it.
#include "app/main_frame.h"
#include "app/command_ids.h"
#include "app/preview_frame.h"
#include "app/preview_placement.h"
#include "app/recent_sites.h"
#include "generator/site/site_in_memory.h"
#include "menu/item_line.h"

#include <wx/listbox.h>
#include <wx/menu.h>

void MainFrame::ShowPreview(bool show)
{
    wxRect firstPlace;
    if (show && !preview) {
        preview = new PreviewFrame(this);
        const PreviewPlacement placement = ReadPreviewPlacement(recentSites->Configuration());
        firstPlace = placement.rect.IsEmpty() ? PreviewBeside(GetRect()) : placement.rect;
        preview->SetSize(firstPlace);
        preview->SetLinkChosenHandler([this](int linkIndex) { SelectEntryOfLink(linkIndex); });
        preview->Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnPreviewClose, this);
    }
    if (preview) {
        preview->Show(show);
        // A window manager places a new window itself when it is mapped; asked again, it
        // takes the kept place.
        if (!firstPlace.IsEmpty())
            preview->SetSize(firstPlace);
        if (show)
            UpdatePreview();
    }
    if (wxMenuBar* menuBar = GetMenuBar())
        menuBar->Check(ID_PREVIEW, show);
}

void MainFrame::OnPreview(wxCommandEvent&)
{
    ShowPreview(!(preview && preview->IsShown()));
}

void MainFrame::OnPreviewClose(wxCloseEvent& event)
{
    // It goes with the main window; until then its close box only hides it.
    if (!event.CanVeto()) {
        event.Skip();
        return;
    }
    event.Veto();
    ShowPreview(false);
}

void MainFrame::UpdatePreview()
{
    if (!preview || !preview->IsShown())
        return;
    const EditorState state = CurrentState();
    preview->ShowSite(BuildSiteInMemory(ViewItemLines(state.lines), state.settings));
}

void MainFrame::SelectEntryOfLink(int linkIndex)
{
    if (linkIndex < 0 || linkIndex >= static_cast<int>(itemList->GetCount()))
        return;
    itemList->SetSelection(linkIndex);
    RecordChange("Change");
}

void MainFrame::KeepPreviewPlacement()
{
    if (!preview)
        return;
    PreviewPlacement placement;
    placement.shown = preview->IsShown();
    placement.rect = preview->GetRect();
    WritePreviewPlacement(recentSites->Configuration(), placement);
    recentSites->Keep();
}
