// The site that the window writes with its start values reads back to the default menu and
// the default settings: the window's own output serves as a saved menu.
#include "frame_fixture.h"
#include "generator/base/site_files.h"
#include "generator/site/site_reader.h"
#include "support/golden_site.h"
#include "menu/item_line.h"
#include "support/settings_difference.h"

namespace {

class DefaultSiteTest : public FrameTest {
protected:
    TempFolder output;
};

TEST_F(DefaultSiteTest, ReadsBackToTheDefaultLinesAndSettings)
{
    frame->GetOutputDirectoryField()->SetValue(output.WxPath());
    ClickButton(ID_GENERATE);

    const SiteReading site = ReadSiteFolder(output.WxPath());
    ASSERT_FALSE(site.problem) << DescribeReadProblem(output.WxPath(), *site.problem);
    wxArrayString lines;
    for (const ItemLine& entry : site.entries)
        lines.Add(ComposeItemLine(entry.depth, entry.title, entry.link));
    EXPECT_EQ(lines, DefaultItemLines());
    EXPECT_EQ(lines.size(), 23u);
    EXPECT_EQ(SettingsDifference(site.settings, StyleSettings()), "");
    EXPECT_EQ(SettingsDifference(site.settings, frame->GatherStyleSettings()), "");
}

TEST_F(DefaultSiteTest, IsTheGoldenDefaultSiteByteForByte)
{
    frame->GetOutputDirectoryField()->SetValue(output.WxPath());
    ClickButton(ID_GENERATE);
    for (const char* name : site_files::kRunOrder) {
        SCOPED_TRACE(name);
        const std::string golden = GoldenSiteFile(name);
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(ReadFileBytes(output.Child(name)), golden);
    }
}

}  // namespace
