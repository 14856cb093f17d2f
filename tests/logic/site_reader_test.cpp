// A site written into a folder and read back from it: the entries and every setting come back,
// the same files come out again, and each file that is missing or not Orrelis's own output is
// named.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/filefn.h>
#include <wx/image.h>

#include "generator/images/background_image.h"
#include "generator/site/site_reader.h"
#include "generator/site/site_run.h"
#include "support/file_bytes.h"
#include "support/settings_difference.h"
#include "support/temp_folder.h"

namespace {

void WriteSite(const std::vector<ItemLine>& entries, StyleSettings settings, const std::string& folder)
{
    settings.outputDirectory = wxString::FromUTF8(folder);
    ASSERT_TRUE(SiteRun(ViewEntries(entries), settings, [](const wxString&) {}).WriteAll());
}

struct SiteCase {
    const char* name;
    std::vector<ItemLine> entries;
    // Applied to default settings, so a case lists just what differs from them.
    std::function<void(StyleSettings&)> change;
};

// The entries of the first case are filled in by the test, while NoEntriesFullyTransparent really
// is written with an empty menu. The second case also puts bars, pluses and end tags into titles
// and links.
const SiteCase kSiteCases[] = {
    {"DefaultMenuAndSettings", {}, [](StyleSettings&) {}},
    {"EveryValueChanged",
     {{0, wxString(L"Caf\u00e9 \u20ac"), "a.html"}, {1, "C++ | more", "b|c+d"}, {2, "x</a></li>\"", ">y"}},
     [](StyleSettings& s) {
         s.menuColour = RgbColour{0x12, 0x34, 0x56};
         s.hoverColour = RgbColour{0, 0, 0};
         s.backgroundColourText = "#FAFAFA";
         s.fontColourText = "#00FF00";
         s.borderColourText = "#C0FFEE";
         s.transparency = 35;
         s.itemWidth = 200;
         s.fontSize = 30;
         // The characters beyond Latin-1 go into the sheet as CSS escapes and have to come back as
         // characters.
         s.fontFamily = wxString(L"Gill Sans, \u65e5\u672c");
         s.textAlign = TextAlign::Right;
         s.menuAlignment = MenuAlignment::Vertical;
         s.dummyText = false;
     }},
    {"NoEntriesFullyTransparent", {}, [](StyleSettings& s) { s.transparency = 0; }},
    {"OpaqueAsFarAsItGoes", {{1, "Only", "only.html"}}, [](StyleSettings& s) { s.transparency = 100; }},
};

class SiteReadBackTest : public ::testing::TestWithParam<SiteCase> {};

TEST_P(SiteReadBackTest, ReadsBackWhatItWasWrittenFromAndWritesTheSameFilesAgain)
{
    const SiteCase& example = GetParam();
    std::vector<ItemLine> entries = example.entries;
    if (std::string(example.name) == "DefaultMenuAndSettings")
        for (const wxString& line : DefaultItemLines())
            entries.push_back(ParseItemLine(line));
    StyleSettings settings;
    example.change(settings);
    TempFolder folder;
    WriteSite(entries, settings, folder.Child("first"));

    const SiteReading site = ReadSiteFolder(wxString::FromUTF8(folder.Child("first")));
    ASSERT_FALSE(site.problem) << site.problem->file << ":" << site.problem->line << ": " << site.problem->reason;
    EXPECT_EQ(SettingsDifference(site.settings, settings), "");
    EXPECT_TRUE(site.settings.outputDirectory.empty());
    ASSERT_EQ(site.entries.size(), entries.size());
    for (size_t index = 0; index < entries.size(); ++index) {
        SCOPED_TRACE("entry " + std::to_string(index + 1));
        EXPECT_EQ(site.entries[index].depth, entries[index].depth);
        EXPECT_EQ(site.entries[index].title, entries[index].title);
        EXPECT_EQ(site.entries[index].link, entries[index].link);
    }

    WriteSite(site.entries, site.settings, folder.Child("again"));
    for (const char* file : site_files::kRunOrder) {
        SCOPED_TRACE(file);
        const std::string written = ReadFileBytes(folder.Child(std::string("first/") + file));
        EXPECT_FALSE(written.empty());
        EXPECT_EQ(ReadFileBytes(folder.Child(std::string("again/") + file)), written);
    }
}

INSTANTIATE_TEST_SUITE_P(Sites, SiteReadBackTest, ::testing::ValuesIn(kSiteCases),
                         [](const ::testing::TestParamInfo<SiteCase>& info) { return std::string(info.param.name); });

// A site of the default menu in a temporary folder, to be spoiled by one test.
class SiteProblemTest : public ::testing::Test {
protected:
    // Runs before each test with a fresh folder, so what one test spoils does not reach the next.
    // The site has a single entry and the default settings.
    void SetUp() override { WriteSite({{0, "Home", "index.html"}}, StyleSettings(), folder.Path()); }

