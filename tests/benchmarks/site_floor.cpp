// The floor that orrelis-generate is measured against: the least any safe run must do. It
// reads the whole menu file, then writes one file for each size given (the sizes of the site's
// files) the way a safe writer does: each to a new temporary file beside its name, flushed to
// disk, renamed into place.
//   orrelis_site_floor MENU-FILE OUTPUT-DIR SIZE...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "safe_write_floor.h"

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s MENU-FILE OUTPUT-DIR SIZE...\n", argv[0]);
        return 2;
    }
    std::string menu;
    if (FILE* in = std::fopen(argv[1], "rb")) {
        char buffer[1 << 16];
        size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, in)) > 0)
            menu.append(buffer, count);
        std::fclose(in);
    }
    mkdir(argv[2], 0777);
    for (int file = 0; file < argc - 3; ++file) {
        const size_t size = std::strtoull(argv[3 + file], nullptr, 10);
        // The menu's bytes repeated to the size: the floor copies what it read, it builds nothing.
        std::string bytes;
        bytes.reserve(size);
        while (bytes.size() < size)
            bytes.append(menu, 0, std::min(menu.size() + 1, size - bytes.size()));
        bytes.resize(size, ' ');
        if (!WriteSafely(std::string(argv[2]) + "/file" + std::to_string(file), bytes))
            return 1;
    }
    return 0;
}
