#pragma once
// Reading and writing whole files: the generated site's files and the menu files given to the
// command line.
//
// A file is replaced safely: its bytes go to a new temporary file beside it, which takes the
// file's name only once it is complete and flushed to disk. So a failure leaves the earlier file
// as it was, the name is never opened (a link's target, a named pipe or a device behind it is
// never written to or waited on), and no temporary file stays behind, not even when the program
// is ended by a signal during the write. The replaced file's permission bits are kept.
//
// A file is read only when it is a regular file of at most kLargestFileRead bytes: a device, a
// named pipe or a folder is refused without being waited on, and an endless or huge file is
// refused before it fills the memory.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <wx/string.h>

// directory, the path separator, the file name; nothing trimmed, the separator always added.
wxString OutputPath(const wxString& directory, const wxString& fileName);

// The folder a run writes into when none is chosen: this one in the working folder; empty
// when the working folder is not known.
constexpr char kDefaultOutputFolder[] = "Output";
wxString DefaultOutputDirectory(const wxString& workingDirectory);

// The address of the generated page in the folder: "file://" and the page's path (for an
// empty folder text, the page's name in the root, as the run would join them).
wxString PageAddress(const wxString& directory);

// Whether the directory text names a directory at all: an empty text or one of only blanks
// does not (it would put the files into the root or into a folder of blanks).
bool IsOutputDirectoryGiven(const wxString& directory);

// Takes the next piece of a file's bytes; false when it could not be written, so that the
// producer stops.
using ByteSink = std::function<bool(std::string_view piece)>;
// Gives all of a file's bytes to the sink in order; false when the sink refused a piece.
using BytesProducer = std::function<bool(const ByteSink& sink)>;

enum class WriteOutcome {
    NotCreated,   // no temporary file could be made beside the name
    ShortWrite,   // the bytes did not all reach the disk
    NotReplaced,  // complete, but could not take the name (a folder stands there, say)
    Complete,
};

// The folder that one run writes into, held open so that each file is made and renamed
// relative to it: a folder path close to the system's limit still leaves room for the
// temporary names. Every failure is logged through the toolkit with the file's own name (not
// the temporary one) and the system's reason.
class OutputFolder {
public:
    enum class Sharing {
        Alone,     // while held, no other run that holds the folder writes into it
        Unlocked,  // for writing one file on its own
    };

    // Opens the folder. With Sharing::Alone it takes an advisory lock on the folder itself (no
    // file is added to it); when another run holds it, says so in the log and waits until it
    // is free. A folder that cannot be opened makes each write fail with the reason.
    OutputFolder(const wxString& directory, Sharing sharing);
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    // Writes all bytes to a new file beside `fileName` in the folder (permission bits 0666
    // before the umask, or those of the regular file it replaces), flushes it to disk and
    // renames it to `fileName`, replacing whatever entry other than a folder had that name.
    // The temporary file is removed on any failure.
    WriteOutcome WriteWholeFile(const wxString& fileName, const std::string& bytes) const;
    // The same for bytes made while they are written, so that a large file is never held whole.
    WriteOutcome WriteFileInPieces(const wxString& fileName, const BytesProducer& produce) const;

private:
    wxString directory;
    int descriptor = -1;
    int openError = 0;  // why the folder could not be opened; 0 when it is open
};

// The same for a single file given by its path, in the folder that the path names.
WriteOutcome WriteWholeFile(const wxString& path, const std::string& bytes);

// Holds a shared advisory lock on a folder while a site is read from it: a run that holds the
// folder alone is waited for (and the wait said in the log), so the files read are all of
// one run. A folder that cannot be opened is read without a lock.
class FolderReadLock {
public:
    explicit FolderReadLock(const wxString& directory);
    ~FolderReadLock();
    FolderReadLock(const FolderReadLock&) = delete;
    FolderReadLock& operator=(const FolderReadLock&) = delete;

private:
    int descriptor = -1;
};

// Makes SIGINT, SIGTERM and SIGHUP remove the temporary file of a write in progress; the
// program then ends by the signal as it would have without this. A signal that is ignored
// (under nohup, say) stays ignored. Called once by each program at its start.
void RemoveUnfinishedFileOnSignals();

// A menu or site file larger than this is refused unread.
constexpr std::uint64_t kLargestFileRead = std::uint64_t(1) << 30;

// A whole file's bytes, or why they cannot be had.
struct FileBytes {
    std::string bytes;                   // empty when there is a problem
    std::optional<std::string> problem;  // in plain words, without the file's name
};

// Reads the regular file at `path` whole. A problem when it cannot be opened or read, is not a
// regular file or is larger than kLargestFileRead.
FileBytes ReadWholeFile(const wxString& path);

// Reads an open descriptor to its end the same way, for standard input: whatever it is (a
// pipe, a terminal, a file), it is read up to kLargestFileRead bytes and refused beyond them.
FileBytes ReadWholeStream(int descriptor);
