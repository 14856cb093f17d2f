#pragma once
// What File > Write into Site writes and where, decided apart from the window: the folder and
// shared-files folder of the site, the settings its pages take, and the page that "View
// generated Menu" opens afterwards.

#include "generator/site/into_site_run.h"
#include "style/style_settings.h"

#include <string>

#include <wx/string.h>

// The site that Write into Site offers: the one last opened or written into.
struct IntoSiteTarget {
    wxString site;             // empty until a site was opened or written into
    std::string assetsFolder;  // the shared files' folder from the site's root: "" or ending in "/"
};

// The target after the user chose `folder`: the kept target's shared-files folder stays when
// it is the same site (its pages already refer to it), else the shared files go to the root.
IntoSiteTarget TargetOfChosenFolder(const IntoSiteTarget& kept, const wxString& folder);

IntoSiteRequest RequestOf(const IntoSiteTarget& target);

// Other people's pages take the modern menu only (the classic page's scripts and ids are global
// names): the settings with the modern page style.
StyleSettings SettingsWrittenIntoSite(StyleSettings settings);

// The log line that tells a user whose Page Style is Classic what the site's pages got instead;
// empty for the modern style.
wxString PageStyleNote(const StyleSettings& shown, const wxString& site);

// The site's root page (index.html, else index.htm) as a path when it holds the menu's markers;
// empty when it does not or there is none.
wxString MarkedRootPage(const wxString& site);
