#include "generator/output_file.h"

#include <wx/file.h>
#include <wx/filename.h>

wxString OutputPath(const wxString& directory, const wxString& fileName)
{
    return directory + wxFileName::GetPathSeparator() + fileName;
}

WriteOutcome WriteWholeFile(const wxString& path, const std::string& bytes)
{
    wxFile file;
    if (!file.Create(path, true, wxS_DEFAULT))
        return WriteOutcome::NotCreated;
    const size_t written = file.Write(bytes.data(), bytes.size());
    file.Close();
    return written == bytes.size() ? WriteOutcome::Complete : WriteOutcome::ShortWrite;
}
