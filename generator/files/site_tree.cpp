#include "generator/files/site_tree.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "generator/files/output_path.h"

namespace {

bool IsPageName(const std::string& name)
{
    const auto endsWith = [&name](const char* suffix) {
        const size_t length = std::strlen(suffix);
        if (name.size() <= length)
            return false;
        for (size_t at = 0; at < length; ++at) {
            char character = name[name.size() - length + at];
            if (character >= 'A' && character <= 'Z')
                character = static_cast<char>(character - 'A' + 'a');
            if (character != suffix[at])
                return false;
        }
        return true;
    };
    return endsWith(".html") || endsWith(".htm");
}

// Opens the folder below `parent` without following a link.
int OpenBelow(int parent, const std::string& name)
{
    return openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

void Walk(int folder, const std::string& prefix, std::vector<std::string>& pages)
{
    const int listing = dup(folder);
    if (listing == -1)
        return;
    DIR* directory = fdopendir(listing);
    if (!directory) {
        close(listing);
        return;
    }
    std::vector<std::string> files;
    std::vector<std::string> folders;
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // The listing's own type saves a look at each entry where the file system gives it.
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat status {};
            if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_DIR) {
            if (name[0] != '.')
                folders.push_back(name);
        } else if (type == DT_REG && IsPageName(name)) {
            files.push_back(name);
        }
    }
    closedir(directory);
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const std::string& file : files)
        pages.push_back(prefix + file);
    for (const std::string& name : folders) {
        const int below = OpenBelow(folder, name);
        if (below == -1)
            continue;
        Walk(below, prefix + name + "/", pages);
        close(below);
    }
}

// The folder part and the name of a path.
void SplitPath(const std::string& path, std::string& folder, std::string& name)
{
    const size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SiteTree::SiteTree(const wxString& root) : root(root)
{
    descriptor = open(root.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor == -1)
        problem = std::strerror(errno);
}

SiteTree::~SiteTree()
{
    if (descriptor != -1)
        close(descriptor);
    if (readFolder != -1)
        close(readFolder);
}

std::vector<std::string> SiteTree::Pages() const
{
    std::vector<std::string> pages;
    if (descriptor != -1)
        Walk(descriptor, "", pages);
    return pages;
}

int SiteTree::OpenFolder(const std::string& folder, bool make) const
{
    int current = dup(descriptor);
    if (current == -1)
        return -1;
    size_t start = 0;
    while (start < folder.size()) {
        const size_t slash = folder.find('/', start);
        const std::string name = folder.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? folder.size() : slash + 1;
        if (name.empty())
            continue;
        int next = OpenBelow(current, name);
        if (next == -1 && errno == ENOENT && make && mkdirat(current, name.c_str(), 0777) == 0)
            next = OpenBelow(current, name);
        const int error = errno;
        close(current);
        if (next == -1) {
            errno = error;
            return -1;
        }
        current = next;
    }
    return current;
}

int SiteTree::FolderOf(const std::string& folderPath) const
{
    // Pages come folder by folder: the last folder stays open for the next page.
    if (readFolder != -1 && folderPath == readFolderPath)
        return readFolder;
    if (readFolder != -1)
        close(readFolder);
    readFolder = OpenFolder(folderPath, false);
    readFolderPath = folderPath;
    return readFolder;
}

FileBytes SiteTree::Read(const std::string& path, FileState& state) const
{
    FileBytes file;
    std::string folderPath;
    std::string name;
    SplitPath(path, folderPath, name);
    const int folder = FolderOf(folderPath);
    if (folder == -1) {
        file.problem = errno == ELOOP || errno == ENOTDIR ? "a folder on its way is a symbolic link"
                                                          : std::strerror(errno);
        return file;
    }
    const int page = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const int error = errno;
    if (page == -1) {
        file.problem = error == ELOOP ? "a symbolic link" : std::strerror(error);
        return file;
    }
    struct stat status {};
    if (fstat(page, &status) != 0 || !S_ISREG(status.st_mode)) {
        file.problem = "not a regular file";
    } else if (static_cast<std::uint64_t>(status.st_size) > kLargestFileRead) {
        file.problem = "larger than 1 GiB, the most that is read";
    } else {
        state.size = static_cast<std::uint64_t>(status.st_size);
        state.modifiedSeconds = status.st_mtim.tv_sec;
        state.modifiedNanoseconds = status.st_mtim.tv_nsec;
        file = ReadOpenFile(page, state.size);
    }
    close(page);
    return file;
}

bool SiteTree::FileHolds(const std::string& path, std::string_view bytes) const
{
    std::string folderPath;
    std::string name;
    SplitPath(path, folderPath, name);
    const int folder = OpenFolder(folderPath, false);
    if (folder == -1)
        return false;
    const int file = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    close(folder);
    if (file == -1)
        return false;
    struct stat status {};
    bool found = false;
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        // Each piece is searched with the end of the one before it, so bytes across two are found.
        std::string window;
        std::vector<char> piece(size_t(1) << 16);
        for (;;) {
            const ssize_t count = read(file, piece.data(), piece.size());
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            window.append(piece.data(), static_cast<size_t>(count));
            if (window.find(bytes) != std::string::npos) {
                found = true;
                break;
            }
            if (window.size() >= bytes.size())
                window.erase(0, window.size() - bytes.size() + 1);
        }
    }
    close(file);
    return found;
}

bool SiteTree::HoldsFile(const std::string& path) const
{
    struct stat status {};
    return descriptor != -1 && fstatat(descriptor, path.c_str(), &status, 0) == 0 && S_ISREG(status.st_mode);
}

wxString SitePath(const wxString& root, const std::string& path)
{
    return OutputPath(root, wxString::FromUTF8(path));
}
