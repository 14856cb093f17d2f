#pragma once
// The eight files of the generated site: their names and kinds, in the order the generation run
// writes them. Builders, the run, the readers, the command line and the tests all take the
// files from this table.

#include <cstddef>

// One file of the site; its value is its place in the run order.
enum class SiteFile : size_t {
    BrowserDetectScript,
    MenuScript,
    IndexPage,
    StyleSheet,
    LinkBackgroundJpeg,
    LinkBackgroundPng,
    HoverBackgroundJpeg,
    HoverBackgroundPng,
};

enum class SiteFileKind { Script, Page, StyleSheet, Image };

struct SiteFileEntry {
    SiteFile file;
    const char* name;
    SiteFileKind kind;
};

constexpr SiteFileEntry kSiteFiles[] = {
    {SiteFile::BrowserDetectScript, "browserdetect.js", SiteFileKind::Script},
    {SiteFile::MenuScript, "dynMenu.js", SiteFileKind::Script},
    {SiteFile::IndexPage, "index.html", SiteFileKind::Page},
    {SiteFile::StyleSheet, "menu.css", SiteFileKind::StyleSheet},
    {SiteFile::LinkBackgroundJpeg, "link_bg.jpg", SiteFileKind::Image},
    {SiteFile::LinkBackgroundPng, "link_bg.png", SiteFileKind::Image},
    {SiteFile::HoverBackgroundJpeg, "hover_bg.jpg", SiteFileKind::Image},
    {SiteFile::HoverBackgroundPng, "hover_bg.png", SiteFileKind::Image},
};

constexpr size_t kSiteFileCount = sizeof(kSiteFiles) / sizeof(kSiteFiles[0]);

constexpr SiteFile SiteFileAt(size_t runIndex)
{
    return static_cast<SiteFile>(runIndex);
}

constexpr const SiteFileEntry& SiteFileEntryOf(SiteFile file)
{
    return kSiteFiles[static_cast<size_t>(file)];
}

constexpr const char* SiteFileName(SiteFile file)
{
    return SiteFileEntryOf(file).name;
}

constexpr bool IsImage(SiteFile file)
{
    return SiteFileEntryOf(file).kind == SiteFileKind::Image;
}

namespace site_files {

// The names alone, in run order, for code that walks the folder's files.
struct RunOrderNames {
    const char* names[kSiteFileCount];

    constexpr RunOrderNames() : names()
    {
        for (size_t at = 0; at < kSiteFileCount; ++at)
            names[at] = kSiteFiles[at].name;
    }
};

inline constexpr RunOrderNames kRunOrderNames{};
inline constexpr const auto& kRunOrder = kRunOrderNames.names;

}  // namespace site_files

// Each entry stands at its file's place.
static_assert([] {
    for (size_t at = 0; at < kSiteFileCount; ++at)
        if (static_cast<size_t>(kSiteFiles[at].file) != at)
            return false;
    return true;
}(), "the table of site files is in run order");
