#pragma once
// The eight files of the generated site, in the order the generation run writes them.

#include <cstddef>

namespace site_files {

constexpr const char kBrowserDetectScript[] = "browserdetect.js";
constexpr const char kMenuScript[] = "dynMenu.js";
constexpr const char kIndexPage[] = "index.html";
constexpr const char kStyleSheet[] = "menu.css";
constexpr const char kLinkBackgroundJpeg[] = "link_bg.jpg";
constexpr const char kLinkBackgroundPng[] = "link_bg.png";
constexpr const char kHoverBackgroundJpeg[] = "hover_bg.jpg";
constexpr const char kHoverBackgroundPng[] = "hover_bg.png";

constexpr const char* const kRunOrder[] = {
    kBrowserDetectScript, kMenuScript,         kIndexPage,           kStyleSheet,
    kLinkBackgroundJpeg,  kLinkBackgroundPng,  kHoverBackgroundJpeg, kHoverBackgroundPng,
};

constexpr size_t kFileCount = sizeof(kRunOrder) / sizeof(kRunOrder[0]);

}  // namespace site_files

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

constexpr const char* SiteFileName(SiteFile file)
{
    return site_files::kRunOrder[static_cast<size_t>(file)];
}

constexpr SiteFile SiteFileAt(size_t runIndex)
{
    return static_cast<SiteFile>(runIndex);
}
