#include "generator/site/site_reader.h"

#include "generator/base/site_files.h"
#include "generator/files/folder_lock.h"
#include "generator/files/output_path.h"
#include "generator/site/into_site_reader.h"
#include "generator/site/into_site_run.h"
#include "generator/site/page_styles.h"

SiteReading ReadSiteOfEitherStyle(const NamedSiteFileLoader& load)
{
    // index.html is read once: it tells the style, and its reader takes it from here.
    const FileBytes page = load(SiteFileName(SiteFile::IndexPage));
    if (page.problem)
        return FailedReading(SiteFileName(SiteFile::IndexPage), CannotBeRead(*page.problem));
    return PageStyleOfPage(page.bytes).read(page.bytes, load);
}

SiteReading ReadSiteFolder(const wxString& folder)
{
    // A run that is writing into the folder is waited for: no file is read from two runs.
    const FolderReadLock lock(folder);
    // A user's own site that holds the menu in its pages is read from those pages.
    if (!FirstMarkedPage(folder).empty())
        return ReadIntoSite(folder);
    return ReadSiteOfEitherStyle([&folder](const std::string& name) {
        return ReadWholeFile(OutputPath(folder, wxString::FromUTF8(name.c_str())));
    });
}

wxString DescribeReadProblem(const wxString& folder, const ReadProblem& problem)
{
    wxString text = OutputPath(folder, wxString::FromUTF8(problem.file));
    if (problem.line != 0)
        text << ':' << problem.line;
    return text + ": " + wxString::FromUTF8(problem.reason);
}
