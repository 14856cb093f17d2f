#include "generator/page/current_page.h"

#include "generator/base/site_files.h"
#include "generator/page/html_text.h"

namespace {

constexpr size_t kLongestName = 255;

int HexValue(char character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return -1;
}

std::string PercentDecoded(std::string_view text)
{
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 2 < text.size() && HexValue(text[at + 1]) >= 0 &&
            HexValue(text[at + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[at + 1]) * 16 + HexValue(text[at + 2]));
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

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

// Whether the link starts with a scheme ("https:", "mailto:"): letters, digits, "+", "-" or
// "." after a letter, then a colon, before any "/", "?" or "#".
bool HasScheme(std::string_view link)
{
    const size_t colon = link.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isLetter(link[0]))
        return false;
    for (size_t at = 1; at < colon; ++at) {
        const char c = link[at];
        if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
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
        const MenuText& link = entries[index].link;
        // A menu file's links are UTF-8 already; only the window's are converted.
        std::string converted;
        if (link.IsWide())
            link.ForEachCharacter([&converted](std::string_view run) { converted.append(run); },
                                  [&converted](char32_t code) { AppendUtf8(converted, code); });
        const std::optional<std::string> path =
            LinkedSitePath(link.IsWide() ? std::string_view(converted) : link.Utf8View(), fromFolder, roots);
        if (path && *path == pagePath)
            return index;
    }
    return std::nullopt;
}
