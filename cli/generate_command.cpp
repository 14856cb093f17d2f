#include "cli/generate_command.h"

#include "cli/console_output.h"
#include "cli/generate_options.h"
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

int Generate(const GenerateRequest& request)
{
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

    const SiteRun run(ViewItemLines(menu.lines), request.settings, [&request](const wxString& line) {
        if (!request.quiet)
            PrintResult(line);
    });
    return run.WriteAll() ? kExitSuccess : kExitIncomplete;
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
    const wxString problem = ReadGenerateOptions(parser, CurrentFolder(), request);
    if (!problem.empty()) {
        PrintDiagnostic(problem);
        return kExitBadInput;
    }
    return Generate(request);
}
