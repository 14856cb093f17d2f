#pragma once
// Reads a whole file as bytes, for comparing what a writer left on disk.

#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

// The file's bytes, or the empty text when it cannot be opened.
inline std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes of the regular file at the path; a marker text for anything else there (a link, a
// pipe, a folder), which no generated file equals.
inline std::string RegularFileBytes(const std::string& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return "(no regular file)";
    return ReadFileBytes(path);
}
