#pragma once
// Where the Preview window stands and whether it is shown, kept between runs with the window's
// other state.

#include <wx/gdicmn.h>

class wxConfigBase;

struct PreviewPlacement {
    wxRect rect;  // empty: never placed, so it opens beside the main window
    bool shown = false;
};

PreviewPlacement ReadPreviewPlacement(wxConfigBase& config);
void WritePreviewPlacement(wxConfigBase& config, const PreviewPlacement& placement);

// The place of a first showing: to the right of the main window, level with its top.
wxRect PreviewBeside(const wxRect& mainWindow);
