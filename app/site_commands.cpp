// File > Open Site... and Open Recent: a site that Orrelis wrote is read back, with the same
// reader as orrelis-generate --from-site, into the entries and every setting.
#include "app/main_frame.h"
#include "app/nearest_folder.h"
#include "app/recent_sites.h"
#include "app/result_summary.h"
#include "generator/site/site_reader.h"
#include "menu/item_line.h"
#include "menu/menu_check.h"

#include <wx/dirdlg.h>
#include <wx/infobar.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <new>
#include <vector>

bool MainFrame::OpenSite(const wxString& folder)
{
    SiteReading reading;
    wxString refusal;
    // A site too large for the memory there is is refused like any other that cannot be read.
    try {
        reading = ReadSiteFolder(folder);
        if (reading.problem)
            refusal = DescribeReadProblem(folder, *reading.problem);
    } catch (const std::bad_alloc&) {
        reading = SiteReading();
        refusal = folder + ": not enough memory to read the site";
    }
    if (!refusal.empty()) {
        wxMessageDialog message(this, refusal, "Open Site", wxOK | wxICON_ERROR);
        message.SetExtendedMessage("The window was left as it was.");
        message.ShowModal();
        return false;
    }
    RecordChange("Change");
    EditorState state;
    for (const ItemLine& entry : reading.entries)
        state.lines.Add(ComposeItemLine(entry.depth, entry.title, entry.link));
    state.selection = wxNOT_FOUND;
    state.settings = reading.settings;
    // A user's own site is written into, never generated over: it becomes the site Write into
    // Site offers, and the output folder stays as it was.
    if (reading.intoSiteAssets) {
        state.settings.outputDirectory = outputDirectoryText->GetValue();
        intoSiteTarget = IntoSiteTarget{folder, *reading.intoSiteAssets};
    } else {
        state.settings.outputDirectory = folder;
    }
    ShowState(state);
    RecordChange("Open Site");
    generatedState = CurrentState();
    recentSites->Add(folder);
    // An entry whose title holds "+" or whose link holds "|" cannot be kept as a line.
    const std::vector<MenuFinding> findings = CheckEntriesAsLines(reading.entries);
    for (const MenuFinding& finding : findings)
        wxLogWarning("%s: entry %zu: %s", folder, finding.index + 1, wxString::FromUTF8(finding.reason));
    resultBar->ShowMessage(OpenedSiteSummary(folder, findings.size()),
                           findings.empty() ? wxICON_INFORMATION : wxICON_WARNING);
    return true;
}

void MainFrame::OnOpenSite(wxCommandEvent&)
{
    wxDirDialog dialog(this, "Open a site Orrelis wrote", NearestExistingFolder(outputDirectoryText->GetValue()),
                       wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty())
        return;
    OpenSite(dialog.GetPath());
}

void MainFrame::OnOpenRecent(wxCommandEvent& event)
{
    const wxString folder = recentSites->Get(static_cast<size_t>(event.GetId() - wxID_FILE1));
    if (!folder.empty())
        OpenSite(folder);
}
