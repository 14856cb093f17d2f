// The golden default site reads back to the start entries and settings.
#include "generator/site/site_reader.h"
#include "menu/item_line.h"
#include "support/golden_site.h"
#include "support/settings_difference.h"

#include <gtest/gtest.h>

namespace {

TEST(GoldenSite, ReadsBackToTheDefaultEntriesAndSettings)
{
    const wxString folder = wxString::FromUTF8(GoldenSiteFolder());
    const SiteReading site = ReadSiteFolder(folder);
    ASSERT_FALSE(site.problem) << DescribeReadProblem(folder, *site.problem);
    wxArrayString lines;
    for (const ItemLine& entry : site.entries)
        lines.Add(ComposeItemLine(entry.depth, entry.title, entry.link));
    EXPECT_EQ(lines, DefaultItemLines());
    EXPECT_EQ(SettingsDifference(site.settings, StyleSettings()), "");
}

}  // namespace
