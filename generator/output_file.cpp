#include "generator/output_file.h"
#include "generator/site_files.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries so many names before giving up when each is taken already (left by a run that
// crashed, say).
const unsigned kTemporaryNameAttempts = 100;

// The temporary file of the write in progress, for the signal handler: the descriptor of its
// folder (-1 while no write is in progress) and its name in that folder. The name is set only
// while the descriptor is -1, so the handler never sees half a name.
std::atomic<int> unfinishedFolder{-1};
char unfinishedName[NAME_MAX + 1];

const int kCleanUpSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveUnfinishedFileAndEnd(int signalNumber)
{
    const int folder = unfinishedFolder.load();
    if (folder != -1)
        unlinkat(folder, unfinishedName, 0);
    // The handler was reset to the default action on entry; the signal, raised again, takes
    // effect as soon as the handler returns.
    raise(signalNumber);
}

void NoteUnfinishedFile(int folder, const char* name)
{
    unfinishedFolder.store(-1);
    std::strncpy(unfinishedName, name, NAME_MAX);
    unfinishedName[NAME_MAX] = '\0';
    unfinishedFolder.store(folder);
}

void ForgetUnfinishedFile()
{
    unfinishedFolder.store(-1);
}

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

// Takes an advisory lock on the open folder, waiting (and saying so) while another process
// holds one that conflicts. A file system without such locks is written without one.
void LockFolder(int descriptor, const wxString& directory, int operation)
{
    if (flock(descriptor, operation | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        return;
    wxLogMessage("waiting for another run to finish writing into '%s'", directory);
    while (flock(descriptor, operation) != 0 && errno == EINTR) {
    }
}

int OpenFolder(const wxString& directory)
{
    return open(directory.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

const char* SizeLimitText()
{
    static_assert(kLargestFileRead == std::uint64_t(1) << 30, "the text names the limit");
    return "larger than 1 GiB, the most that is read";
}

// Reads to the end into `bytes`, refusing past the size limit. `expected` is the size the
// file is thought to have: `bytes` is made one byte larger at once, so that a file read whole
// goes straight into it. Whatever comes beyond is read into blocks that are joined on at the
// end, so an endless input is refused once it has filled the limit, without ever being
// copied to a larger buffer on the way.
FileBytes ReadToEnd(int descriptor, size_t expected)
{
    FileBytes file;
    std::string& bytes = file.bytes;
    constexpr size_t kBlock = size_t(1) << 20;
    constexpr size_t kMost = static_cast<size_t>(kLargestFileRead);
    // Room for the expected size and one byte more, which shows the end; a small first block
    // when the size is not known. (A whole block would be filled with zeros for a short file.)
    constexpr size_t kFirstBlock = size_t(1) << 16;
    bytes.resize(std::min(std::max(expected + 1, kFirstBlock), kMost + 1));
    std::vector<std::unique_ptr<char[]>> blocks;
    char* at = &bytes[0];
    size_t room = bytes.size();
    size_t total = 0;
    for (;;) {
        if (room == 0) {
            blocks.emplace_back(new char[kBlock]);
            at = blocks.back().get();
            room = kBlock;
        }
        const ssize_t count = read(descriptor, at, room);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            file.problem = std::strerror(errno);
            bytes.clear();
            return file;
        }
        if (count == 0)
            break;
        at += count;
        room -= static_cast<size_t>(count);
        total += static_cast<size_t>(count);
        if (total > kMost) {
            file.problem = SizeLimitText();
            bytes.clear();
            return file;
        }
    }
    if (blocks.empty()) {
        bytes.resize(total);
        return file;
    }
    // Every block is full but the last.
    bytes.reserve(total);
    for (size_t index = 0; index < blocks.size(); ++index) {
        bytes.append(blocks[index].get(), index + 1 < blocks.size() ? kBlock : kBlock - room);
        blocks[index].reset();
    }
    return file;
}

const char kNotRegularFile[] = "not a regular file";

}  // namespace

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

OutputFolder::OutputFolder(const wxString& directory, Sharing sharing) : directory(directory)
{
    descriptor = OpenFolder(directory);
    if (descriptor == -1) {
        openError = errno;
        return;
    }
    if (sharing == Sharing::Alone)
        LockFolder(descriptor, directory, LOCK_EX);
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
    if (keepMode)
        fchmod(file, replaced.st_mode & 07777);

    // Each failure's errno is taken at once: formatting the message may change it.
    WriteOutcome outcome = WriteOutcome::Complete;
    int error = 0;
    if (!produce([file](std::string_view piece) { return WriteEveryByte(file, piece); })) {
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

FolderReadLock::FolderReadLock(const wxString& directory) : descriptor(OpenFolder(directory))
{
    if (descriptor != -1)
        LockFolder(descriptor, directory, LOCK_SH);
}

FolderReadLock::~FolderReadLock()
{
    if (descriptor != -1)
        close(descriptor);
}

void RemoveUnfinishedFileOnSignals()
{
    for (const int signalNumber : kCleanUpSignals) {
        struct sigaction previous {};
        if (sigaction(signalNumber, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = RemoveUnfinishedFileAndEnd;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND | SA_RESTART;
        sigaction(signalNumber, &action, nullptr);
    }
}

FileBytes ReadWholeFile(const wxString& path)
{
    FileBytes file;
    const wxCharBuffer name = path.fn_str();
    // Looked at before it is opened: opening a device may do something, and a named pipe
    // would wait for a writer.
    struct stat status {};
    if (stat(name, &status) != 0)
        file.problem = std::strerror(errno);
    else if (S_ISDIR(status.st_mode))
        file.problem = std::strerror(EISDIR);
    else if (!S_ISREG(status.st_mode))
        file.problem = kNotRegularFile;
    if (file.problem)
        return file;
    const int descriptor = open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor == -1) {
        file.problem = std::strerror(errno);
        return file;
    }
    // What was opened, which may have been swapped since it was looked at.
    if (fstat(descriptor, &status) != 0)
        file.problem = std::strerror(errno);
    else if (!S_ISREG(status.st_mode))
        file.problem = kNotRegularFile;
    else if (static_cast<std::uint64_t>(status.st_size) > kLargestFileRead)
        file.problem = SizeLimitText();
    else
        file = ReadToEnd(descriptor, static_cast<size_t>(status.st_size));
    close(descriptor);
    return file;
}

FileBytes ReadWholeStream(int descriptor)
{
    return ReadToEnd(descriptor, 0);
}
