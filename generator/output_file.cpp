#include "generator/output_file.h"
#include "generator/site_files.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Tries so many names before giving up when each is taken already (left by a run that
// crashed, say).
const unsigned kTemporaryNameAttempts = 100;

// A new name beside the file: its own name with the process id and a counter appended, so
// that neither two writes of this process nor two programs at once pick the same one.
wxString TemporaryPath(const wxString& path)
{
    static unsigned counter = 0;
    return path + wxString::Format(".%ld-%u.part", static_cast<long>(getpid()), counter++);
}

// Creates a temporary file that did not exist before (so nothing is followed or opened that
// stood there) with 0666 before the umask; returns its descriptor, or -1 with errno set.
int CreateTemporaryFile(const wxString& path, wxString& temporaryPath)
{
    for (unsigned attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        temporaryPath = TemporaryPath(path);
        const int descriptor = open(temporaryPath.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor != -1 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// Logs the message with the system's words for the error after it, as the toolkit's file
// calls do. The error is passed in: formatting the message may change errno.
void LogSystemError(int error, const wxString& message)
{
    wxLogError("%s (error %d: %s)", message, error, wxSysErrorMsgStr(error));
}

// Writes the bytes in one call and flushes them to disk; the toolkit logs a failed call.
bool WriteAndFlush(int descriptor, const std::string& bytes)
{
    wxFile file(descriptor);
    const bool written = file.Write(bytes.data(), bytes.size()) == bytes.size() && file.Flush();
    return file.Close() && written;
}

}  // namespace

wxString OutputPath(const wxString& directory, const wxString& fileName)
{
    return directory + wxFileName::GetPathSeparator() + fileName;
}

wxString DefaultOutputDirectory(const wxString& workingDirectory)
{
    return workingDirectory.empty() ? wxString() : OutputPath(workingDirectory, "Output");
}

wxString PageAddress(const wxString& directory)
{
    return "file://" + OutputPath(directory, site_files::kIndexPage);
}

bool IsOutputDirectoryGiven(const wxString& directory)
{
    return !directory.Strip(wxString::both).empty();
}

WriteOutcome WriteWholeFile(const wxString& path, const std::string& bytes)
{
    wxString temporaryPath;
    const int descriptor = CreateTemporaryFile(path, temporaryPath);
    if (descriptor == -1) {
        // The file's own name, as the toolkit would say it, not the temporary one.
        const int error = errno;
        LogSystemError(error, wxString::Format(_("can't create file '%s'"), path));
        return WriteOutcome::NotCreated;
    }
    WriteOutcome outcome = WriteOutcome::Complete;
    if (!WriteAndFlush(descriptor, bytes))
        outcome = WriteOutcome::ShortWrite;
    else if (std::rename(temporaryPath.fn_str(), path.fn_str()) != 0) {
        const int error = errno;
        LogSystemError(error, wxString::Format("can't replace '%s'", path));
        outcome = WriteOutcome::NotReplaced;
    }
    if (outcome != WriteOutcome::Complete && unlink(temporaryPath.fn_str()) != 0) {
        const int error = errno;
        LogSystemError(error, wxString::Format("can't remove the unfinished file '%s'", temporaryPath));
    }
    return outcome;
}
