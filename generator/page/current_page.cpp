#include "generator/page/current_page.h"

#include "generator/base/site_files.h"
#include "generator/page/html_text.h"
#include "generator/page/site_links.h"

namespace {

constexpr size_t kLongestName = 255;

std::vector<std::string_view> Segments(std::string_view path)
{
    std::vector<std::string_view> segments;
    for (size_t start = 0;;) {
        const size_t slash = path.find('/', start);
        segments.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos)
            return segments;
        start = slash + 1;
    }
}

}  // namespace

std::optional<std::string> LinkedSitePath(std::string_view link, std::string_view fromFolder, RootLinks roots)
{
    if (link.empty() || link[0] == '#' || link[0] == '?' || HasScheme(link) || link.substr(0, 2) == "//")
        return std::nullopt;
    std::string_view path = link.substr(0, link.find_first_of("?#"));
    // The folders from the root down to the file, and the file's name ("" for a folder).
    std::vector<std::string> folders;
    if (!path.empty() && path[0] == '/') {
        if (roots == RootLinks::Elsewhere)
            return std::nullopt;
        path.remove_prefix(1);
    } else {
        for (const std::string_view folder : Segments(fromFolder))
            if (!folder.empty())
                folders.emplace_back(folder);
    }
    const std::vector<std::string_view> segments = Segments(path);
    std::string file;
    for (size_t at = 0; at < segments.size(); ++at) {
        // No file or folder name is longer than NAME_MAX bytes, each written as at most three.
        if (segments[at].size() > 3 * kLongestName)
            return std::nullopt;
        const std::string segment = PercentDecoded(segments[at]);
        const bool last = at + 1 == segments.size();
        if (segment == "..") {
            if (folders.empty())
                return std::nullopt;
            folders.pop_back();
        } else if (last) {
            if (segment != ".")
                file = segment;
        } else if (!segment.empty() && segment != ".") {
            folders.push_back(segment);
        }
    }
    if (file.empty())
        file = SiteFileName(SiteFile::IndexPage);
    std::string joined;
    for (const std::string& folder : folders)
        joined += folder + "/";
    return joined + file;
}

std::optional<size_t> CurrentEntry(const std::vector<ItemLineView>& entries, const std::vector<bool>& written,
                                   std::string_view pagePath, std::string_view fromFolder, RootLinks roots)
{
    for (size_t index = 0; index < entries.size(); ++index) {
        if (index >= written.size() || !written[index])
            continue;
        // A menu file's links are UTF-8 already and read where they stand; only the window's
        // are converted.
        const MenuText& link = entries[index].link;
        const std::optional<std::string> path =
            link.IsWide() ? LinkedSitePath(Utf8Text(link), fromFolder, roots)
                          : LinkedSitePath(link.Utf8View(), fromFolder, roots);
        if (path && *path == pagePath)
            return index;
    }
    return std::nullopt;
}
