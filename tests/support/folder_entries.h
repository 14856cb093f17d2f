#pragma once
// Lists what a folder holds, for checking that a run left nothing behind or wrote nothing, and
// leaves special files in it for a run to meet.

#include <wx/dir.h>
#include <wx/filefn.h>

#include <set>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Every entry of the folder by name, hidden ones included; empty when it does not exist or
// cannot be read. A missing folder is checked first: opening one would log an error.
inline std::set<std::string> EntriesOf(const std::string& folder)
{
    std::set<std::string> names;
    if (!wxDirExists(wxString::FromUTF8(folder)))
        return names;
    wxDir dir(wxString::FromUTF8(folder));
    wxString name;
    for (bool found = dir.IsOpened() && dir.GetFirst(&name, "", wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); found;
         found = dir.GetNext(&name))
        names.insert(name.ToStdString(wxConvUTF8));
    return names;
}

// Binds a Unix socket at the path and closes it, leaving the socket file behind; false when
// the path is too long for a socket address or the bind fails.
inline bool LeaveSocketAt(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const int socketHandle = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = bind(socketHandle, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(socketHandle);
    return bound;
}
