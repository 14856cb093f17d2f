#include "app/preview_placement.h"

#include <wx/config.h>

namespace {
const char* const kGroup = "/Preview";
const int kGap = 10;
const wxSize kFirstSize(700, 600);
}  // namespace

PreviewPlacement ReadPreviewPlacement(wxConfigBase& config)
{
    PreviewPlacement placement;
    const wxString previousPath = config.GetPath();
    config.SetPath(kGroup);
    placement.shown = config.ReadBool("Shown", false);
    const long width = config.ReadLong("Width", 0);
    const long height = config.ReadLong("Height", 0);
    if (width > 0 && height > 0)
        placement.rect = wxRect(config.ReadLong("X", 0), config.ReadLong("Y", 0), width, height);
    config.SetPath(previousPath);
    return placement;
}

void WritePreviewPlacement(wxConfigBase& config, const PreviewPlacement& placement)
{
    const wxString previousPath = config.GetPath();
    config.SetPath(kGroup);
    config.Write("Shown", placement.shown);
    config.Write("X", placement.rect.x);
    config.Write("Y", placement.rect.y);
    config.Write("Width", placement.rect.width);
    config.Write("Height", placement.rect.height);
    config.SetPath(previousPath);
}

wxRect PreviewBeside(const wxRect& mainWindow)
{
    return wxRect(wxPoint(mainWindow.GetRight() + 1 + kGap, mainWindow.y), kFirstSize);
}
