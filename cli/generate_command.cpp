#include "cli/generate_command.h"

#include "cli/console_output.h"
#include "cli/generate_options.h"
#include "generator/files/file_reading.h"
#include "generator/files/output_path.h"
#include "generator/files/unfinished_file.h"
#include "generator/site/into_site_run.h"
#include "generator/site/site_reader.h"
#include "generator/site/run_check.h"
#include "generator/site/site_run.h"
#include "menu/item_line.h"
#include "menu/menu_check.h"
#include "menu/menu_file.h"
#include "program_version.h"

#include <wx/filefn.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include <cstdio>
#include <functional>
#include <new>
#include <unistd.h>

namespace {

const char kStandardInputName[] = "-";

wxString MenuFileLabel(const wxString& menuFile)
{
    return menuFile == kStandardInputName ? wxString("standard input") : menuFile;
}

// The item lines of the request into `menu`: the menu file's, or the default entries numbered
// from 1. Standard input is read whatever it is; a named file only when it is a regular file.
// The problem when there are none.
std::optional<wxString> LoadItemLines(const wxString& menuFile, MenuFileLines& menu)
{
    FileBytes file;
    if (menuFile.empty())
        file.bytes = DefaultMenuFileText();
    else
        file = menuFile == kStandardInputName ? ReadWholeStream(STDIN_FILENO) : ReadWholeFile(menuFile);
    if (file.problem)
        return wxString::Format("cannot read menu file '%s': %s", MenuFileLabel(menuFile), file.problem->c_str());
    menu = SplitMenuFile(std::move(file.bytes));
    if (menu.invalidLine != 0)
        return wxString::Format("%s:%zu: not valid UTF-8", MenuFileLabel(menuFile), menu.invalidLine);
    return std::nullopt;
}

FindingDepth DepthOf(const GenerateRequest& request)
{
    return request.check ? FindingDepth::Check : FindingDepth::Run;
}

// With --check, the settings findings (colours that read poorly, sizes too small to use) on
// standard output; true when there were any.
bool ReportSettingFindings(const GenerateRequest& request, const RunFindings& findings)
{
    if (!request.check)
        return false;
    for (const std::string& warning : findings.settings)
        if (!PrintResult(wxString::FromUTF8(warning.c_str()) + "\n"))
            break;
    return !findings.settings.empty();
}

// "file:line: reason" for each finding. With --check they go to standard output, markup
// included; else, markup aside (classic titles are HTML on purpose), as warnings.
int ReportFindings(const GenerateRequest& request, const MenuFileLines& menu)
{
    const RunFindings findings = CheckMenuLines(menu.lines, request.settings, DepthOf(request));
    const wxString label = request.menuFile.empty() ? wxString("default menu") : MenuFileLabel(request.menuFile);
    for (const MenuFinding& finding : findings.entries) {
        const wxString place = wxString::Format("%s:%zu: ", label, menu.lineNumbers[finding.index]);
        if (!request.check) {
            if (!request.quiet)
                PrintDiagnostic(place + "warning: " + finding.reason);
        } else if (!PrintResult(place + finding.reason + "\n")) {
            break;
        }
    }
    const bool lowContrast = ReportSettingFindings(request, findings);
    return findings.entries.empty() && !lowContrast ? kExitSuccess : kExitIncomplete;
}

// The input a run works from, for a message: the menu file, the site read, or the default menu.
wxString InputLabel(const wxCmdLineParser& parser)
{
    if (parser.GetParamCount() > 0)
        return "'" + MenuFileLabel(parser.GetParam(0)) + "'";
    wxString site;
    if (parser.Found("from-site", &site))
        return "'" + site + "'";
    return "the default menu";
}

// The current folder, or empty when it cannot be read (it was deleted, say).
wxString CurrentFolder()
{
    wxLogNull quiet;
    return wxGetCwd();
}

// Names the place of a menu entry in a message: "FILE:LINE: ".
using EntryPlace = std::function<wxString(const MenuFinding& finding)>;

IntoSiteRequest IntoRequestOf(const GenerateRequest& request)
{
    IntoSiteRequest into;
    into.site = request.intoSite;
    into.assetsFolder = request.assetsFolder;
    into.check = request.check;
    return into;
}

// Writes the menu into the marked pages of the request's site. Exit status 2 when a page was
// refused (nothing was written then), 1 when one was not written or no page holds the markers.
int WriteIntoSite(const std::vector<ItemLineView>& entries, const GenerateRequest& request)
{
    IntoSiteSinks sinks;
    sinks.result = [&request](const wxString& line) {
        if (!request.quiet)
            PrintResult(line);
    };
    sinks.summary = [](const wxString& line) { PrintResult(line); };
    sinks.problem = [](const wxString& line) { PrintDiagnostic(line); };
    sinks.warning = [&request](const wxString& line) {
        if (!request.quiet)
            PrintDiagnostic("warning: " + line);
    };
    const IntoSiteOutcome outcome = RunIntoSite(entries, request.settings, IntoRequestOf(request), sinks);
    if (outcome.Refused())
        return kExitBadInput;
    return outcome.Complete() && outcome.written + outcome.unchanged > 0 ? kExitSuccess : kExitIncomplete;
}

// With --check --into: every page's marker problems and every relative link of the menu that
// leads to no file of the site, as findings on standard output. True when there were any.
bool CheckIntoSite(const std::vector<ItemLineView>& entries, const GenerateRequest& request, const EntryPlace& place)
{
    IntoSiteSinks sinks;
    sinks.result = [](const wxString&) {};
    sinks.summary = [](const wxString&) {};
    sinks.problem = [](const wxString& line) { PrintResult(line + "\n"); };
    sinks.warning = sinks.problem;
    sinks.entryFinding = [&place](const MenuFinding& finding) {
        PrintResult(place(finding) + wxString::FromUTF8(finding.reason) + "\n");
    };
    return RunIntoSite(entries, request.settings, IntoRequestOf(request), sinks).findings > 0;
}

// Writes the site of these entries with the request's settings.
int WriteSite(std::vector<ItemLineView> entries, const GenerateRequest& request)
{
    if (!request.intoSite.empty())
        return WriteIntoSite(entries, request);
    const SiteRun run(
        std::move(entries), request.settings,
        [&request](const wxString& line) {
            if (!request.quiet)
                PrintResult(line);
        },
        [&request](const wxString& warning) {
            if (!request.quiet)
                PrintDiagnostic(wxString(warning).Trim());
        });
    return run.WriteAll() ? kExitSuccess : kExitIncomplete;
}

// With --from-site, reads the site; its settings become the ones that options override.
bool ReadStartingSite(const wxCmdLineParser& parser, GenerateRequest& request, SiteReading& site)
{
    if (!parser.Found("from-site", &request.siteFolder))
        return true;
    if (request.siteFolder.empty()) {
        PrintDiagnostic("--from-site: no site folder given");
        return false;
    }
    site = ReadSiteFolder(request.siteFolder);
    if (site.problem) {
        PrintDiagnostic(DescribeReadProblem(request.siteFolder, *site.problem));
        return false;
    }
    request.settings = site.settings;
    return true;
}

wxString SiteEntryPlace(const GenerateRequest& request, const MenuFinding& finding)
{
    return wxString::Format("%s: entry %zu: ", OutputPath(request.siteFolder, SiteFileName(SiteFile::IndexPage)),
                            finding.index + 1);
}

// Prints the entries read from the site as item lines, with a warning for each line that
// would not read back as its entry.
void PrintSiteEntries(const GenerateRequest& request, const std::vector<ItemLine>& entries)
{
    for (const ItemLine& entry : entries)
        if (!PrintResult(ComposeItemLine(entry.depth, entry.title, entry.link) + "\n"))
            return;
    if (request.quiet)
        return;
    for (const MenuFinding& finding : CheckEntriesAsLines(entries))
        PrintDiagnostic(SiteEntryPlace(request, finding) + "warning: its line does not read back the same: " +
                        finding.reason);
}

// The site's entries as read: they are written as they are, never through item lines, so
// only what the page makes of them can be reported.
int GenerateFromSiteEntries(const GenerateRequest& request, const std::vector<ItemLine>& entries)
{
    if (request.printMenu) {
        PrintSiteEntries(request, entries);
        return kExitSuccess;
    }
    if (request.check) {
        const RunFindings findings = CheckSiteEntries(ViewEntries(entries), request.settings, FindingDepth::Check);
        const bool lowContrast = ReportSettingFindings(request, findings);
        for (const MenuFinding& finding : findings.entries)
            if (!PrintResult(SiteEntryPlace(request, finding) + finding.reason + "\n"))
                break;
        const bool siteFindings =
            !request.intoSite.empty() &&
            CheckIntoSite(ViewEntries(entries), request,
                          [&request](const MenuFinding& finding) { return SiteEntryPlace(request, finding); });
        return findings.entries.empty() && !lowContrast && !siteFindings ? kExitSuccess : kExitIncomplete;
    }
    return WriteSite(ViewEntries(entries), request);
}

int Generate(const GenerateRequest& request, const SiteReading& site)
{
    if (!request.siteFolder.empty() && request.menuFile.empty())
        return GenerateFromSiteEntries(request, site.entries);
    MenuFileLines menu;
    if (const std::optional<wxString> problem = LoadItemLines(request.menuFile, menu)) {
        PrintDiagnostic(*problem);
        return kExitBadInput;
    }
    if (request.printMenu) {
        for (const std::string_view line : menu.lines)
            if (!PrintResult(wxString::FromUTF8(line.data(), line.size()) + "\n"))
                break;
        return kExitSuccess;
    }
    const int findings = ReportFindings(request, menu);
    if (request.check && !request.intoSite.empty()) {
        const wxString label = request.menuFile.empty() ? wxString("default menu") : MenuFileLabel(request.menuFile);
        const bool siteFindings = CheckIntoSite(ViewItemLines(menu.lines), request, [&](const MenuFinding& finding) {
            return wxString::Format("%s:%zu: ", label, menu.lineNumbers[finding.index]);
        });
        return siteFindings ? kExitIncomplete : findings;
    }
    if (request.check)
        return findings;
    // The entries view the file's bytes; the lines are no longer needed while the site is built.
    std::vector<ItemLineView> entries = ViewItemLines(menu.lines);
    std::vector<std::string_view>().swap(menu.lines);
    std::vector<size_t>().swap(menu.lineNumbers);
    return WriteSite(std::move(entries), request);
}

// Everything after the toolkit has started; the exit status before standard output is
// finished.
int RunWithToolkit(int argc, wxChar** argv)
{
    wxCmdLineParser parser(argc, argv);
    DescribeGenerateOptions(parser);
    switch (parser.Parse(false)) {
    case -1:
        PrintResult(parser.GetUsageString());
        return kExitSuccess;
    case 0:
        break;
    default:
        PrintDiagnostic(wxString::Format("try '%s --help'", kCommandName));
        return kExitBadInput;
    }
    if (parser.Found("version")) {
        PrintResult(wxString::Format("%s %s\n", kCommandName, kProgramVersion));
        return kExitSuccess;
    }

    GenerateRequest request;
    // A legal input can still need more memory than the system gives (under a limit of the
    // address space, say): the run ends with the input named, every file whole.
    try {
        SiteReading site;
        if (!ReadStartingSite(parser, request, site))
            return kExitBadInput;
        if (const std::optional<wxString> problem =
                ReadGenerateOptions(parser, CurrentFolder(), request, site.intoSiteAssets)) {
            PrintDiagnostic(*problem);
            return kExitBadInput;
        }
        return Generate(request, site);
    } catch (const std::bad_alloc&) {
        PrintDiagnostic(wxString::Format("%s: not enough memory to generate the site from it; no file was left "
                                         "half written",
                                         InputLabel(parser)));
        return kExitBadInput;
    }
}

}  // namespace

