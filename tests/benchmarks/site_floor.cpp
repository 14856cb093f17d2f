// The floor that orrelis-generate is measured against: a plain program that reads the whole
// menu file and writes eight files of given sizes, with nothing built in between.
//   orrelis_site_floor MENU-FILE OUTPUT-DIR SIZE1 ... SIZE8
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

int main(int argc, char** argv)
{
    if (argc != 11) {
        std::fprintf(stderr, "usage: %s MENU-FILE OUTPUT-DIR SIZE1 ... SIZE8\n", argv[0]);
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
    for (int file = 0; file < 8; ++file) {
        const size_t size = std::strtoull(argv[3 + file], nullptr, 10);
        std::string bytes;
        bytes.reserve(size);
        while (bytes.size() < size)
            bytes.append(menu, 0, std::min(menu.size() + 1, size - bytes.size()));
        bytes.resize(size, ' ');
        const std::string path = std::string(argv[2]) + "/file" + std::to_string(file);
        FILE* out = std::fopen(path.c_str(), "wb");
        if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0)
            return 1;
    }
    return 0;
}
