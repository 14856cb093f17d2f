#include "generator/files/safe_write.h"

#include "generator/files/folder_lock.h"
#include "generator/files/output_path.h"
#include "generator/files/unfinished_file.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries so many names before giving up when each is taken already (left by a run that
// crashed, say).
const unsigned kTemporaryNameAttempts = 100;

// A new name beside the file: its own name with the process id and a counter appended, so
// that neither two writes of this process nor two programs at once pick the same one.
wxString TemporaryName(const wxString& fileName)
{
    static unsigned counter = 0;
    return fileName + wxString::Format(".%ld-%u.part", static_cast<long>(getpid()), counter++);
}

// Logs the message with the system's words for the error after it, as the toolkit's file
// calls do. The error is passed in: formatting the message may change errno.
void LogSystemError(int error, const wxString& message)
{
    wxLogError("%s (error %d: %s)", message, error, wxSysErrorMsgStr(error));
}

// Writes every byte, going on after a write that took only part of them; false with errno
// set when a write fails (a full disk, a file size limit).
bool WriteEveryByte(int descriptor, std::string_view bytes)
{
    // Linux writes at most about 2 GiB in one call.
    constexpr size_t kLargestWrite = size_t(1) << 30;
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = write(descriptor, bytes.data() + written, std::min(bytes.size() - written, kLargestWrite));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            if (count == 0)
                errno = EIO;
            return false;
        }
        written += static_cast<size_t>(count);
    }
    return true;
}

}  // namespace

OutputFolder::OutputFolder(const wxString& directory, Sharing sharing) : directory(directory)
{
    descriptor = OpenFolder(directory);
    if (descriptor == -1) {
        openError = errno;
        return;
    }
    if (sharing == Sharing::Alone)
        LockFolder(descriptor, directory, FolderLockKind::Alone);
}

OutputFolder::OutputFolder(int openFolder, const wxString& directory)
    : directory(directory), descriptor(openFolder), openError(openFolder == -1 ? errno : 0)
{
}

OutputFolder::~OutputFolder()
{
    // Closing the folder gives up its lock.
    if (descriptor != -1)
        close(descriptor);
}

WriteOutcome OutputFolder::WriteWholeFile(const wxString& fileName, const std::string& bytes) const
{
    return WriteFileInPieces(fileName, [&bytes](const ByteSink& sink) { return sink(bytes); });
}

WriteOutcome OutputFolder::WriteFileInPieces(const wxString& fileName, const BytesProducer& produce) const
{
    // Messages name the file that was asked for, as the toolkit would say it.
    const wxString path = OutputPath(directory, fileName);
    if (descriptor == -1) {
        LogSystemError(openError, wxString::Format(_("can't create file '%s'"), path));
        return WriteOutcome::NotCreated;
    }
    struct stat replaced {};
    const bool keepMode = fstatat(descriptor, fileName.fn_str(), &replaced, AT_SYMLINK_NOFOLLOW) == 0 &&
                          S_ISREG(replaced.st_mode);

    // A temporary file that did not exist before, so nothing is followed or opened that stood
    // there; the signal handler knows it from before it exists until it has its final name.
    wxString temporaryName;
    int file = -1;
    for (unsigned attempt = 0; attempt < kTemporaryNameAttempts && file == -1; ++attempt) {
        temporaryName = TemporaryName(fileName);
        NoteUnfinishedFile(descriptor, temporaryName.fn_str());
        file = openat(descriptor, temporaryName.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file == -1 && errno != EEXIST)
            break;
    }
    if (file == -1) {
        const int error = errno;
        ForgetUnfinishedFile();
        LogSystemError(error, wxString::Format(_("can't create file '%s'"), path));
        return WriteOutcome::NotCreated;
    }
    if (keepMode) {
        // An editor's safe save keeps the file's owner and group too. Only root may give the
        // file to another owner; for anyone else the new file stays theirs, as it must.
        if (replaced.st_uid != geteuid() || replaced.st_gid != getegid()) {
            const int kept = fchown(file, replaced.st_uid, replaced.st_gid);
            static_cast<void>(kept);
        }
        // After the owner: changing the owner clears the set-user and set-group bits. A file
        // made with the mode already is left as it is (a site of many pages is many files).
        struct stat made {};
        if (fstat(file, &made) != 0 || (made.st_mode & 07777) != (replaced.st_mode & 07777) ||
            made.st_uid != replaced.st_uid || made.st_gid != replaced.st_gid)
            fchmod(file, replaced.st_mode & 07777);
    }

    // Each failure's errno is taken at once: formatting the message may change it.
    WriteOutcome outcome = WriteOutcome::Complete;
    int error = 0;
    bool produced = false;
    try {
        produced = produce([file](std::string_view piece) { return WriteEveryByte(file, piece); });
    } catch (...) {
        // Memory ran out while the bytes were made, say: the earlier file stays and no
        // unfinished file is left behind; the caller hears of it.
        close(file);
        unlinkat(descriptor, temporaryName.fn_str(), 0);
        ForgetUnfinishedFile();
        throw;
    }
    if (!produced) {
        error = errno;
        LogSystemError(error, wxString::Format("can't write file '%s'", path));
        outcome = WriteOutcome::ShortWrite;
    } else if (fsync(file) != 0) {
        error = errno;
        LogSystemError(error, wxString::Format("can't write file '%s' to the disk", path));
        outcome = WriteOutcome::ShortWrite;
    }
    if (close(file) != 0 && outcome == WriteOutcome::Complete) {
        error = errno;
        LogSystemError(error, wxString::Format("can't write file '%s'", path));
        outcome = WriteOutcome::ShortWrite;
    }
    if (outcome == WriteOutcome::Complete &&
        renameat(descriptor, temporaryName.fn_str(), descriptor, fileName.fn_str()) != 0) {
        error = errno;
        LogSystemError(error, wxString::Format("can't replace '%s'", path));
        outcome = WriteOutcome::NotReplaced;
    }
    if (outcome != WriteOutcome::Complete && unlinkat(descriptor, temporaryName.fn_str(), 0) != 0) {
        error = errno;
        LogSystemError(error, wxString::Format("can't remove the unfinished file '%s'",
                                               OutputPath(directory, temporaryName)));
    }
    ForgetUnfinishedFile();
    return outcome;
}

WriteOutcome WriteWholeFile(const wxString& path, const std::string& bytes)
{
    const wxString separator(wxFileName::GetPathSeparator());
    const size_t last = path.rfind(separator);
    if (last == wxString::npos)
        return OutputFolder(".", OutputFolder::Sharing::Unlocked).WriteWholeFile(path, bytes);
    // The folder as typed, so that messages name the path as it was given.
    const wxString directory = last == 0 ? separator : path.Left(last);
    const wxString name = path.Mid(last + 1);
    OutputFolder folder(directory, OutputFolder::Sharing::Unlocked);
    // A path ending in a separator names no file: the message names it all the same.
    if (name.empty()) {
        LogSystemError(EISDIR, wxString::Format(_("can't create file '%s'"), path));
        return WriteOutcome::NotCreated;
    }
    return folder.WriteWholeFile(name, bytes);
}

