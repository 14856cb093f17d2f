// The Generate command: gathers the values once, hands them to the site run and shows its
// result lines in the log box; and the chooser of the output directory.
#include "app/main_frame.h"
#include "app/nearest_folder.h"
#include "app/recent_sites.h"
#include "app/result_summary.h"
#include "generator/site/run_check.h"
#include "generator/files/output_path.h"
#include "generator/site/site_run.h"
#include "hyperlink/hyper_link.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/infobar.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// A spin control may still show text that was typed but not taken (GTK takes it when the
// focus leaves the field or Enter is pressed; Alt+G does neither). Its value is the text read
// and kept within the range, so "1000" counts as 999: show that value before it is used.
void ShowValueInUse(wxSpinCtrl* spin)
{
    spin->SetValue(spin->GetValue());
}

}  // namespace

void MainFrame::ShowSpinValuesInUse()
{
    for (wxSpinCtrl* spin : {transparencySpin, itemWidthSpin, fontSizeSpin})
        ShowValueInUse(spin);
}

StyleSettings MainFrame::GatherStyleSettings() const
{
    // The controls' values over the settings that have no control.
    StyleSettings settings = otherSettings;
    ReadSettingControls(settingControls, settings);
    return settings;
}

void MainFrame::OnGenerate(wxCommandEvent&)
{
    Generate();
}

bool MainFrame::Generate()
{
    wxBusyCursor busy;
    ShowSpinValuesInUse();
    // The controls are read once: the step just recorded is what the run writes.
    RecordChange("Change");
    const EditorState state = recordedState;
    const size_t findings = LogRunFindings(state);
    const RunOutcome outcome = RunOf(state).WriteSite();
    const bool complete = outcome.Complete();
    const size_t warnings = findings + outcome.warnings;
    const int icon = !complete ? wxICON_ERROR : warnings > 0 ? wxICON_WARNING : wxICON_INFORMATION;
    resultBar->ShowMessage(RunSummary(outcome, warnings, state.settings.outputDirectory), icon);
    // A run that left a file out has not saved the work.
    if (complete) {
        generatedState = state;
        recentSites->Add(state.settings.outputDirectory);
    }

    viewLink->SetUrl(PageAddress(state.settings.outputDirectory));
    viewLink->SetHoverCursor(wxCursor(wxCURSOR_HAND));
    wxBell();
    return complete;
}

size_t MainFrame::LogRunFindings(const EditorState& state)
{
    // The lines as a menu file would hold them.
    std::vector<std::string> utf8Lines;
    for (const wxString& line : state.lines)
        utf8Lines.push_back(line.utf8_string());
    const std::vector<std::string_view> lines(utf8Lines.begin(), utf8Lines.end());
    const RunFindings findings = CheckMenuLines(lines, state.settings, FindingDepth::Run);
    for (const MenuFinding& finding : findings.entries)
        wxLogWarning("item %zu (%s): %s", finding.index + 1, state.lines[finding.index],
                     wxString::FromUTF8(finding.reason));
    // Text that is hard to read on the chosen colours is worth a word before the run.
    for (const std::string& warning : findings.settings)
        wxLogWarning("%s", wxString::FromUTF8(warning));
    return findings.entries.size() + findings.settings.size();
}

void MainFrame::OnChooseOutputDir(wxCommandEvent&)
{
    // GTK's chooser cannot open in a folder that does not exist yet.
    wxDirDialog dialog(nullptr, "", NearestExistingFolder(outputDirectoryText->GetValue()),
                       wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxDD_NEW_DIR_BUTTON);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString chosen = dialog.GetPath();
    if (!chosen.empty()) {
        outputDirectoryText->SetValue(chosen);
        RecordChange("Output Directory");
    }
}

SiteRun MainFrame::RunOf(const EditorState& state)
{
    return SiteRun(ViewItemLines(state.lines), state.settings, [this](const wxString& line) { logBox->AppendText(line); });
}

void MainFrame::WriteSiteFile(SiteFile file)
{
    ShowSpinValuesInUse();
    RunOf(CurrentState()).Write(file);
}

void MainFrame::WriteBrowserDetectScript()
{
    WriteSiteFile(SiteFile::BrowserDetectScript);
}

void MainFrame::WriteMenuScript()
{
    WriteSiteFile(SiteFile::MenuScript);
}

void MainFrame::WriteIndexPage()
{
    WriteSiteFile(SiteFile::IndexPage);
}

void MainFrame::WriteStyleSheet()
{
    WriteSiteFile(SiteFile::StyleSheet);
}

void MainFrame::WriteLinkBackgroundJpeg()
{
    WriteSiteFile(SiteFile::LinkBackgroundJpeg);
}

void MainFrame::WriteLinkBackgroundPng()
{
    WriteSiteFile(SiteFile::LinkBackgroundPng);
}

void MainFrame::WriteHoverBackgroundJpeg()
{
    WriteSiteFile(SiteFile::HoverBackgroundJpeg);
}

void MainFrame::WriteHoverBackgroundPng()
{
    WriteSiteFile(SiteFile::HoverBackgroundPng);
}
