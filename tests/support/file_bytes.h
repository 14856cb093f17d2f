#pragma once
// Reads and writes a whole file as bytes: for comparing what a writer left on disk, and for
// putting an earlier file, a hand edit or a menu file in place before a run.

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

// Replaces the file's content with the bytes, creating the file if need be. Whether every byte
// reached the file: a test that builds on the file must not go on without it.
[[nodiscard]] inline bool WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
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
