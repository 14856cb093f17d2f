#pragma once
// Writes the menu into the pages of a user's own site: every page below the site's folder that
// holds the menu's markers gets the menu for that page between them, and nothing else of it
// changes; the shared style sheet and script go once into the assets' folder. It works in two
// passes: the first reads and checks every page and writes nothing when any page is refused;
// the second reads each page to be changed again, leaves out one that changed meanwhile and
// replaces the others whole through the safe write. A page (or shared file) whose new bytes are
// its old ones is not written at all, so a second run changes nothing.

#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "menu/item_line.h"
#include "menu/menu_check.h"
#include "style/style_settings.h"

struct IntoSiteRequest {
    wxString site;             // the site's root folder
    std::string assetsFolder;  // the shared files' folder from the root: "" or ending in "/"
    bool check = false;        // report what is found, write nothing
};

// What a run achieved, counted as it ran.
struct IntoSiteOutcome {
    size_t written = 0;         // pages written
    size_t unchanged = 0;       // marked pages whose bytes stay
    size_t withoutMarkers = 0;  // pages left alone
    size_t refused = 0;         // pages the first pass refused (nothing is written then)
    size_t notWritten = 0;      // pages and shared files the second pass could not write
    size_t findings = 0;        // with a check: the findings reported
    size_t warnings = 0;
    bool cancelled = false;
    bool Refused() const { return refused > 0; }
    bool Complete() const { return refused == 0 && notWritten == 0 && !cancelled; }
};

struct IntoSiteSinks {
    std::function<void(const wxString& line)> result;   // each written file
    std::function<void(const wxString& line)> summary;  // the last line of a run that wrote
    std::function<void(const wxString& line)> problem;  // "PATH:LINE: reason" of each refusal or failure
    std::function<void(const wxString& line)> warning;
    // Asked before each page of the second pass (done, of total); false ends the run there:
    // pages written stay new.
    std::function<bool(size_t done, size_t total)> progress;
    // Called between the passes (a test changes a page there).
    std::function<void()> betweenPasses;
    // With a check: a finding about an entry of the menu, by its index.
    std::function<void(const MenuFinding& finding)> entryFinding;
};

IntoSiteOutcome RunIntoSite(const std::vector<ItemLineView>& entries, const StyleSettings& settings,
                            const IntoSiteRequest& request, const IntoSiteSinks& sinks);

// "SITE: 3 pages written, 1 unchanged, 2 without markers.", with the pages not written and a
// cancel when there were any; the last result line of a run.
wxString IntoSiteSummary(const wxString& site, const IntoSiteOutcome& outcome);

// The first page below the folder that holds the menu's nav markers, as a path from the
// folder; empty when there is none. A run that writes a demonstration page refuses such a
// folder: its index.html may be a user's home page.
std::string FirstMarkedPage(const wxString& folder);

// Whether an assets folder text can be used: relative, inside the site, of plain names
// (letters, digits, "-", "_", ".") without "." or ".." folders. The problem, or empty.
std::string AssetsFolderProblem(const std::string& folder);
