#pragma once
// The files of a user's own site, reached only from its root folder down: every step opens
// the next folder without following a symbolic link, so nothing Orrelis reads or writes for a
// site lies outside it, whatever links the site holds or gains meanwhile.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <wx/string.h>

#include "generator/files/file_reading.h"

// What a file was when it was read, to tell later whether it changed.
struct FileState {
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;
    bool operator==(const FileState& other) const
    {
        return size == other.size && modifiedSeconds == other.modifiedSeconds &&
               modifiedNanoseconds == other.modifiedNanoseconds;
    }
};

class SiteTree {
public:
    // Opens the root folder; a problem (see Problem) when it cannot be.
    explicit SiteTree(const wxString& root);
    ~SiteTree();
    SiteTree(const SiteTree&) = delete;
    SiteTree& operator=(const SiteTree&) = delete;

    // Why the root cannot be opened, or empty.
    const std::string& Problem() const { return problem; }
    const wxString& Root() const { return root; }
    int RootDescriptor() const { return descriptor; }

    // Every regular file whose name ends in ".html" or ".htm" (in any case), at any depth, as
    // paths from the root with "/" between folders, folder by folder in byte order. Symbolic
    // links are not followed and hidden folders (".git") are left out.
    std::vector<std::string> Pages() const;

    // A file below the root read whole, and its state when it was read. A symbolic link on
    // the way or at the end is a problem.
    FileBytes Read(const std::string& path, FileState& state) const;

    // Whether the regular file at the path holds these bytes; read in pieces, so a huge file
    // costs no memory.
    bool FileHolds(const std::string& path, std::string_view bytes) const;

    // Whether a regular file stands at the path.
    bool HoldsFile(const std::string& path) const;

    // The folder at the path ("" or ending in "/") opened for making files in, its folders made
    // where missing; -1 with errno set when that cannot be done (a symbolic link on the way).
    int OpenFolder(const std::string& folder, bool make) const;

private:
    // The folder of the last page read, opened from the root, kept open; -1 with errno set
    // when it cannot be opened.
    int FolderOf(const std::string& folderPath) const;

    wxString root;
    int descriptor = -1;
    std::string problem;
    mutable int readFolder = -1;
    mutable std::string readFolderPath;
};

// The path of a file of the site as a user reads it: the root, "/", the path.
wxString SitePath(const wxString& root, const std::string& path);
