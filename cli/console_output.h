#pragma once
// Where orrelis-generate's words go: results to standard output, diagnostics to standard
// error, each diagnostic line starting with the program's name. The toolkit's own messages
// (a file that cannot be created, a folder that cannot be made) are diagnostics too.

#include <wx/string.h>

extern const char kCommandName[];

// Writes the text to standard output as UTF-8, unchanged.
void PrintResult(const wxString& text);

// Writes "orrelis-generate: " and the line to standard error.
void PrintDiagnostic(const wxString& line);

// Sends the toolkit's log messages and its command-line parser's messages to standard error
// as diagnostics, for as long as the object lives.
class ConsoleDiagnostics {
public:
    ConsoleDiagnostics();
    ~ConsoleDiagnostics();
    ConsoleDiagnostics(const ConsoleDiagnostics&) = delete;
    ConsoleDiagnostics& operator=(const ConsoleDiagnostics&) = delete;
};
