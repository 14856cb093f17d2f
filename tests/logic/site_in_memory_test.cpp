// The site built in memory for the window's preview is, file for file and byte for byte, the
// site a run writes.
#include "generator/site/page_styles.h"
#include "generator/site/site_in_memory.h"
#include "generator/site/site_run.h"
#include "menu/item_line.h"
#include "support/file_bytes.h"
#include "support/golden_site.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(SiteInMemory, DefaultEntriesAndSettingsGiveTheGoldenSite)
{
    const wxArrayString lines = DefaultItemLines();
    const std::vector<SiteFileBytes> site = BuildSiteInMemory(ViewItemLines(lines), StyleSettings());
    ASSERT_EQ(site.size(), PageStyleFileNames(PageStyle::Classic).size());
    for (const SiteFileBytes& file : site) {
        SCOPED_TRACE(file.name);
        EXPECT_FALSE(file.bytes.empty());
        EXPECT_EQ(file.bytes, GoldenSiteFile(file.name));
    }
}

TEST(SiteInMemory, EachStyleGivesTheFilesItsRunWrites)
{
    wxArrayString lines = DefaultItemLines();
    lines.Add("1 Added|added.html");
    for (const PageStyle style : {PageStyle::Classic, PageStyle::Modern}) {
        SCOPED_TRACE(PageStyleOf(style).name);
        TempFolder folder;
        StyleSettings settings;
        settings.pageStyle = style;
        settings.menuColour = RgbColour{18, 52, 86};
        settings.outputDirectory = folder.WxPath();
        ASSERT_TRUE(SiteRun(ViewItemLines(lines), settings, [](const wxString&) {}).WriteAll());

        const std::vector<SiteFileBytes> site = BuildSiteInMemory(ViewItemLines(lines), settings);
        std::vector<std::string> names;
        for (const SiteFileBytes& file : site) {
            names.push_back(file.name);
            EXPECT_EQ(file.bytes, ReadFileBytes(folder.Child(file.name))) << file.name;
        }
        EXPECT_EQ(names, PageStyleFileNames(style));
    }
}

}  // namespace
