#include "cli/generate_options.h"

#include "generator/base/modern_site_files.h"
#include "generator/files/output_path.h"
#include "generator/base/site_files.h"
#include "generator/site/into_site_run.h"
#include "style/setting_table.h"

#include <wx/filename.h>


namespace {

// What an option's help adds after the row's words: the form, the range and the default.
wxString HelpSuffix(const SettingRow& row, const StyleSettings& defaults)
{
    const wxString value = wxString::FromUTF8(SettingValueText(row, defaults));
    switch (row.kind) {
    case SettingKind::Colour:
        return ", #RRGGBB (default " + value + ")";
    case SettingKind::ColourText:
        return ", #RRGGBB (default: none)";
    case SettingKind::Number:
        return wxString::Format(", %d to %d (default %s)", row.range.minimum, row.range.maximum, value);
    case SettingKind::Choice:
        return ", " + wxString::FromUTF8(ChoiceNameList(row.choices)) + " (default " + value + ")";
    case SettingKind::Text:
        // An empty default is the language's own word.
        return value.empty() ? wxString(" (default: the page language's own)") : " (default " + value + ")";
    case SettingKind::Folder:
        return wxString::Format(" (default: ./%s)", kDefaultOutputFolder);
    case SettingKind::Switch:
        break;
    }
    return "";
}

wxString OptionHelp(const SettingRow& row, const StyleSettings& defaults)
{
    return wxString(row.modernOnly ? "modern style: " : "") + row.help + HelpSuffix(row, defaults);
}

// The output directory is set on every successful path, so one that came with settings read from a
// site is replaced by the option or the default.
std::optional<wxString> ReadOutput(const wxCmdLineParser& parser, const wxString& currentFolder, StyleSettings& settings)
{
    wxString text;
    if (!parser.Found("output", &text)) {
        // An unreadable current folder matters only here, where the default is built from it; with
        // --output given the run can go on.
        if (currentFolder.empty())
            return "the current folder cannot be read; give the output directory with --output";
        text = DefaultOutputDirectory(currentFolder);
    }
    if (!IsOutputDirectoryGiven(text))
        return "--output: no output directory given";
    settings.outputDirectory = text;
    return std::nullopt;
}

// --into and --assets. Other people's pages take the modern menu only: the classic scripts and
// ids are global names.
std::optional<wxString> ReadIntoSiteOptions(const wxCmdLineParser& parser, const std::optional<std::string>& siteAssets,
                                     GenerateRequest& request)
{
    wxString assets;
    const bool assetsGiven = parser.Found("assets", &assets);
    if (!parser.Found("into", &request.intoSite)) {
        if (assetsGiven)
            return wxString("--assets: only a run with --into writes shared files into a site");
        return std::nullopt;
    }
    if (!IsOutputDirectoryGiven(request.intoSite))
        return wxString("--into: no site folder given");
    if (parser.Found("output"))
        return wxString("--output cannot be given with --into: the menu is written into the site's own pages");
    wxString style;
    if (parser.Found("page-style", &style) ? request.settings.pageStyle == PageStyle::Classic
                                           : !request.siteFolder.empty() &&
                                                 request.settings.pageStyle == PageStyle::Classic)
        return wxString("--into writes the modern page style only (the classic page's scripts and ids would clash "
                        "with the site's own); give --page-style modern");
    request.settings.pageStyle = PageStyle::Modern;
    std::string folder = assetsGiven ? std::string(assets.utf8_str()) : siteAssets.value_or("");
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    if (const std::string problem = AssetsFolderProblem(folder); !problem.empty())
        return "--assets: " + wxString::FromUTF8(problem);
    request.assetsFolder = folder.empty() ? folder : folder + "/";
    return std::nullopt;
}

}  // namespace

void DescribeGenerateOptions(wxCmdLineParser& parser)
{
    parser.SetSwitchChars("-");
    const wxString modernSheet = ModernSiteFileName(ModernSiteFile::StyleSheet);
    const wxString modernScript = ModernSiteFileName(ModernSiteFile::Script);
    parser.AddUsageText(wxString::Format("Writes the files of an Orrelis menu site: in the classic page style %s, "
                                         "%s, %s, %s and four background images; in the modern one %s, %s and %s.",
                                         SiteFileName(SiteFile::IndexPage), SiteFileName(SiteFile::StyleSheet),
                                         SiteFileName(SiteFile::MenuScript), SiteFileName(SiteFile::BrowserDetectScript),
                                         ModernSiteFileName(ModernSiteFile::IndexPage), modernSheet, modernScript));
    const StyleSettings defaults;
    for (const SettingRow& row : AllSettingRows()) {
        if (row.kind == SettingKind::Folder)
            parser.AddOption("o", row.option, OptionHelp(row, defaults));
        else if (row.kind == SettingKind::Switch)
            parser.AddLongSwitch(row.option, row.help);
        else
            parser.AddLongOption(row.option, OptionHelp(row, defaults));
    }
    parser.AddLongOption("from-site", "start from the entries and settings of the site in this folder; "
                                      "options override them, a MENU-FILE replaces the entries");
    parser.AddLongOption("into", "write the menu (modern style) into every page below this folder that holds the "
                                 "markers <!-- orrelis:nav --> and <!-- /orrelis:nav -->, and nothing else of them");
    parser.AddLongOption("assets", "with --into: the folder, inside the site, for orrelis-nav.css and orrelis-nav.js "
                                   "(default: the site's folder)");
    parser.AddLongSwitch("print-menu", "print the entry lines that would be used and write nothing");
    parser.AddLongSwitch("check", "report entries the page would leave out or read differently; write nothing");
    parser.AddSwitch("q", "quiet", "print no result lines and no warnings");
    parser.AddLongSwitch("version", "print the version and exit");
    parser.AddSwitch("h", "help", "show this help and exit", wxCMD_LINE_OPTION_HELP);
    parser.AddParam("MENU-FILE", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

std::optional<wxString> ReadGenerateOptions(const wxCmdLineParser& parser, const wxString& currentFolder,
                                            GenerateRequest& request, const std::optional<std::string>& siteAssets)
{
    StyleSettings& settings = request.settings;
    for (const SettingRow& row : AllSettingRows()) {
        wxString text;
        if (row.kind == SettingKind::Folder) {
            if (std::optional<wxString> problem = ReadOutput(parser, currentFolder, settings))
                return problem;
        } else if (row.kind == SettingKind::Switch) {
            if (parser.Found(row.option))
                settings.*std::get<bool StyleSettings::*>(row.member) = row.switchValue;
        } else if (parser.Found(row.option, &text)) {
            if (const std::optional<std::string> problem = ReadSettingText(row, text, settings))
                return wxString::Format("--%s: %s", row.option, wxString::FromUTF8(*problem));
        }
    }

    if (std::optional<wxString> problem = ReadIntoSiteOptions(parser, siteAssets, request))
        return problem;
    request.printMenu = parser.Found("print-menu");
    request.check = parser.Found("check");
    request.quiet = parser.Found("quiet");
    if (parser.GetParamCount() > 0)
        request.menuFile = parser.GetParam(0);
    return std::nullopt;
}
