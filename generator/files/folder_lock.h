#pragma once
// Advisory locks on a folder itself (no file is added to it): a run that writes a site holds
// its folder alone, a reader holds it shared, so the files read are all of one run.

#include <wx/string.h>

// Opens the folder for locking and for making files relative to it; -1 with errno set when it
// cannot be opened.
int OpenFolder(const wxString& directory);

enum class FolderLockKind { Shared, Alone };

// Takes the lock on the open folder, waiting (and saying so in the log) while another process
// holds one that conflicts. A file system without such locks is used without one.
void LockFolder(int descriptor, const wxString& directory, FolderLockKind kind);

// Holds a shared lock on a folder while a site is read from it: a run that holds the folder
// alone is waited for. A folder that cannot be opened is read without a lock.
class FolderReadLock {
public:
    explicit FolderReadLock(const wxString& directory);
    ~FolderReadLock();
    FolderReadLock(const FolderReadLock&) = delete;
    FolderReadLock& operator=(const FolderReadLock&) = delete;

private:
    int descriptor = -1;
};
