#include "app/result_summary.h"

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
