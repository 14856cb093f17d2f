#pragma once
// The links of a menu that is written into the pages of a user's own site. A relative link
// names a file from the site's root; each page gets it relative to the page's own folder, so
// the same menu leads to the same files from every page.

#include <optional>
#include <string>
#include <string_view>

// Whether the link starts with a scheme ("https:", "mailto:"): a letter, then letters, digits,
// "+", "-" or ".", then a colon, before any "/", "?" or "#".
bool HasScheme(std::string_view link);

// The text with its percent-escapes decoded, as a file's name on disk.
std::string PercentDecoded(std::string_view text);

// Whether the link's path (before any query or fragment) names a folder: it is empty or ends
// in "/".
bool IsFolderLink(std::string_view link);

// Whether the link names a file of the site from where it stands: not empty, no scheme, no
// leading "/", "#" or "?".
bool IsRelativeSiteLink(std::string_view link);

// A relative link from the site's root in its normal form: "." and ".." resolved, no "./"
// left, query and fragment kept, each name as it was written (percent-escapes stay). The
// site's root folder itself is "./". None when the link leaves the site.
std::optional<std::string> NormalSiteLink(std::string_view link);

// A normal site link as the page in `pageFolder` (relative to the root, "" or ending in "/",
// its names as they are on disk) writes it: "../" for each folder of the page that the link
// does not share, then the rest of the link. A link to the page's own folder is "./".
std::string LinkFromFolder(std::string_view normalLink, std::string_view pageFolder);

// The normal site link that `link`, written in a page in `pageFolder`, stands for; none when it
// leaves the site. The inverse of LinkFromFolder for the links it writes.
std::optional<std::string> SiteLinkOfPageLink(std::string_view link, std::string_view pageFolder);
