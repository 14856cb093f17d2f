#pragma once
// Reads a whole file as bytes, for comparing what a writer left on disk.

#include <fstream>
#include <iterator>
#include <string>

// The file's bytes, or the empty text when it cannot be opened.
inline std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
