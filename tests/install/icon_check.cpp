// Usage: orrelis_icon_check <png file> <16|32>
// Exits 0 when the PNG has exactly the pixels of the program's XPM icon of that size: the
// same colour where the XPM paints, fully transparent where it leaves the pixel out.

#include <cstdio>
#include <cstring>

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/app_icon.h"

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[2], "16") != 0 && std::strcmp(argv[2], "32") != 0)) {
        std::fprintf(stderr, "usage: %s <png file> <16|32>\n", argv[0]);
        return 2;
    }
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk()) {
        std::fprintf(stderr, "the toolkit did not start\n");
        return 2;
    }
    // Load errors go to stderr instead of a message box.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxImage::AddHandler(new wxPNGHandler);

    const bool large = std::strcmp(argv[2], "32") == 0;
    const wxImage expected(large ? app_icon_32_xpm : app_icon_16_xpm);
    wxImage installed;
    if (!expected.IsOk() || !installed.LoadFile(argv[1], wxBITMAP_TYPE_PNG)) {
        std::fprintf(stderr, "cannot read %s or the built-in icon\n", argv[1]);
        return 1;
    }
    if (installed.GetSize() != expected.GetSize()) {
        std::fprintf(stderr, "%s is %dx%d, the icon is %dx%d\n", argv[1], installed.GetWidth(),
                     installed.GetHeight(), expected.GetWidth(), expected.GetHeight());
        return 1;
    }

    int differences = 0;
    for (int y = 0; y < expected.GetHeight(); ++y) {
        for (int x = 0; x < expected.GetWidth(); ++x) {
            const bool transparent = expected.IsTransparent(x, y);
            const unsigned char alpha =
                installed.HasAlpha() ? installed.GetAlpha(x, y) : wxIMAGE_ALPHA_OPAQUE;
            bool same;
            if (transparent)
                same = alpha == wxIMAGE_ALPHA_TRANSPARENT;
            else
                same = alpha == wxIMAGE_ALPHA_OPAQUE
                    && installed.GetRed(x, y) == expected.GetRed(x, y)
                    && installed.GetGreen(x, y) == expected.GetGreen(x, y)
                    && installed.GetBlue(x, y) == expected.GetBlue(x, y);
            if (!same && differences++ < 5)
                std::fprintf(stderr, "%s differs from the icon at (%d, %d)\n", argv[1], x, y);
        }
    }
    if (differences > 0) {
        std::fprintf(stderr, "%s: %d pixels differ\n", argv[1], differences);
        return 1;
    }
    return 0;
}
