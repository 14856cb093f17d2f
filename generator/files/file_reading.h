#pragma once
// Reading whole files: the menu files given to the command line and the files of a site read
// back. A file is read only when it is a regular file of at most kLargestFileRead bytes: a
// device, a named pipe or a folder is refused without being waited on, and an endless or huge
// file is refused before it fills the memory.

#include <cstdint>
#include <optional>
#include <string>

#include <wx/string.h>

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

// Reads an open regular file of about `size` bytes to its end the same way.
FileBytes ReadOpenFile(int descriptor, std::uint64_t size);
