// The menu written into a page of a user's own site, for any page bytes and any menu: a page
// either refuses the menu or gets it, and then every byte outside its markers is the page's
// own as before, the written page still has exactly its one pair of markers (no title or link
// can add one), and writing the menu into it again gives the very same bytes.
//
// Input layout (FuzzedDataProvider takes integers from the end): the page's place in the site,
// the entries (a count, then depth, title and link each), then the page's bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>
#include <wx/init.h>

#include "fuzz_text.h"
#include "generator/page/page_with_menu.h"
#include "menu/menu_depth.h"

namespace {

const char* const kPagePaths[] = {"index.html", "a/index.html", "a/b/page.htm", "caf\xC3\xA9/x.html"};

std::string Outside(const std::string& page, const PageMarkers& markers)
{
    std::string outside;
    size_t at = 0;
    for (const std::optional<MarkedPart>& part : {markers.head, markers.nav}) {
        if (!part)
            continue;
        outside += page.substr(at, part->begin - at);
        outside += '\0';
        at = part->end;
    }
    return outside + page.substr(at);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer toolkit;
    return toolkit.IsOk() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string path = input.PickValueInArray(kPagePaths);
    std::vector<ItemLine> entries(input.ConsumeIntegralInRange<size_t>(0, 6));
    for (ItemLine& entry : entries) {
        entry.depth = input.ConsumeIntegralInRange<int>(0, kDeepestDepth);
        entry.title = DecodeFuzzText(input.ConsumeRandomLengthString(40));
        entry.link = DecodeFuzzText(input.ConsumeRandomLengthString(40));
    }
    const std::string page = input.ConsumeRemainingBytesAsString();

    StyleSettings settings;
    settings.pageStyle = PageStyle::Modern;
    const std::vector<std::string> sitePages = {"index.html", "a/index.html", "a/b/page.htm"};
    const SiteMenu menu = PrepareSiteMenu(ViewEntries(entries), settings, "", [&sitePages](const std::string& page) {
        for (const std::string& known : sitePages)
            if (known == page)
                return true;
        return false;
    });
    PageBlockCache cache;
    const PageWithMenu written = MenuIntoPage(menu, path, page, cache);
    if (!written.marked || !written.faults.empty()) {
        if (!written.bytes.empty())
            FuzzPropertyFailed("a page that refused the menu got new bytes");
        return 0;
    }
    const PageMarkers before = FindPageMarkers(page);
    const PageMarkers after = FindPageMarkers(written.bytes);
    if (!after.faults.empty() || !after.nav || after.head.has_value() != before.head.has_value())
        FuzzPropertyFailed("the written page does not hold its one pair of markers");
    if (Outside(written.bytes, after) != Outside(page, before))
        FuzzPropertyFailed("a byte outside the markers changed");
    PageBlockCache again;
    const PageWithMenu rewritten = MenuIntoPage(menu, path, written.bytes, again);
    if (!rewritten.faults.empty() || rewritten.bytes != written.bytes)
        FuzzPropertyFailed("writing the menu into the written page again changed it");
    return 0;
}
