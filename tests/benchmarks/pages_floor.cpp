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

#include "safe_write_floor.h"

namespace {

bool IsPage(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    for (char& character : extension)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return extension == ".html" || extension == ".htm";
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
