#include "cli/generate_command.h"

#include "cli/console_output.h"
#include "cli/generate_options.h"
#include "generator/output_file.h"
#include "generator/site_reader.h"
#include "generator/site_run.h"
#include "menu/item_line.h"
#include "menu/menu_check.h"
#include "menu/menu_file.h"
#include "program_version.h"

#include <wx/filefn.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

const char kStandardInputName[] = "-";

wxString MenuFileLabel(const wxString& menuFile)
{
    return menuFile == kStandardInputName ? wxString("standard input") : menuFile;
}

wxString CannotRead(const wxString& menuFile, int error)
{
    return wxString::Format("cannot read menu file '%s': %s", MenuFileLabel(menuFile), std::strerror(error));
}

// The menu file's bytes, or false with the reason in `problem`.
bool ReadMenuBytes(const wxString& menuFile, std::string& bytes, wxString& problem)
{
    const bool standardInput = menuFile == kStandardInputName;
    FILE* file = standardInput ? stdin : std::fopen(menuFile.fn_str(), "rb");
    if (!file) {
        problem = CannotRead(menuFile, errno);
        return false;
    }
    struct stat status;
    if (fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode))
        bytes.reserve(static_cast<size_t>(status.st_size));
    char buffer[1 << 16];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, count);
    const int error = std::ferror(file) ? errno : 0;
    if (!standardInput)
        std::fclose(file);
    if (error != 0)
        problem = CannotRead(menuFile, error);
    return error == 0;
}

// The item lines of the request: the menu file's, or the default entries numbered from 1.
bool LoadItemLines(const wxString& menuFile, MenuFileLines& menu, wxString& problem)
{
    std::string bytes;
    if (menuFile.empty())
        bytes = DefaultMenuFileText();
    else if (!ReadMenuBytes(menuFile, bytes, problem))
        return false;
    menu = SplitMenuFile(bytes);
    if (menu.invalidLine != 0) {
        problem = wxString::Format("%s:%zu: not valid UTF-8", MenuFileLabel(menuFile), menu.invalidLine);
        return false;
    }
    return true;
}

// "file:line: reason" for each finding; with --check on standard output, else as warnings.
int ReportFindings(const GenerateRequest& request, const MenuFileLines& menu)
{
    const std::vector<MenuFinding> findings = CheckItemLines(menu.lines);
    const wxString label = request.menuFile.empty() ? wxString("default menu") : MenuFileLabel(request.menuFile);
    for (const MenuFinding& finding : findings) {
        const wxString place = wxString::Format("%s:%zu: ", label, menu.lineNumbers[finding.index]);
        if (request.check)
            PrintResult(place + finding.reason + "\n");
        else if (!request.quiet)
            PrintDiagnostic(place + "warning: " + finding.reason);
    }
    return findings.empty() ? kExitSuccess : kExitIncomplete;
}

// The current folder, or empty when it cannot be read (it was deleted, say).
wxString CurrentFolder()
{
    wxLogNull quiet;
    return wxGetCwd();
}

// Writes the site of these entries with the request's settings.
int WriteSite(std::vector<MenuEntryView> entries, const GenerateRequest& request)
{
    const SiteRun run(std::move(entries), request.settings, [&request](const wxString& line) {
        if (!request.quiet)
            PrintResult(line);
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

// Prints the entries read from the site as item lines, with a warning for each line that
// would not read back as its entry.
void PrintSiteEntries(const GenerateRequest& request, const std::vector<ItemLine>& entries)
{
    for (const ItemLine& entry : entries)
        PrintResult(ComposeItemLine(entry.depth, entry.title, entry.link) + "\n");
    if (request.quiet)
        return;
    const wxString page = OutputPath(request.siteFolder, site_files::kIndexPage);
    for (const MenuFinding& finding : CheckEntriesAsLines(entries))
        PrintDiagnostic(wxString::Format("%s: entry %zu: warning: its line does not read back the same: %s", page,
                                         finding.index + 1, finding.reason));
}

// The site's entries as read: they are written as they are, never through item lines, so
// they need no check.
int GenerateFromSiteEntries(const GenerateRequest& request, const std::vector<ItemLine>& entries)
{
    if (request.printMenu) {
        PrintSiteEntries(request, entries);
        return kExitSuccess;
    }
    if (request.check)
        return kExitSuccess;
    return WriteSite(ViewEntries(entries), request);
}

int Generate(const GenerateRequest& request, const SiteReading& site)
{
    if (!request.siteFolder.empty() && request.menuFile.empty())
        return GenerateFromSiteEntries(request, site.entries);
    MenuFileLines menu;
    wxString problem;
    if (!LoadItemLines(request.menuFile, menu, problem)) {
        PrintDiagnostic(problem);
        return kExitBadInput;
    }
    if (request.printMenu) {
        for (const std::wstring_view line : menu.lines)
            PrintResult(wxString(line.data(), line.size()) + "\n");
        return kExitSuccess;
    }
    const int findings = ReportFindings(request, menu);
    if (request.check)
        return findings;
    return WriteSite(ViewItemLines(menu.lines), request);
}

}  // namespace

int RunGenerateCommand(int argc, char** argv)
{
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk()) {
        std::fprintf(stderr, "%s: the toolkit could not be started\n", kCommandName);
        return kExitBadInput;
    }
    ConsoleDiagnostics diagnostics;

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
    SiteReading site;
    if (!ReadStartingSite(parser, request, site))
        return kExitBadInput;
    const wxString problem = ReadGenerateOptions(parser, CurrentFolder(), request);
    if (!problem.empty()) {
        PrintDiagnostic(problem);
        return kExitBadInput;
    }
    return Generate(request, site);
}
