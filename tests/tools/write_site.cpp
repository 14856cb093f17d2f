// Writes the default generated site (the 23 default entries and the default settings) into a
// directory, for the browser tests: orrelis_write_site <dir> [--vertical]
#include <cstdio>
#include <cstring>
#include <string>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/init.h>

#include "generator/background_image.h"
#include "generator/output_file.h"
#include "generator/page_builder.h"
#include "generator/script_texts.h"
#include "generator/site_files.h"
#include "generator/style_sheet_builder.h"
#include "menu/item_line.h"
#include "style/style_settings.h"

namespace {

// Writes one text file into the directory and prints its path with the outcome. Any outcome but
// Complete counts as failed, so a file cut short is reported too.
bool WriteText(const wxString& directory, const char* name, const std::string& bytes)
{
    const wxString path = OutputPath(directory, name);
    const bool written = WriteWholeFile(path, bytes) == WriteOutcome::Complete;
    std::printf("%s %s\n", static_cast<const char*>(path.utf8_str()), written ? "written" : "FAILED");
    return written;
}

// Builds a background picture in the given colour and saves it. The png flag goes to the builder
// and also picks the file type, so the picture and its format stay in step.
bool WriteImage(const wxString& directory, const char* name, const RgbColour& colour,
                bool png, int transparency)
{
    const wxString path = OutputPath(directory, name);
    const bool written = BuildBackgroundImage(colour, png, transparency)
                             .SaveFile(path, png ? wxBITMAP_TYPE_PNG : wxBITMAP_TYPE_JPEG);
    std::printf("%s %s\n", static_cast<const char*>(path.utf8_str()), written ? "written" : "FAILED");
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    // argv[2] is compared only when there are three arguments. A wrong call returns 2, apart from
    // the 1 of a failed start or write.
    if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "--vertical") != 0)) {
        std::fprintf(stderr, "usage: %s <dir> [--vertical]\n", argv[0]);
        return 2;
    }
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 1;
    // SaveFile needs a registered handler for each image type, so this must come before the first
    // WriteImage call.
    wxInitAllImageHandlers();

    StyleSettings settings;
    settings.outputDirectory = wxString::FromUTF8(argv[1]);
    // Without the option, the menu keeps the alignment that StyleSettings starts with.
    if (argc == 3)
        settings.menuAlignment = MenuVertical;
    // wxMkdir makes only the last folder of the path, so its parent must exist already.
    if (!wxDirExists(settings.outputDirectory))
        wxMkdir(settings.outputDirectory, wxS_DIR_DEFAULT);

    namespace files = site_files;
    const wxString& directory = settings.outputDirectory;
    bool allWritten = true;
    // Unlike &&, the &= operator still makes each call after a failure. One run therefore reports
    // every file, and a single false keeps allWritten false to the end.
    allWritten &= WriteText(directory, files::kBrowserDetectScript, BrowserDetectScriptText());
    allWritten &= WriteText(directory, files::kMenuScript, MenuScriptText());
    allWritten &= WriteText(directory, files::kIndexPage, BuildIndexPage(DefaultItemLines(), settings));
    allWritten &= WriteText(directory, files::kStyleSheet, BuildStyleSheet(settings));
    // Each of the two colours is saved twice, as JPEG and as PNG, with the same transparency
    // setting passed for both.
    allWritten &= WriteImage(directory, files::kLinkBackgroundJpeg, settings.menuColour, false,
                             settings.transparency);
    allWritten &= WriteImage(directory, files::kLinkBackgroundPng, settings.menuColour, true,
                             settings.transparency);
    allWritten &= WriteImage(directory, files::kHoverBackgroundJpeg, settings.hoverColour, false,
                             settings.transparency);
    allWritten &= WriteImage(directory, files::kHoverBackgroundPng, settings.hoverColour, true,
                             settings.transparency);
    // The exit code lets a calling script notice that a file is missing or incomplete without
    // reading the printed lines.
    return allWritten ? 0 : 1;
}
