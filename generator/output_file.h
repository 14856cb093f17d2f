#pragma once
// Paths and writing of the generated files. The directory is used exactly as typed. A file is
// replaced safely: its bytes go to a new temporary file beside it, which takes the file's name
// only once it is complete and flushed to disk. So a failure leaves the earlier file as it
// was, the name is never opened (a link's target, a named pipe or a device behind it is never
// written to or waited on), and no temporary file stays behind.

#include <string>

#include <wx/string.h>

// directory, the path separator, the file name; nothing trimmed, the separator always added.
wxString OutputPath(const wxString& directory, const wxString& fileName);

// The folder a run writes into when none is chosen: "Output" in the working folder; empty
// when the working folder is not known.
wxString DefaultOutputDirectory(const wxString& workingDirectory);

// The address of the generated page in the folder: "file://" and the page's path (for an
// empty folder text, the page's name in the root, as the run would join them).
wxString PageAddress(const wxString& directory);

// Whether the directory text names a directory at all: an empty text or one of only blanks
// does not (it would put the files into the root or into a folder of blanks).
bool IsOutputDirectoryGiven(const wxString& directory);

enum class WriteOutcome {
    NotCreated,   // no temporary file could be made beside the name; logged with the name
    ShortWrite,   // the bytes did not all reach the disk; the toolkit logs a failed call
    NotReplaced,  // complete, but could not take the name (a folder stands there, say); logged
    Complete,
};

// Writes all bytes in one call to a new file beside `path` (permission bits 0666 before the
// umask), flushes it to disk and renames it to `path`, replacing whatever entry other than a
// folder had that name. The temporary file is removed on any failure.
WriteOutcome WriteWholeFile(const wxString& path, const std::string& bytes);
