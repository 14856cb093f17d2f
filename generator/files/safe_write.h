#pragma once
// Writing whole files safely: a file's bytes go to a new temporary file beside it, which takes
// the file's name only once it is complete and flushed to disk. So a failure leaves the earlier
// file as it was, the name is never opened (a link's target, a named pipe or a device behind it
// is never written to or waited on), and no temporary file stays behind, not even when the
// program is ended by a signal during the write (see unfinished_file.h). The replaced file's
// permission bits are kept.

#include <functional>
#include <string>
#include <string_view>

#include <wx/string.h>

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

    // Opens the folder. With Sharing::Alone it takes the folder's lock (see folder_lock.h);
    // when another run holds it, says so in the log and waits until it is free. A folder that
    // cannot be opened makes each write fail with the reason.
    OutputFolder(const wxString& directory, Sharing sharing);
    // A folder opened already (or -1 with errno set), which this one closes; `directory` names
    // it in messages. It is not locked.
    OutputFolder(int openFolder, const wxString& directory);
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
