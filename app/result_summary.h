#pragma once
// The result bar's one-line words for what a command achieved; the details are in the log.

#include <wx/string.h>

#include <cstddef>

struct RunOutcome;

// "Site written to FOLDER." or how many files were not written there, and the warnings' count.
wxString RunSummary(const RunOutcome& outcome, size_t warnings, const wxString& folder);

// "Site opened from FOLDER.", and the count of warnings the reading gave.
wxString OpenedSiteSummary(const wxString& folder, size_t warnings);
