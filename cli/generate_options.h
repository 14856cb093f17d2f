#pragma once
// The command line of orrelis-generate: which options it takes, and how their texts become
// the same settings record that the main window fills from its controls.

#include <optional>
#include <string>

#include <wx/cmdline.h>
#include <wx/string.h>

#include "style/style_settings.h"

// What one call of the program asks for.
struct GenerateRequest {
    StyleSettings settings;   // the start values, or the site's, with every given option applied
    wxString menuFile;        // empty: the default entries or the site's; "-": standard input
    wxString siteFolder;      // --from-site: the site whose entries and settings are used
    bool printMenu = false;   // print the entry lines and write nothing
    bool check = false;       // report findings and write nothing
    bool quiet = false;       // no result lines, no warnings
    wxString intoSite;        // --into: the user's own site whose marked pages take the menu
    std::string assetsFolder; // --assets: the shared files' folder from that site's root ("" or ending in "/")
};

// Declares every option, switch and the optional menu file on the parser.
void DescribeGenerateOptions(wxCmdLineParser& parser);

// Reads a parsed command line into the request, each given option over the settings that the
// request already holds (with --from-site, the site's; `siteAssets` is the shared files' folder
// of a site read that holds the menu in its own pages, the default of --assets). None when every value is valid, else one line naming the option and
// what is wrong with its value.
std::optional<wxString> ReadGenerateOptions(const wxCmdLineParser& parser, const wxString& currentFolder,
                                            GenerateRequest& request,
                                            const std::optional<std::string>& siteAssets = std::nullopt);
