#pragma once
// Where a run's files go: the output folder's path, the name of the folder a run writes into
// when none is chosen, and the address of the generated page.

#include <wx/string.h>

// directory, the path separator, the file name; nothing trimmed, the separator always added.
wxString OutputPath(const wxString& directory, const wxString& fileName);

// The folder a run writes into when none is chosen: this one in the working folder; empty
// when the working folder is not known.
constexpr char kDefaultOutputFolder[] = "Output";
wxString DefaultOutputDirectory(const wxString& workingDirectory);

// The address of the generated page in the folder: "file://" and the page's path (for an
// empty folder text, the page's name in the root, as the run would join them).
wxString PageAddress(const wxString& directory);

// Whether the directory text names a directory at all: an empty text or one of only blanks
// does not (it would put the files into the root or into a folder of blanks).
bool IsOutputDirectoryGiven(const wxString& directory);
