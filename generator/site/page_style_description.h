#pragma once
// What the run, the readers and the checks need to know of one page style, in one place: the
// files it writes and how each is built, how it recognises its own page, how its site is read
// back and what it makes of the entries. page_styles.h picks the description; nothing else asks
// which style it is.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "generator/base/site_files.h"
#include "generator/files/safe_write.h"
#include "generator/site/site_reading.h"
#include "menu/item_line.h"
#include "menu/menu_check.h"
#include "style/style_settings.h"

using ItemLineViews = std::vector<ItemLineView>;

// One file of a style's site.
struct StyleFile {
    const char* name;
    SiteFileKind kind;
    // The whole file's bytes; empty for an image that could not be encoded.
    std::string (*build)(const ItemLineViews& entries, const StyleSettings& settings);
    // Set for a file that grows with the menu: it is written in pieces of about `pieceSize`
    // bytes as it is made, never held whole. False when the sink refused a piece.
    bool (*produce)(const ItemLineViews& entries, const StyleSettings& settings, const ByteSink& sink,
                    size_t pieceSize);
    // The result text after the file's path when it was not written whole.
    const char* notGenerated;
};

// How much of what a menu makes of its entries is reported.
enum class FindingDepth {
    Run,    // what a plain run warns of: entries left out or read differently
    Check,  // also what --check reports: titles and links the page reads as markup
};

struct PageStyleDescription {
    PageStyle style;
    const char* name;               // "classic", "modern"
    std::vector<StyleFile> files;   // in the order a run writes them
    const char* styleSheet;         // the file that holds the font family
    // Whether index.html is a page of this style.
    bool (*recognises)(std::string_view page);
    // The site of this style, its page already loaded.
    SiteReading (*read)(std::string_view page, const NamedSiteFileLoader& load);
    // What the page makes of item lines (UTF-8, as a menu file holds them), in line order.
    std::vector<MenuFinding> (*lineFindings)(const std::vector<std::string_view>& lines, FindingDepth depth);
    // The same for entries read from a site, which are written as they are, never as lines.
    std::vector<MenuFinding> (*entryFindings)(const ItemLineViews& entries, FindingDepth depth);
    // Which entries the page writes, in entry order: its links are those entries' links.
    std::vector<bool> (*writtenEntries)(const ItemLineViews& entries);
    // Settings that write a page people cannot use well, each naming its option.
    std::vector<std::string> (*settingFindings)(const ItemLineViews& entries, const StyleSettings& settings);
};
