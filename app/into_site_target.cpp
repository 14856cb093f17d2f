#include "app/into_site_target.h"

#include "generator/files/file_reading.h"
#include "generator/files/output_path.h"
#include "generator/page/page_markers.h"

#include <wx/filename.h>

namespace {

// The same folder however it was written: a trailing separator or "." make no difference.
bool SameFolder(const wxString& a, const wxString& b)
{
    if (a.empty() || b.empty())
        return false;
    return wxFileName::DirName(a).SameAs(wxFileName::DirName(b));
}

}  // namespace

IntoSiteTarget TargetOfChosenFolder(const IntoSiteTarget& kept, const wxString& folder)
{
    IntoSiteTarget target;
    target.site = folder;
    if (SameFolder(kept.site, folder))
        target.assetsFolder = kept.assetsFolder;
    return target;
}

IntoSiteRequest RequestOf(const IntoSiteTarget& target)
{
    IntoSiteRequest request;
    request.site = target.site;
    request.assetsFolder = target.assetsFolder;
    return request;
}

StyleSettings SettingsWrittenIntoSite(StyleSettings settings)
{
    settings.pageStyle = PageStyle::Modern;
    return settings;
}

wxString PageStyleNote(const StyleSettings& shown, const wxString& site)
{
    if (shown.pageStyle == PageStyle::Modern)
        return wxString();
    return site + ": the pages take the modern menu (the classic page's scripts and ids would clash with the "
                  "site's own); Page Style Classic stays for Generate.";
}

wxString MarkedRootPage(const wxString& site)
{
    for (const char* name : {"index.html", "index.htm"}) {
        const wxString path = OutputPath(site, name);
        if (!wxFileName::FileExists(path))
            continue;
        // The first of the two that exists is the root page, as a link to "x/" finds it.
        const FileBytes page = ReadWholeFile(path);
        return !page.problem && FindPageMarkers(page.bytes).nav ? path : wxString();
    }
    return wxString();
}
