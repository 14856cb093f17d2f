#pragma once
// Which entry marks the page it is written into as the current one: the first entry in menu
// order whose link resolves to that page. The demonstration page and a page of the user's own
// site use the same rule; only where a leading "/" points differs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menu/item_line.h"

// Where the site's root is for a link that starts with "/".
enum class RootLinks {
    Elsewhere,     // a site may be served from a sub-folder: such a link leaves it
    AtSiteFolder,  // the site folder is the server's root
};

// The path of the file a link leads to, relative to the site's root: "./" and ".." resolved,
// percent-escapes decoded, query and fragment dropped, and a folder ("x/" or "") given as its
// index page "x/index.html". None for a link with a scheme, one that is only "#…" or "?…",
// an empty one, one that leaves the site, or one from the root when RootLinks::Elsewhere.
// `fromFolder` is the folder (relative to the root, "" or ending in "/") of the page that holds
// the link.
std::optional<std::string> LinkedSitePath(std::string_view link, std::string_view fromFolder, RootLinks roots);

// The index of the first entry the page writes (`written`, by entry) whose link resolves to
// `pagePath` (relative to the site's root), or none. A link to a folder matches the folder's
// index.html. An entry the page leaves out is never current: the mark would be lost with it.
std::optional<size_t> CurrentEntry(const std::vector<ItemLineView>& entries, const std::vector<bool>& written,
                                   std::string_view pagePath, std::string_view fromFolder, RootLinks roots);
