#pragma once
// The menu as it is written into each page of a user's own site: one preparation of the
// entries for the whole site (each relative link in its normal form from the site's root, and
// the page it leads to), then, per page, the bytes between its markers: the links relative to
// the page's folder, the entry that is the page itself marked as current, the page's encoding
// and line ends.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "generator/page/page_charset.h"
#include "menu/item_line.h"
#include "style/style_settings.h"

// The anchor at the end of the block that the skip link leads to.
extern const char kMenuBlockEndId[];

struct SiteMenu {
    std::vector<ItemLineView> entries;
    StyleSettings settings;
    // By entry: the link as written from the root (relative links in their normal form, the
    // others as they are), whether it is written relative to each page, and the page of the
    // site it leads to (for the current-page mark; none for a link to no page of the site).
    std::vector<std::string> links;
    std::vector<bool> relative;
    std::vector<std::optional<std::string>> pages;
    std::vector<bool> written;  // the entries the menu writes
    std::string assetsFolder;   // the shared files' folder from the root: "" or ending in "/"
};

// Whether the site holds the page at this path from its root (names as on disk).
using PageExists = std::function<bool(const std::string& path)>;

// The file of the site a link leads to from its root (see LinkedSitePath; a leading "/" is the
// root): for a folder its index.html, or else its index.htm where only that exists.
std::optional<std::string> LinkedSiteFile(std::string_view link, const PageExists& exists);

// The entries' views must stay valid while the menu is used. A relative link that leaves the
// site is kept as it is, and written so on every page.
SiteMenu PrepareSiteMenu(std::vector<ItemLineView> entries, const StyleSettings& settings, std::string assetsFolder,
                         const PageExists& pageExists);

// How one page takes the menu.
struct PageInSite {
    std::string path;  // from the site's root, "/" between folders, names as on disk
    PageEncoding encoding = PageEncoding::Utf8;
    const char* lineEnd = "\n";
    bool headMarkers = false;  // the page has a place for the references in its head
};

// The bytes between the markers of one page.
struct PageBlocks {
    std::string nav;
    std::string head;  // empty when the page has no head markers
};

PageBlocks BuildPageBlocks(const SiteMenu& menu, const PageInSite& page);

// The blocks with the ids they give, built once for all pages that take the same ones: the
// pages of one folder with the same current entry, encoding, line ends and head markers. Only
// the last folder's are kept, as pages come folder by folder.
class PageBlockCache {
public:
    struct Blocks {
        PageBlocks blocks;
        std::unordered_set<std::string> ids;
    };
    const Blocks& For(const SiteMenu& menu, const PageInSite& page);

private:
    std::string folder;
    std::unordered_map<std::string, Blocks> built;
};

// The ids that the block gives its elements, which no other element of the page may have.
std::vector<std::string> IdsOfBlock(const std::string& navBlock);

// The folder of a page at this path: "" or ending in "/".
std::string FolderOfPage(const std::string& path);
