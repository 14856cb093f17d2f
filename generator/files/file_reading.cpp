#include "generator/files/file_reading.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
    bytes.resize(std::min(expected > 0 ? expected + 1 : kFirstBlock, kMost + 1));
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

FileBytes ReadOpenFile(int descriptor, std::uint64_t size)
{
    return ReadToEnd(descriptor, static_cast<size_t>(std::min(size, kLargestFileRead)));
}
