#pragma once
// Where the main window opens: the plain command-line arguments (a site folder and/or a
// position) and keeping the window on a screen. Plain functions; the screens are passed in.

#include <wx/arrstr.h>
#include <wx/gdicmn.h>

#include <functional>
#include <vector>

// What the plain arguments ask for.
struct StartRequest {
    wxPoint position{50, 50};
    bool positionGiven = false;  // the arguments named a position (even one read as 50)
    wxString siteFolder;  // empty: start with the example entries
};

// One argument naming an existing folder opens that site; three arguments are FOLDER x y;
// exactly two are x y, each read as "%d" reads it (a coordinate that does not start with a
// number stays 50); anything else keeps (50, 50). `isFolder` says whether a path is a folder.
StartRequest ParseStartArguments(const wxArrayString& arguments,
                                 const std::function<bool(const wxString&)>& isFolder);

// The window position from exactly two plain arguments, as above.
wxPoint ParseWindowPosition(const wxArrayString& arguments);

// The command line with "--" put before the first argument that is a negative number, so that
// "-5" reaches the program as a coordinate and not as an unknown option. Element 0 is the
// program's name; an existing "--" is left as it is.
wxArrayString WithNegativeNumbersAsArguments(const wxArrayString& commandLine);

// The top-left corner for a window of this rectangle: the rectangle's own when it lies wholly
// on one screen; otherwise the nearest corner that puts it wholly on the screen it overlaps
// most (the first screen when it overlaps none), or at that screen's top left when it is
// larger than the screen.
wxPoint KeepOnScreens(const wxRect& window, const std::vector<wxRect>& screens);
