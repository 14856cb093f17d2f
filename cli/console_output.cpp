#include "cli/console_output.h"

#include <wx/debug.h>
#include <wx/log.h>
#include <wx/msgout.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

const char kCommandName[] = "orrelis-generate";

namespace {

// The first error of standard output, 0 while every write has arrived.
int outputError = 0;

// Writes to standard output, noting the first failure.
bool WriteToOutput(const char* bytes, size_t length)
{
    if (outputError != 0)
        return false;
    errno = 0;
    if (std::fwrite(bytes, 1, length, stdout) != length || std::ferror(stdout)) {
        outputError = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

bool FlushOutput()
{
    if (outputError != 0)
        return false;
    errno = 0;
    if (std::fflush(stdout) != 0) {
        outputError = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

// The toolkit's log messages, one diagnostic line each, with the level in words.
class DiagnosticLog : public wxLog {
protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        const char* prefix = level <= wxLOG_Error ? "error: " : level == wxLOG_Warning ? "warning: " : "";
        PrintDiagnostic(prefix + message);
    }
};

// The command-line parser's complaints ("Unknown long option 'x'"), possibly several lines.
class DiagnosticMessageOutput : public wxMessageOutput {
public:
    void Output(const wxString& text) override
    {
        wxString rest = text;
        rest.Trim();
        for (const wxString& line : wxSplit(rest, '\n', '\0'))
            PrintDiagnostic(line);
    }
};

// A debugging assertion of the toolkit says nothing to a user of the command line: bad input
// is refused in the program's own words.
void IgnoreAssertion(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
}

}  // namespace

bool PrintResult(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return WriteToOutput(bytes.data(), bytes.length());
}

void PrintDiagnostic(const wxString& line)
{
    // Results printed before the diagnostic come first where both go to one terminal.
    FlushOutput();
    const wxString text = wxString(kCommandName) + ": " + line + "\n";
    const wxScopedCharBuffer bytes = text.utf8_str();
    std::fwrite(bytes.data(), 1, bytes.length(), stderr);
}

bool FinishStandardOutput()
{
    if (FlushOutput())
        return true;
    PrintDiagnostic(wxString::Format("error: cannot write to standard output: %s", std::strerror(outputError)));
    return false;
}

ConsoleDiagnostics::ConsoleDiagnostics()
{
    delete wxLog::SetActiveTarget(new DiagnosticLog);
    delete wxMessageOutput::Set(new DiagnosticMessageOutput);
    wxSetAssertHandler(IgnoreAssertion);
}

ConsoleDiagnostics::~ConsoleDiagnostics()
{
    delete wxLog::SetActiveTarget(nullptr);
    delete wxMessageOutput::Set(nullptr);
}
