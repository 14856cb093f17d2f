#pragma once
// The eight files of the generated site, in the order the generation run writes them.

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

}  // namespace site_files
