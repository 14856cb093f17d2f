// View > Preview: the Preview window beside the main window. It is made on its first showing
// (a session that never asks for it loads no web engine), follows every recorded or restored
// state, and its close box only hides it.
#include "app/main_frame.h"
#include "generator/site/page_styles.h"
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
    // The page leaves out entries it cannot place: its links are the written entries'.
    const EditorState state = CurrentState();
    const std::vector<bool> written =
        PageStyleOf(state.settings.pageStyle).writtenEntries(ViewItemLines(state.lines));
    for (size_t entry = 0; entry < written.size(); ++entry) {
        if (!written[entry] || linkIndex-- != 0)
            continue;
        itemList->SetSelection(static_cast<int>(entry));
        RecordChange("Change");
        return;
    }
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
