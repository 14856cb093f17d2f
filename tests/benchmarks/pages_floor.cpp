// The floor that orrelis-generate --into is measured against: the least any safe run over a
// site's pages must do. It walks the site and reads every page; with "write" it also writes
// each page back the way a safe writer does (a new temporary file beside it, flushed to disk,
// renamed into place), its bytes as they are.
//   orrelis_pages_floor read|write SITE
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool IsPage(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    for (char& character : extension)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return extension == ".html" || extension == ".htm";
}

bool WriteSafely(const std::string& path, const std::string& bytes)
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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::string(argv[1]) != "read" && std::string(argv[1]) != "write")) {
        std::fprintf(stderr, "usage: orrelis_pages_floor read|write SITE\n");
        return 2;
    }
    const bool write = std::string(argv[1]) == "write";
    size_t pages = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[2])) {
        if (!entry.is_regular_file() || !IsPage(entry.path()))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (write && !WriteSafely(entry.path().string(), bytes))
            return 1;
        ++pages;
    }
    return pages > 0 ? 0 : 1;
}
