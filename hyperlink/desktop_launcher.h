#pragma once
// Starts the desktop's handler for a file type with one target, without a shell.
//
// The toolkit's open command is a single string with the target wrapped in quotes but not
// escaped, so a quote or "$" in the target would change the command. Here the command is asked
// for with a harmless placeholder, split into words, and the target replaces the placeholder
// inside its word: the target stays exactly one argument whatever it holds.

#include <wx/arrstr.h>
#include <wx/string.h>

class wxFileType;

// Splits a command line into words the way a POSIX shell would for plain words, single and
// double quotes and backslash escapes (no expansion of any kind): the toolkit's Unix rules.
wxArrayString SplitCommandWords(const wxString& command);

// The argument vector that opens `target` with the file type's open command; empty when the
// file type has no open command.
wxArrayString BuildOpenArguments(wxFileType& fileType, const wxString& target);

// Starts the program named by `arguments` and does not wait for it. False when there is
// nothing to start or the program is not an executable file (looked up in PATH when named
// without a folder): a started child cannot tell that its program is missing.
bool StartDetached(const wxArrayString& arguments);

// Opens `path` with the handler registered for the file extension (without the dot). False,
// and silent, when there is no file type or no open command or it could not be started.
bool OpenWithExtensionHandler(const wxString& extension, const wxString& path);

// Opens `target` with the handler registered for the MIME type, removing every "file://"
// from the command so that a local page reaches the handler as a plain path.
// False, and silent, when there is no file type or no open command or it could not be started.
bool OpenWithMimeTypeHandler(const wxString& mimeType, const wxString& target);
