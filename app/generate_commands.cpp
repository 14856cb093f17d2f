// The Generate command: gathers the values once, hands them to the site run and shows its
// result lines in the log box; and the chooser of the output directory.
#include "app/main_frame.h"
#include "app/nearest_folder.h"
#include "generator/output_file.h"
#include "generator/site_run.h"
#include "hyperlink/hyper_link.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/listbox.h>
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

StyleSettings MainFrame::GatherStyleSettings() const
{
    StyleSettings settings;
    settings.menuColour = menuColour;
    settings.hoverColour = hoverColour;
    settings.backgroundColourText = backgroundColourText;
    settings.fontColourText = fontColourText;
    settings.borderColourText = borderColourText;
    settings.transparency = transparencySpin->GetValue();
    settings.itemWidth = itemWidthSpin->GetValue();
    settings.fontSize = fontSizeSpin->GetValue();
    settings.fontFamily = fontFamilyText->GetValue();
    settings.textAlign = textAlignChoice->GetSelection();
    settings.menuAlignment = menuAlignmentRadio->GetSelection();
    settings.dummyText = dummyTextCheck->GetValue();
    settings.outputDirectory = outputDirectoryText->GetValue();
    return settings;
}

void MainFrame::OnGenerate(wxCommandEvent&)
{
    wxBusyCursor busy;
    const wxArrayString itemLines = GatherItemLines();
    const SiteRun run = RunOfCurrentValues(itemLines);
    activeRun = &run;
    // A failure to make the folder is logged by the toolkit into the log box and the writers
    // run all the same; without an output directory the run says so and writes nothing.
    if (run.PrepareDirectory()) {
        WriteBrowserDetectScript();
        WriteMenuScript();
        WriteIndexPage();
        WriteStyleSheet();
        WriteLinkBackgroundJpeg();
        WriteLinkBackgroundPng();
        WriteHoverBackgroundJpeg();
        WriteHoverBackgroundPng();
    }
    activeRun = nullptr;

    viewLink->SetUrl("file://" + OutputPath(outputDirectoryText->GetValue(), site_files::kIndexPage));
    viewLink->SetHoverCursor(wxCursor(wxCURSOR_HAND));
    wxBell();
}

void MainFrame::OnChooseOutputDir(wxCommandEvent&)
{
    // GTK's chooser cannot open in a folder that does not exist yet.
    wxDirDialog dialog(nullptr, "", NearestExistingFolder(outputDirectoryText->GetValue()),
                       wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxDD_NEW_DIR_BUTTON);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString chosen = dialog.GetPath();
    if (!chosen.empty())
        outputDirectoryText->SetValue(chosen);
}

SiteRun MainFrame::RunOfCurrentValues(const wxArrayString& itemLines)
{
    for (wxSpinCtrl* spin : {transparencySpin, itemWidthSpin, fontSizeSpin})
        ShowValueInUse(spin);
    return SiteRun(ViewItemLines(itemLines), GatherStyleSettings(),
                   [this](const wxString& line) { logBox->AppendText(line); });
}

void MainFrame::WriteSiteFile(SiteFile file)
{
    if (activeRun) {
        activeRun->Write(file);
        return;
    }
    const wxArrayString itemLines = GatherItemLines();
    RunOfCurrentValues(itemLines).Write(file);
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
