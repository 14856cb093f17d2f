#pragma once
// Where the output folder chooser opens. The output folder field may name a folder that does
// not exist yet (a run creates it), and GTK's folder chooser, given such a path, opens on an
// empty "Recent" view instead; the nearest folder that does exist is the useful start.

#include <wx/string.h>

// `path` itself when it names an existing folder, else the nearest of its parent folders that
// exists. A relative path (an empty one included) is taken from the working directory, as a
// run takes it; "." and ".." are resolved, "~" is not. The result is absolute, without a
// trailing separator except for the root folder.
wxString NearestExistingFolder(const wxString& path);
