#include "app/result_summary.h"

#include "generator/site/into_site_run.h"
#include "generator/site/site_run.h"

namespace {

wxString CountOf(size_t count, const char* one, const char* many)
{
    return wxString::Format("%zu %s", count, count == 1 ? one : many);
}

wxString WithWarnings(wxString summary, size_t warnings)
{
    if (warnings > 0)
        summary += wxString::Format(", %s in the log", CountOf(warnings, "warning", "warnings"));
    return summary + ".";
}

}  // namespace

wxString RunSummary(const RunOutcome& outcome, size_t warnings, const wxString& folder)
{
    return WithWarnings(outcome.Complete()
                            ? wxString::Format("Site written to %s", folder)
                            : wxString::Format("%s of %zu not written to %s",
                                               CountOf(outcome.filesNotWritten, "file", "files"), outcome.files, folder),
                        warnings);
}

wxString OpenedSiteSummary(const wxString& folder, size_t warnings)
{
    return WithWarnings(wxString::Format("Site opened from %s", folder), warnings);
}

wxString IntoSiteRunSummary(const IntoSiteOutcome& outcome, size_t warnings, const wxString& site)
{
    if (outcome.Refused())
        return WithWarnings(wxString::Format("%s refused in %s, nothing written",
                                             CountOf(outcome.refused, "page", "pages"), site),
                            warnings);
    if (outcome.written + outcome.unchanged + outcome.notWritten == 0 && !outcome.cancelled)
        return WithWarnings(wxString::Format("No page in %s holds the menu's markers, nothing written", site),
                            warnings);
    wxString summary = wxString::Format("%s %s: %s written, %zu unchanged",
                                        outcome.Complete() ? "Menu written into" : "Menu not fully written into", site,
                                        CountOf(outcome.written, "page", "pages"), outcome.unchanged);
    if (outcome.notWritten > 0)
        summary += wxString::Format(", %s not written", CountOf(outcome.notWritten, "file", "files"));
    if (outcome.cancelled)
        summary += ", cancelled";
    return WithWarnings(summary, warnings);
}
