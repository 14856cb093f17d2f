#include "app/window_placement.h"

#include <wx/config.h>

namespace {
const char* const kGroup = "/Window";
}  // namespace

WindowPlacement ReadWindowPlacement(wxConfigBase& config)
{
    WindowPlacement placement;
    const wxString previousPath = config.GetPath();
    config.SetPath(kGroup);
    const long width = config.ReadLong("Width", 0);
    const long height = config.ReadLong("Height", 0);
    if (width > 0 && height > 0) {
        placement.rect = wxRect(config.ReadLong("X", 0), config.ReadLong("Y", 0), width, height);
        placement.maximised = config.ReadBool("Maximised", false);
    }
    config.SetPath(previousPath);
    return placement;
}

void WriteWindowPlacement(wxConfigBase& config, const WindowPlacement& placement)
{
    const wxString previousPath = config.GetPath();
    config.SetPath(kGroup);
    config.Write("X", placement.rect.x);
    config.Write("Y", placement.rect.y);
    config.Write("Width", placement.rect.width);
    config.Write("Height", placement.rect.height);
    config.Write("Maximised", placement.maximised);
    config.SetPath(previousPath);
}
