// The Generate command: gathers the values once, hands them to the site run and shows its
// result lines in the log box; and the chooser of the output directory.
#include "app/main_frame.h"
#include "app/nearest_folder.h"
#include "app/recent_sites.h"
#include "generator/style_sheet/contrast_warnings.h"
#include "generator/files/output_path.h"
#include "generator/site/site_run.h"
#include "hyperlink/hyper_link.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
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

StyleSettings MainFrame::GatherStyleSettings() const
{
    // The controls' values over the settings that have no control.
    StyleSettings settings = otherSettings;
    settings.menuColour = menuColour;
    settings.hoverColour = hoverColour;
    settings.backgroundColourText = backgroundColourText;
    settings.fontColourText = fontColourText;
    settings.borderColourText = borderColourText;
    settings.transparency = transparencySpin->GetValue();
    settings.itemWidth = itemWidthSpin->GetValue();
    settings.fontSize = fontSizeSpin->GetValue();
    settings.fontFamily = fontFamilyText->GetValue();
    settings.textAlign = static_cast<TextAlign>(textAlignChoice->GetSelection());
    settings.menuAlignment = static_cast<MenuAlignment>(menuAlignmentRadio->GetSelection());
    settings.dummyText = dummyTextCheck->GetValue();
    settings.pageStyle = static_cast<PageStyle>(pageStyleChoice->GetSelection());
    settings.outputDirectory = outputDirectoryText->GetValue();
    return settings;
}

void MainFrame::OnGenerate(wxCommandEvent&)
{
    Generate();
}

bool MainFrame::Generate()
{
    wxBusyCursor busy;
    RecordChange("Change");
    const wxArrayString itemLines = GatherItemLines();
    // Text that is hard to read on the chosen colours is worth a word before the run.
    for (const std::string& warning : ContrastWarnings(GatherStyleSettings()))
        wxLogWarning("%s", wxString::FromUTF8(warning));
    const bool complete = RunOfCurrentValues(itemLines).WriteAll();
    // A run that left a file out has not saved the work.
    if (complete) {
        generatedState = CurrentState();
        recentSites->Add(outputDirectoryText->GetValue());
    }

    viewLink->SetUrl(PageAddress(outputDirectoryText->GetValue()));
    viewLink->SetHoverCursor(wxCursor(wxCURSOR_HAND));
    wxBell();
    return complete;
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

SiteRun MainFrame::RunOfCurrentValues(const wxArrayString& itemLines)
{
    for (wxSpinCtrl* spin : {transparencySpin, itemWidthSpin, fontSizeSpin})
        ShowValueInUse(spin);
    return SiteRun(ViewItemLines(itemLines), GatherStyleSettings(),
                   [this](const wxString& line) { logBox->AppendText(line); });
}

void MainFrame::WriteSiteFile(SiteFile file)
{
    RunOfCurrentValues(GatherItemLines()).Write(file);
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
