#include "cli/console_output.h"

#include <wx/log.h>
#include <wx/msgout.h>

#include <cstdio>

const char kCommandName[] = "orrelis-generate";

namespace {

void WriteUtf8(FILE* stream, const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    std::fwrite(bytes.data(), 1, bytes.length(), stream);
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

}  // namespace

void PrintResult(const wxString& text)
{
    WriteUtf8(stdout, text);
}

void PrintDiagnostic(const wxString& line)
{
    std::fflush(stdout);
    WriteUtf8(stderr, wxString(kCommandName) + ": " + line + "\n");
}

ConsoleDiagnostics::ConsoleDiagnostics()
{
    delete wxLog::SetActiveTarget(new DiagnosticLog);
    delete wxMessageOutput::Set(new DiagnosticMessageOutput);
}

ConsoleDiagnostics::~ConsoleDiagnostics()
{
    delete wxLog::SetActiveTarget(nullptr);
    delete wxMessageOutput::Set(nullptr);
}
