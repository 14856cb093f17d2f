#pragma once
// Where the HTML user guide installed with the program lies: share/orrelis/guide.html beside
// the program's bin folder (the build tree keeps a copy at the same place).

#include <wx/string.h>

// The guide's path, or empty when it is not there.
wxString InstalledGuidePath();
