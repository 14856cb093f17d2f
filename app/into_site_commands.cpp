// File > Write into Site...: the menu of the window's entries and settings written into the
// marked pages of a user's own site by the same run as orrelis-generate --into, with a progress
// dialog that can stop it between pages, and its outcome in the log and the result bar.
#include "app/into_site_target.h"
#include "app/main_frame.h"
#include "app/nearest_folder.h"
#include "app/recent_sites.h"
#include "app/result_summary.h"
#include "generator/site/into_site_run.h"
#include "hyperlink/hyper_link.h"
#include "menu/item_line.h"

#include <wx/dirdlg.h>
#include <wx/infobar.h>
#include <wx/log.h>
#include <wx/progdlg.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <memory>

namespace {

const char kProgressTitle[] = "Write into Site";

// The second pass's pages as they are written. The dialog comes up when the run knows how many
// pages change, so a run that changes none shows nothing. Its Cancel stops the run before the
// next page; the pages written by then stay new.
class IntoSiteProgress {
public:
    explicit IntoSiteProgress(wxWindow* parent) : m_parent(parent) {}

    // Before page `done` (from 0) of `total`: false once Cancel was pressed.
    bool BeforePage(size_t done, size_t total)
    {
        if (!m_dialog)
            m_dialog = std::make_unique<wxProgressDialog>(kProgressTitle, Message(done, total), static_cast<int>(total),
                                                          m_parent, wxPD_APP_MODAL | wxPD_CAN_ABORT);
        return m_dialog->Update(static_cast<int>(done), Message(done, total));
    }

    // Takes the dialog down before the outcome is shown in the window it kept disabled.
    void Close() { m_dialog.reset(); }

private:
    static wxString Message(size_t done, size_t total)
    {
        return wxString::Format("Writing the menu into page %zu of %zu", done + 1, total);
    }

    wxWindow* m_parent;
    std::unique_ptr<wxProgressDialog> m_dialog;
};

int IconOf(const IntoSiteOutcome& outcome, size_t warnings)
{
    if (outcome.Refused() || outcome.notWritten > 0)
        return wxICON_ERROR;
    return outcome.cancelled || warnings > 0 ? wxICON_WARNING : wxICON_INFORMATION;
}

}  // namespace

void MainFrame::OnWriteIntoSite(wxCommandEvent&)
{
    // The site last opened or written into is offered first, so that confirming the chooser
    // writes into it again.
    const wxString start =
        intoSiteTarget.site.empty() ? NearestExistingFolder(outputDirectoryText->GetValue()) : intoSiteTarget.site;
    wxDirDialog dialog(this, "Write the menu into the marked pages of a site", start,
                       wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty())
        return;
    WriteIntoSite(dialog.GetPath());
}

void MainFrame::WriteIntoSite(const wxString& site)
{
    wxBusyCursor busy;
    ShowSpinValuesInUse();
    // The controls are read once: the step just recorded is what the run writes.
    RecordChange("Change");
    const EditorState state = recordedState;
    intoSiteTarget = TargetOfChosenFolder(intoSiteTarget, site);

    EditorState written = state;
    written.settings = SettingsWrittenIntoSite(state.settings);
    const wxString note = PageStyleNote(state.settings, site);
    if (!note.empty())
        logBox->AppendText(note + "\n");
    const size_t findings = LogRunFindings(written);

    IntoSiteProgress progress(this);
    IntoSiteSinks sinks;
    sinks.result = [this](const wxString& line) { logBox->AppendText(line); };
    sinks.summary = sinks.result;
    sinks.problem = [this](const wxString& line) { logBox->AppendText(line + "\n"); };
    sinks.warning = [](const wxString& line) { wxLogWarning("%s", line); };
    sinks.progress = [&progress](size_t done, size_t total) { return progress.BeforePage(done, total); };
    const IntoSiteOutcome outcome =
        RunIntoSite(ViewItemLines(written.lines), written.settings, RequestOf(intoSiteTarget), sinks);
    progress.Close();

    const size_t warnings = findings + outcome.warnings;
    resultBar->ShowMessage(IntoSiteRunSummary(outcome, warnings, site), IconOf(outcome, warnings));
    // Only a site whose every marked page holds this menu has saved the work, and only such a
    // site can be opened again.
    if (outcome.Complete() && outcome.written + outcome.unchanged > 0) {
        generatedState = state;
        recentSites->Add(site);
    }
    if (!outcome.Refused()) {
        const wxString rootPage = MarkedRootPage(site);
        if (!rootPage.empty()) {
            viewLink->SetUrl("file://" + rootPage);
            viewLink->SetHoverCursor(wxCursor(wxCURSOR_HAND));
        }
    }
    wxBell();
}
