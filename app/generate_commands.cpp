// The generation run: the output directory, the eight writers and the result lines in the log.
#include "app/main_frame.h"
#include "generator/background_image.h"
#include "generator/output_file.h"
#include "generator/page_builder.h"
#include "generator/script_texts.h"
#include "generator/style_sheet_builder.h"
#include "hyperlink/hyper_link.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/mstream.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {
const char kGenerated[] = " has been generated.\n";
const char kTextNotGenerated[] = " hasn't been\tgenerated.\n";
const char kImageNotGenerated[] = " hasn't been generated.\n";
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
    const wxString directory = outputDirectoryText->GetValue();
    // A failure is logged by the toolkit into the log box; the writers run all the same.
    if (!wxDirExists(directory))
        wxMkdir(directory, 0777);

    WriteBrowserDetectScript();
    WriteMenuScript();
    WriteIndexPage();
    WriteStyleSheet();
    WriteLinkBackgroundJpeg();
    WriteLinkBackgroundPng();
    WriteHoverBackgroundJpeg();
    WriteHoverBackgroundPng();

    viewLink->SetUrl("file://" + OutputPath(outputDirectoryText->GetValue(), "index.html"));
    viewLink->SetHoverCursor(wxCursor(wxCURSOR_HAND));
    wxBell();
}

void MainFrame::OnChooseOutputDir(wxCommandEvent&)
{
    wxDirDialog dialog(nullptr, "", outputDirectoryText->GetValue(),
                       wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxDD_NEW_DIR_BUTTON);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString chosen = dialog.GetPath();
    if (!chosen.empty())
        outputDirectoryText->SetValue(chosen);
}

void MainFrame::AppendResultLine(const wxString& path, const wxString& result)
{
    logBox->AppendText(path + result);
}

void MainFrame::WriteTextFile(const wxString& directory, const wxString& fileName,
                              const std::string& content, bool reportShortWrite)
{
    const wxString path = OutputPath(directory, fileName);
    switch (WriteWholeFile(path, content)) {
    case WriteOutcome::Complete:
        AppendResultLine(path, kGenerated);
        break;
    case WriteOutcome::ShortWrite:
        if (reportShortWrite)
            AppendResultLine(path, kTextNotGenerated);
        break;
    case WriteOutcome::NotCreated:
        // The toolkit has logged why the file could not be created.
        break;
    }
}

void MainFrame::WriteBackgroundImage(const wxString& fileName, BackgroundKind kind, bool png)
{
    const StyleSettings settings = GatherStyleSettings();
    const wxString path = OutputPath(settings.outputDirectory, fileName);
    const RgbColour& colour = kind == BackgroundKind::Hover ? settings.hoverColour : settings.menuColour;
    const wxImage image = BuildBackgroundImage(colour, png, settings.transparency);
    // Saving straight to a file name reports success even when the disk is full: the toolkit
    // drops the write errors of its buffered file stream. The image is encoded in memory and
    // written like the text files, so that only a complete file counts as saved.
    wxMemoryOutputStream encoded;
    bool saved = image.SaveFile(encoded, png ? wxBITMAP_TYPE_PNG : wxBITMAP_TYPE_JPEG);
    if (saved) {
        std::string bytes(encoded.GetLength(), '\0');
        encoded.CopyTo(bytes.data(), bytes.size());
        saved = WriteWholeFile(path, bytes) == WriteOutcome::Complete;
    }
    AppendResultLine(path, saved ? kGenerated : kImageNotGenerated);
}

void MainFrame::WriteBrowserDetectScript()
{
    WriteTextFile(GatherStyleSettings().outputDirectory, "browserdetect.js", BrowserDetectScriptText(), false);
}

void MainFrame::WriteMenuScript()
{
    WriteTextFile(GatherStyleSettings().outputDirectory, "dynMenu.js", MenuScriptText(), false);
}

void MainFrame::WriteIndexPage()
{
    const StyleSettings settings = GatherStyleSettings();
    WriteTextFile(settings.outputDirectory, "index.html", BuildIndexPage(GatherItemLines(), settings), false);
}

void MainFrame::WriteStyleSheet()
{
    const StyleSettings settings = GatherStyleSettings();
    WriteTextFile(settings.outputDirectory, "menu.css", BuildStyleSheet(settings), true);
}

void MainFrame::WriteLinkBackgroundJpeg()
{
    WriteBackgroundImage("link_bg.jpg", BackgroundKind::Link, false);
}

void MainFrame::WriteLinkBackgroundPng()
{
    WriteBackgroundImage("link_bg.png", BackgroundKind::Link, true);
}

void MainFrame::WriteHoverBackgroundJpeg()
{
    WriteBackgroundImage("hover_bg.jpg", BackgroundKind::Hover, false);
}

void MainFrame::WriteHoverBackgroundPng()
{
    WriteBackgroundImage("hover_bg.png", BackgroundKind::Hover, true);
}
