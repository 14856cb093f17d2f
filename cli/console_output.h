#pragma once
// Where orrelis-generate's words go: results to standard output, diagnostics to standard
// error, each diagnostic line starting with the program's name. The toolkit's own messages
// (a file that cannot be created, a folder that cannot be made) are diagnostics too. Every
// write to standard output is checked: a result that did not reach it (a full disk, a closed
// pipe) makes the run fail.

#include <wx/string.h>

extern const char kCommandName[];

// Writes the text to standard output as UTF-8, unchanged. False once standard output has
// failed; nothing more is written to it then.
bool PrintResult(const wxString& text);

// Writes "orrelis-generate: " and the line to standard error.
void PrintDiagnostic(const wxString& line);

// Flushes standard output. False, with a diagnostic that gives the reason, when anything
// written to it did not arrive.
bool FinishStandardOutput();

// Sends the toolkit's log messages and its command-line parser's messages to standard error
// as diagnostics, and keeps its debugging assertions away from the user, for as long as the
// object lives.
class ConsoleDiagnostics {
public:
    ConsoleDiagnostics();
    ~ConsoleDiagnostics();
    ConsoleDiagnostics(const ConsoleDiagnostics&) = delete;
    ConsoleDiagnostics& operator=(const ConsoleDiagnostics&) = delete;
};
