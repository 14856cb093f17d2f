#pragma once
// The result bar's one-line words for what a command achieved; the details are in the log.

#include <wx/string.h>

#include <cstddef>

struct RunOutcome;
struct IntoSiteOutcome;

// "Site written to FOLDER." or how many files were not written there, and the warnings' count.
wxString RunSummary(const RunOutcome& outcome, size_t warnings, const wxString& folder);

// "Site opened from FOLDER.", and the count of warnings the reading gave.
wxString OpenedSiteSummary(const wxString& folder, size_t warnings);

// What Write into Site did in SITE: "Menu written into SITE: 2 pages written, 1 unchanged.",
// or the pages refused (then nothing was written), the files not written, a cancel, a site
// without marked pages; and the warnings' count.
wxString IntoSiteRunSummary(const IntoSiteOutcome& outcome, size_t warnings, const wxString& site);
