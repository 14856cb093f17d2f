#include "generator/files/output_path.h"

#include "generator/base/site_files.h"

#include <wx/filename.h>

wxString OutputPath(const wxString& directory, const wxString& fileName)
{
    return directory + wxFileName::GetPathSeparator() + fileName;
}

wxString DefaultOutputDirectory(const wxString& workingDirectory)
{
    return workingDirectory.empty() ? wxString() : OutputPath(workingDirectory, kDefaultOutputFolder);
}

wxString PageAddress(const wxString& directory)
{
    return "file://" + OutputPath(directory, SiteFileName(SiteFile::IndexPage));
}

bool IsOutputDirectoryGiven(const wxString& directory)
{
    return !directory.Strip(wxString::both).empty();
}
