#pragma once
// Lists what a folder holds, for checking that a run left nothing behind or wrote nothing.

#include <wx/dir.h>

#include <set>
#include <string>

// Every entry of the folder by name, hidden ones included; empty when it cannot be read.
inline std::set<std::string> EntriesOf(const std::string& folder)
{
    std::set<std::string> names;
    wxDir dir(wxString::FromUTF8(folder));
    wxString name;
    for (bool found = dir.IsOpened() && dir.GetFirst(&name, "", wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); found;
         found = dir.GetNext(&name))
        names.insert(name.ToStdString(wxConvUTF8));
    return names;
}
