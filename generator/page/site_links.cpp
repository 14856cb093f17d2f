#include "generator/page/site_links.h"

#include <vector>


namespace {

struct SplitLink {
    std::vector<std::string> folders;  // as written
    std::string name;                  // the file's name; empty for a folder
    std::string_view suffix;           // the query and fragment, with their "?" or "#"
};

// Splits the path of a relative link into folders and a name, resolving "." and ".." on top
// of `start`; false when ".." climbs above the root.
bool Resolve(std::string_view link, std::vector<std::string> start, SplitLink& split)
{
    const size_t pathEnd = link.find_first_of("?#");
    std::string_view path = link.substr(0, pathEnd);
    split.suffix = pathEnd == std::string_view::npos ? std::string_view() : link.substr(pathEnd);
    split.folders = std::move(start);
    for (;;) {
        const size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        const bool last = slash == std::string_view::npos;
        if (segment == "..") {
            if (split.folders.empty())
                return false;
            split.folders.pop_back();
        } else if (last) {
            if (segment != ".")
                split.name = std::string(segment);
        } else if (!segment.empty() && segment != ".") {
            split.folders.emplace_back(segment);
        }
        if (last)
            return true;
        path.remove_prefix(slash + 1);
    }
}

std::vector<std::string> FoldersOf(std::string_view folder)
{
    std::vector<std::string> folders;
    while (!folder.empty()) {
        const size_t slash = folder.find('/');
        if (slash != 0)
            folders.emplace_back(folder.substr(0, slash));
        if (slash == std::string_view::npos)
            break;
        folder.remove_prefix(slash + 1);
    }
    return folders;
}

std::string Joined(const std::vector<std::string>& folders, size_t from, const SplitLink& split)
{
    std::string link;
    for (size_t at = from; at < folders.size(); ++at)
        link += folders[at] + "/";
    link += split.name;
    return link;
}

}  // namespace

bool HasScheme(std::string_view link)
{
    const size_t colon = link.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > link.find_first_of("/?#"))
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

int HexDigit(char character)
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
        if (text[at] == '%' && at + 2 < text.size() && HexDigit(text[at + 1]) >= 0 && HexDigit(text[at + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(text[at + 1]) * 16 + HexDigit(text[at + 2]));
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

bool IsFolderLink(std::string_view link)
{
    const std::string_view path = link.substr(0, link.find_first_of("?#"));
    return path.empty() || path.back() == '/';
}

bool IsRelativeSiteLink(std::string_view link)
{
    return !link.empty() && link[0] != '/' && link[0] != '#' && link[0] != '?' && !HasScheme(link);
}

std::optional<std::string> NormalSiteLink(std::string_view link)
{
    return SiteLinkOfPageLink(link, "");
}

std::string LinkFromFolder(std::string_view normalLink, std::string_view pageFolder)
{
    SplitLink split;
    Resolve(normalLink, {}, split);
    const std::vector<std::string> page = FoldersOf(pageFolder);
    size_t shared = 0;
    while (shared < page.size() && shared < split.folders.size() && PercentDecoded(split.folders[shared]) == page[shared])
        ++shared;
    std::string link;
    for (size_t up = shared; up < page.size(); ++up)
        link += "../";
    link += Joined(split.folders, shared, split);
    if (link.empty())
        link = "./";
    link.append(split.suffix);
    return link;
}

std::optional<std::string> SiteLinkOfPageLink(std::string_view link, std::string_view pageFolder)
{
    SplitLink split;
    if (!Resolve(link, FoldersOf(pageFolder), split))
        return std::nullopt;
    std::string normal = Joined(split.folders, 0, split);
    if (normal.empty())
        normal = "./";
    normal.append(split.suffix);
    return normal;
}