int RunGenerateCommand(int argc, char** argv)
{
    RemoveUnfinishedFileOnSignals();
    // Arguments and file names are UTF-8 whatever the locale says: cron and bare containers
    // run in the C locale, where the toolkit would take them as ASCII.
    std::vector<wxString> arguments;
    for (int index = 0; index < argc; ++index) {
        arguments.push_back(wxString::FromUTF8(argv[index]));
        // FromUTF8 gives an empty text for bytes that are not UTF-8.
        if (arguments.back().empty() && argv[index][0] != '\0') {
            std::fprintf(stderr, "%s: argument %d is not valid UTF-8\n", kCommandName, index);
            return kExitBadInput;
        }
    }
    std::vector<wxChar*> wideArguments;
    for (wxString& argument : arguments)
        wideArguments.push_back(const_cast<wxChar*>(argument.wc_str()));
    wideArguments.push_back(nullptr);
    int wideCount = argc;

    wxInitializer toolkit(wideCount, wideArguments.data());
    if (!toolkit.IsOk()) {
        std::fprintf(stderr, "%s: the toolkit could not be started\n", kCommandName);
        return kExitBadInput;
    }
    wxConvFileName = &wxConvUTF8;
    ConsoleDiagnostics diagnostics;
    const int status = RunWithToolkit(wideCount, wideArguments.data());
    // Output that did not arrive is trouble, whatever the run achieved.
    return FinishStandardOutput() ? status : kExitBadInput;
}
