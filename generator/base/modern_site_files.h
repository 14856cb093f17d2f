#pragma once
// The three files of a site in the modern page style, in the order the generation run writes
// them. The page has the classic page's name, so a site keeps its address whichever style
// wrote it; the style sheet and the script have names of their own.

#include <cstddef>

#include "generator/base/site_files.h"

enum class ModernSiteFile { IndexPage, StyleSheet, Script };

constexpr ModernSiteFile kModernRunOrder[] = {ModernSiteFile::IndexPage, ModernSiteFile::StyleSheet,
                                              ModernSiteFile::Script};

constexpr const char* ModernSiteFileName(ModernSiteFile file)
{
    switch (file) {
    case ModernSiteFile::IndexPage:
        return SiteFileName(SiteFile::IndexPage);
    case ModernSiteFile::StyleSheet:
        return "nav.css";
    case ModernSiteFile::Script:
        return "nav.js";
    }
    return "";
}
