#pragma once
// One page of a user's own site with the menu written between its markers: every byte before,
// between and after the marked parts stays the page's own. A page can refuse the menu: faulty
// markers, an encoding the menu cannot be written in, or an element of its own with an id
// that the menu needs.

#include <string>
#include <string_view>
#include <vector>

#include "generator/page/page_markers.h"
#include "generator/page/site_menu_block.h"

struct PageWithMenu {
    bool marked = false;  // the page has nav markers (perhaps faulty ones)
    std::string bytes;    // the whole new page, when marked and without faults
    std::vector<PageFault> faults;
};

// What the page at `path` (from the site's root) becomes with the menu; the blocks come from
// (and go into) the cache.
PageWithMenu MenuIntoPage(const SiteMenu& menu, const std::string& path, std::string_view page,
                          PageBlockCache& blocks);
