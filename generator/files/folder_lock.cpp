#include "generator/files/folder_lock.h"

#include <wx/log.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

int OpenFolder(const wxString& directory)
{
    return open(directory.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void LockFolder(int descriptor, const wxString& directory, FolderLockKind kind)
{
    const int operation = kind == FolderLockKind::Alone ? LOCK_EX : LOCK_SH;
    if (flock(descriptor, operation | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        return;
    wxLogMessage("waiting for another run to finish writing into '%s'", directory);
    while (flock(descriptor, operation) != 0 && errno == EINTR) {
    }
}

FolderReadLock::FolderReadLock(const wxString& directory) : descriptor(OpenFolder(directory))
{
    if (descriptor != -1)
        LockFolder(descriptor, directory, FolderLockKind::Shared);
}

FolderReadLock::~FolderReadLock()
{
    if (descriptor != -1)
        close(descriptor);
}
