#pragma once
// Paths and writing of the generated text files. The directory is used exactly as typed and
// a file is written with one write of its whole content, so that a short write is visible.

#include <string>

#include <wx/string.h>

// directory, the path separator, the file name; nothing trimmed, the separator always added.
wxString OutputPath(const wxString& directory, const wxString& fileName);

enum class WriteOutcome {
    NotCreated,  // the file could not be created; the toolkit has logged why
    ShortWrite,  // created, but fewer bytes than the content were written
    Complete,
};

// Creates or truncates the file (permission bits 0666 before the umask), writes all bytes
// in one call and closes it.
WriteOutcome WriteWholeFile(const wxString& path, const std::string& bytes);
