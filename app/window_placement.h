#pragma once
// The main window's size, place and maximised state, kept between runs with the window's other
// state, so that the window opens as the user left it.

#include <wx/gdicmn.h>

class wxConfigBase;

struct WindowPlacement {
    wxRect rect;  // the size and place when not maximised; empty: nothing kept
    bool maximised = false;
};

WindowPlacement ReadWindowPlacement(wxConfigBase& config);
void WriteWindowPlacement(wxConfigBase& config, const WindowPlacement& placement);
