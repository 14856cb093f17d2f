#include "app/nearest_folder.h"

#include <wx/filefn.h>
#include <wx/filename.h>

wxString NearestExistingFolder(const wxString& path)
{
    // Joined by hand: the file name class would take a leading "~" for the home folder.
    const wxString absolute = path.StartsWith(wxFILE_SEP_PATH) ? path : wxGetCwd() + wxFILE_SEP_PATH + path;
    wxFileName folder = wxFileName::DirName(absolute);
    folder.Normalize(wxPATH_NORM_DOTS);
    while (!folder.DirExists() && folder.GetDirCount() > 0)
        folder.RemoveLastDir();
    return folder.GetPath(wxPATH_GET_VOLUME | wxPATH_NO_SEPARATOR);
}
