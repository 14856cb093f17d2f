/*
 * Finds the guide from the running executable's path, not the current folder: /opt/x/bin/app leads
 * to /opt/x/share/orrelis/guide.html.
 */
#include "app/user_guide.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

wxString InstalledGuidePath()
{
    wxFileName guide(wxStandardPaths::Get().GetExecutablePath());
    guide.RemoveLastDir();
    guide.AppendDir("share");
    guide.AppendDir("orrelis");
    guide.SetFullName("guide.html");
    guide.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return guide.FileExists() ? guide.GetFullPath() : wxString();
}
