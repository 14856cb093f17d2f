#pragma once
// How the floors write a file safely, the least a safe writer does: a new temporary file beside
// its name, every byte written, flushed to disk, renamed into place.

#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

inline bool WriteSafely(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".tmp";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file == -1)
        return false;
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = write(file, bytes.data() + written, bytes.size() - written);
        if (count <= 0) {
            close(file);
            return false;
        }
        written += static_cast<size_t>(count);
    }
    const bool flushed = fsync(file) == 0;
    return close(file) == 0 && flushed && std::rename(temporary.c_str(), path.c_str()) == 0;
}
