// orrelis-generate writes the same eight files of the classic page style as the generation run
// the window uses, for a table of settings and menus.
#include "cli_fixture.h"
#include "support/golden_site.h"
#include "generator/site/site_run.h"
#include "menu/item_line.h"
#include "menu/menu_file.h"

#include <functional>

namespace {

struct MatchCase {
    const char* name;
    std::vector<std::string> options;
    std::function<void(StyleSettings&)> sameSettings;
    const char* menuFile;  // nullptr: no file, the default entries
};

const MatchCase kMatchCases[] = {
    {"defaults", {}, [](StyleSettings&) {}, nullptr},
    {"vertical, width 200, transparency 35, no dummy text",
     {"--layout", "vertical", "--item-width", "200", "--transparency", "35", "--no-dummy-text"},
     [](StyleSettings& s) {
         s.menuAlignment = MenuAlignment::Vertical;
         s.itemWidth = 200;
         s.transparency = 35;
         s.dummyText = false;
     },
     nullptr},
    {"every colour chosen, lower-case input",
     {"--menu-colour", "#123456", "--hover-colour", "#abcdef", "--background-colour", "#fafafa",
      "--font-colour", "#00ff00", "--border-colour", "#C0FFEE"},
     [](StyleSettings& s) {
         s.menuColour = RgbColour{0x12, 0x34, 0x56};
         s.hoverColour = RgbColour{0xAB, 0xCD, 0xEF};
         s.backgroundColourText = "#FAFAFA";
         s.fontColourText = "#00FF00";
         s.borderColourText = "#C0FFEE";
     },
     nullptr},
    {"font, alignment and size at their limits",
     {"--font-family", "Gill Sans, sans-serif", "--text-align", "right", "--font-size", "72",
      "--item-width", "1", "--transparency", "0"},
     [](StyleSettings& s) {
         s.fontFamily = "Gill Sans, sans-serif";
         s.textAlign = TextAlign::Right;
         s.fontSize = 72;
         s.itemWidth = 1;
         s.transparency = 0;
     },
     nullptr},
    {"non-Latin-1 titles, byte-order mark and CRLF line ends",
     {}, [](StyleSettings&) {},
     "\xEF\xBB\xBF" "Start|index.html\r\n+\xE2\x82\xAC uro \xC3\xBC" "ber|euro.html\r\n\r\n"
     "+\xE6\x97\xA5\xE6\x9C\xAC|japan.html\r\n++\xF0\x9F\x98\x80|smile.html\r\n"},
    {"an empty menu file", {}, [](StyleSettings&) {}, ""},
};

// The lines of a menu file as the window's list would hold them.
wxArrayString LinesOfFile(const std::string& bytes)
{
    wxArrayString lines;
    for (const std::string_view line : SplitMenuFile(bytes).lines)
        lines.Add(wxString::FromUTF8(line.data(), line.size()));
    return lines;
}

class GenerateMatchesRunTest : public CommandLineTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(GenerateMatchesRunTest, WritesTheSameEightFilesAsTheWindowsRun)
{
    const MatchCase& c = GetParam();
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), {"--output", "from command"});
    const std::string menuBytes = c.menuFile ? c.menuFile : "";
    if (c.menuFile)
        arguments.push_back(WriteFile("menu.txt", menuBytes));
    const CommandResult result = Generate(arguments);
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(result.output, SuccessLines("from command"));
    EXPECT_EQ(result.errors, "");

    StyleSettings settings;
    c.sameSettings(settings);
    settings.outputDirectory = wxString::FromUTF8(work.Child("from run"));
    const wxArrayString lines = c.menuFile ? LinesOfFile(menuBytes) : DefaultItemLines();
    ASSERT_TRUE(SiteRun(ViewItemLines(lines), settings, [](const wxString&) {}).WriteAll());

    for (const char* file : site_files::kRunOrder) {
        SCOPED_TRACE(file);
        const std::string written = ReadFileBytes(work.Child(std::string("from command/") + file));
        EXPECT_FALSE(written.empty());
        EXPECT_EQ(written, ReadFileBytes(work.Child(std::string("from run/") + file)));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GenerateMatchesRunTest, ::testing::ValuesIn(kMatchCases),
                         [](const ::testing::TestParamInfo<MatchCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(CommandLineTest, WithoutAMenuFileItWritesTheGoldenDefaultSite)
{
    const CommandResult result = Generate({"-q", "-o", "site"});
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    for (const char* name : site_files::kRunOrder) {
        SCOPED_TRACE(name);
        const std::string golden = GoldenSiteFile(name);
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(ReadFileBytes(work.Child(std::string("site/") + name)), golden);
    }
}

TEST_F(CommandLineTest, ReadsTheMenuFromStandardInputAndWritesIntoOutputOfTheCurrentFolder)
{
    const CommandResult result = Generate({"-"}, "Top|top.html\n+Sub|sub.html\n");
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(result.output, SuccessLines(work.Path() + "/Output"));
    EXPECT_NE(ReadFileBytes(work.Child("Output/index.html")).find("<a href=\"sub.html\">Sub</a>"), std::string::npos);
}

}  // namespace