    std::string Path(const char* file) const { return folder.Child(file); }

    void Remove(const char* file) { ASSERT_TRUE(wxRemoveFile(wxString::FromUTF8(Path(file)))); }

    // The one line that describes why the site cannot be read.
    std::string Problem() const
    {
        const SiteReading site = ReadSiteFolder(folder.WxPath());
        EXPECT_TRUE(site.entries.empty());
        // Returned as text so that a site that was read after all fails the caller's comparison
        // with a clear message.
        if (!site.problem)
            return "no problem";
        // Cuts off the folder and the separator after it, as the temporary path is not fixed. The
        // conversion to UTF-8 comes first because the length of the path is counted in bytes.
        return DescribeReadProblem(folder.WxPath(), *site.problem).ToStdString(wxConvUTF8).substr(folder.Path().size() + 1);
    }

    TempFolder folder;
};

TEST_F(SiteProblemTest, AMissingFileIsNamedInReadingOrder)
{
    // The files are removed from the last read to the first. Both hover images are gone before the
    // first check, yet the PNG is named; then the sheet comes before it, and the page before the
    // sheet.
    Remove("hover_bg.png");
    Remove("hover_bg.jpg");
    EXPECT_EQ(Problem(), "hover_bg.png: cannot be read (No such file or directory)");
    Remove("menu.css");
    EXPECT_EQ(Problem(), "menu.css: cannot be read (No such file or directory)");
    Remove("index.html");
    EXPECT_EQ(Problem(), "index.html: cannot be read (No such file or directory)");
    EXPECT_EQ(DescribeReadProblem(folder.WxPath() + "/none", *ReadSiteFolder(folder.WxPath() + "/none").problem),
              folder.WxPath() + "/none/index.html: cannot be read (No such file or directory)");
}

TEST_F(SiteProblemTest, AFolderInPlaceOfAFileIsNamed)
{
    Remove("menu.css");
    ASSERT_TRUE(wxMkdir(wxString::FromUTF8(Path("menu.css"))));
    EXPECT_EQ(Problem(), "menu.css: cannot be read (Is a directory)");
}

TEST_F(SiteProblemTest, TheFileAndLineOfAHandEditAreNamed)
{
    ASSERT_TRUE(WriteFileBytes(Path("menu.css"), ReadFileBytes(Path("menu.css")) + "p {}\n"));
    EXPECT_EQ(Problem(), "menu.css:18: not understood as Orrelis's own output (edited by hand, or written by another program)");
}

TEST_F(SiteProblemTest, APngWhoseAlphaIsNotTheSheetsTransparencyIsRefused)
{
    ASSERT_TRUE(WriteFileBytes(Path("link_bg.png"), EncodeBackgroundImage(RgbColour{1, 2, 3}, ImageFormat::Png, 50)));
    EXPECT_EQ(Problem(), "link_bg.png: its alpha 100 does not match the transparency 90 in menu.css, for which Orrelis writes 180");
}

TEST_F(SiteProblemTest, AnImageThatIsNotAOnePixelPngIsRefused)
{
    wxImage larger(2, 2);
    larger.InitAlpha();
    ASSERT_TRUE(larger.SaveFile(wxString::FromUTF8(Path("hover_bg.png")), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(Problem(), "hover_bg.png: not the one-pixel image that Orrelis writes (with an alpha channel)");

    ASSERT_TRUE(WriteFileBytes(Path("hover_bg.png"), EncodeBackgroundImage(RgbColour{1, 2, 3}, ImageFormat::Jpeg, 90)));
    EXPECT_EQ(Problem(), "hover_bg.png: not the one-pixel image that Orrelis writes (with an alpha channel)");
}

}  // namespace
