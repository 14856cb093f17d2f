// Which entry is the page it is written into: links read relative to the page's folder, a
// folder as its index page, and links that can never be a page of the site.
#include <gtest/gtest.h>

#include "generator/page/current_page.h"

namespace {

struct LinkCase {
    const char* link;
    const char* fromFolder;
    RootLinks roots;
    const char* path;  // nullptr: none
};

const LinkCase kLinkCases[] = {
    {"index.html", "", RootLinks::Elsewhere, "index.html"},
    {"./index.html", "", RootLinks::Elsewhere, "index.html"},
    {"./", "", RootLinks::Elsewhere, "index.html"},
    {"index.html#top", "", RootLinks::Elsewhere, "index.html"},
    {"index.html?x=1", "", RootLinks::Elsewhere, "index.html"},
    {"products/", "", RootLinks::Elsewhere, "products/index.html"},
    {"../bread.html", "products/cakes/", RootLinks::Elsewhere, "products/bread.html"},
    {"./a/./b/../c.html", "x/", RootLinks::Elsewhere, "x/a/c.html"},
    {"caf%C3%A9.html", "", RootLinks::Elsewhere, "caf\xC3\xA9.html"},
    {"a%2Fb.html", "", RootLinks::Elsewhere, "a/b.html"},
    {"/index.html", "", RootLinks::Elsewhere, nullptr},
    {"/about/", "deep/", RootLinks::AtSiteFolder, "about/index.html"},
    {"../out.html", "", RootLinks::Elsewhere, nullptr},
    {"#top", "", RootLinks::Elsewhere, nullptr},
    {"?page=1", "", RootLinks::Elsewhere, nullptr},
    {"", "", RootLinks::Elsewhere, nullptr},
    {"https://example.org/index.html", "", RootLinks::Elsewhere, nullptr},
    {"mailto:someone@example.org", "", RootLinks::Elsewhere, nullptr},
    {"//example.org/index.html", "", RootLinks::Elsewhere, nullptr},
};

TEST(CurrentPageTest, LinksResolveToTheSitePathTheyLeadTo)
{
    for (const LinkCase& c : kLinkCases) {
        SCOPED_TRACE(std::string(c.link) + " from '" + c.fromFolder + "'");
        const std::optional<std::string> path = LinkedSitePath(c.link, c.fromFolder, c.roots);
        if (c.path == nullptr) {
            EXPECT_FALSE(path) << *path;
        } else {
            ASSERT_TRUE(path);
            EXPECT_EQ(*path, c.path);
        }
    }
}

TEST(CurrentPageTest, TheFirstWrittenEntryThatLeadsToThePageIsCurrent)
{
    const std::vector<ItemLine> entries = {
        {0, "Top", "#index.html"}, {0, "Home", "./"}, {1, "Again", "index.html"}, {0, "News", "news.html"}};
    const std::vector<ItemLineView> views = ViewEntries(entries);
    const std::vector<bool> all(entries.size(), true);
    EXPECT_EQ(CurrentEntry(views, all, "index.html", "", RootLinks::Elsewhere), std::optional<size_t>(1));
    EXPECT_EQ(CurrentEntry(views, all, "news.html", "", RootLinks::Elsewhere), std::optional<size_t>(3));
    EXPECT_FALSE(CurrentEntry(views, all, "other.html", "", RootLinks::Elsewhere));
    // With "Home" left out of the page, the next entry that leads to it carries the mark.
    EXPECT_EQ(CurrentEntry(views, {true, false, true, true}, "index.html", "", RootLinks::Elsewhere),
              std::optional<size_t>(2));
}

}  // namespace
