// --from-site: a site that orrelis-generate wrote is read back and written again byte for byte;
// options override what was read, a menu file replaces the entries, --print-menu prints the
// entries as lines; any site that does not read wholly as Orrelis's output is refused.
#include "cli_fixture.h"
#include "generator/page/page_builder.h"
#include "generator/site/site_run.h"
#include "generator/style_sheet/style_sheet_builder.h"
#include "menu/item_line.h"

#include <wx/filefn.h>

#include <cstdint>
#include <functional>

namespace {

class FromSiteTest : public CommandLineTest {
public:
    // Public, so that each case of a table can spoil the site in its own way.
    using CommandLineTest::WriteFile;

    // Writes site A in the working folder with these options and menu lines (none: the
    // default menu).
    void WriteSiteA(std::vector<std::string> options, const char* menuLines = nullptr)
    {
        options.insert(options.end(), {"-q", "-o", "A"});
        if (menuLines)
            options.push_back(WriteFile("menu-a.txt", menuLines));
        const CommandResult result = Generate(options);
        ASSERT_EQ(result.exitStatus, 0) << result.errors;
    }

    std::string Bytes(const std::string& path) const { return ReadFileBytes(work.Child(path)); }

    void Replace(const std::string& path, const std::string& from, const std::string& to)
    {
        std::string bytes = Bytes(path);
        const size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        WriteFile(path, bytes.replace(at, from.size(), to));
    }

    void Remove(const std::string& path) { ASSERT_TRUE(wxRemoveFile(wxString::FromUTF8(work.Child(path)))); }

    void Append(const std::string& path, const std::string& more) { WriteFile(path, Bytes(path) + more); }

    // Takes a file from another site of the default menu written with these options.
    void TakeFromSite(const std::string& file, const std::vector<std::string>& options)
    {
        std::vector<std::string> arguments = options;
        arguments.insert(arguments.end(), {"-q", "-o", "other"});
        ASSERT_EQ(Generate(arguments).exitStatus, 0);
        WriteFile("A/" + file, Bytes("other/" + file));
    }

    // The PNG with a text chunk before its end, as an image program saving it again adds one:
    // the same pixel, other bytes.
    void AddPngTextChunk(const std::string& path)
    {
        const std::string data = std::string("tEXt") + "Software" + '\0' + "another program";
        std::string chunk = BigEndian(static_cast<uint32_t>(data.size() - 4)) + data + BigEndian(Crc32(data));
        std::string bytes = Bytes(path);
        const size_t end = bytes.size() - 12;  // the IEND chunk
        ASSERT_EQ(bytes.compare(end + 4, 4, "IEND"), 0);
        WriteFile(path, bytes.insert(end, chunk));
    }

private:
    static std::string BigEndian(uint32_t value)
    {
        return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                static_cast<char>(value)};
    }
    static uint32_t Crc32(const std::string& bytes)
    {
        uint32_t crc = 0xFFFFFFFFu;
        for (const char byte : bytes) {
            crc ^= static_cast<unsigned char>(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }

public:

    void ExpectSameFiles(const std::string& first, const std::string& second)
    {
        for (const char* file : site_files::kRunOrder) {
            SCOPED_TRACE(file);
            const std::string bytes = Bytes(first + "/" + file);
            EXPECT_FALSE(bytes.empty());
            EXPECT_EQ(Bytes(second + "/" + file), bytes);
        }
    }
};

struct SameFilesCase {
    const char* name;
    std::vector<std::string> options;
    const char* menuLines;  // nullptr: the default menu
};

const SameFilesCase kSameFilesCases[] = {
    {"Defaults", {}, nullptr},
    {"EverySettingChanged",
     {"--layout", "vertical", "--no-dummy-text", "--menu-colour", "#123456", "--hover-colour", "#000000",
      "--background-colour", "#fafafa", "--font-colour", "#00ff00", "--border-colour", "#C0FFEE", "--transparency", "0",
      "--item-width", "999", "--font-size", "8", "--font-family", "Gill Sans, \xE6\x97\xA5\xE6\x9C\xAC", "--text-align", "left"},
     nullptr},
    // "C++" counts as two levels and keeps one "+" as its title; ">" and "</a>" stand in titles.
    {"AwkwardEntries", {"--text-align", "right"},
     "Caf\xC3\xA9 \xE2\x82\xAC|caf\xC3\xA9.html\n+Sub|s\nC++|cpp.html\n++a</a>b|x\n+++>|\"\nTop|\n"},
    {"NoEntries", {}, ""},
};

class FromSiteSameFilesTest : public FromSiteTest, public ::testing::WithParamInterface<SameFilesCase> {};

TEST_P(FromSiteSameFilesTest, WritesEightFilesByteIdenticalToTheSitesOwn)
{
    WriteSiteA(GetParam().options, GetParam().menuLines);
    const CommandResult result = Generate({"--from-site", "A", "-o", "B"});
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(result.output, SuccessLines("B"));
    EXPECT_EQ(result.errors, "");
    ExpectSameFiles("A", "B");
}

INSTANTIATE_TEST_SUITE_P(Sites, FromSiteSameFilesTest, ::testing::ValuesIn(kSameFilesCases),
                         [](const ::testing::TestParamInfo<SameFilesCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    std::function<void(FromSiteTest&)> spoil;  // spoils site A, or writes another
    std::vector<std::string> arguments;        // before "-o B"
    std::string message;                       // the one line after the program's name
};

const char kNotUnderstood[] = "not understood as Orrelis's own output (edited by hand, or written by another program)";

const RefusalCase kRefusalCases[] = {
    {"HandEditedPage", [](FromSiteTest& t) { t.Replace("A/index.html", "News</a>", "News</b>"); }, {"--from-site", "A"},
     std::string("A/index.html:16: ") + kNotUnderstood},
    {"PageWithALostEntry", [](FromSiteTest& t) { t.WriteSiteA({}, "Home|h\n++Lost|l\n++Next|n\n"); }, {"--from-site", "A"},
     "A/index.html:15: entry 2 does not follow from the entry before it: the page lost entries when it was written "
     "(a step more than one level deeper, or a depth above 3)"},
    {"PageWithALastEntryTooDeep", [](FromSiteTest& t) { t.WriteSiteA({}, "Home|h\n+Sub|s\n++++Deep|d\n"); },
     {"--from-site", "A"},
     "A/index.html:16: the menu's end does not follow from entry 2, the last one on the page: the page lost entries "
     "when it was written (a step more than one level deeper, or a depth above 3)"},
    {"AnotherProgramsPage", [](FromSiteTest& t) { t.WriteFile("A/index.html", "<html><body>Hello</body></html>\n"); },
     {"--from-site", "A"}, std::string("A/index.html:1: ") + kNotUnderstood},
    {"MissingStyleSheet", [](FromSiteTest& t) { t.Remove("A/menu.css"); }, {"--from-site", "A"},
     "A/menu.css: cannot be read (No such file or directory)"},
    {"TruncatedPage",
     [](FromSiteTest& t) {
         const std::string page = t.Bytes("A/index.html");
         t.WriteFile("A/index.html", page.substr(0, page.find("articles.html\">") + 15));
     },
     {"--from-site", "A"}, "A/index.html:17: the file ends after this line, before Orrelis's output does (it was cut short)"},
    // The sheet still reads, but no longer agrees with the transparency in the images.
    {"TransparencyEditedInStyleSheet", [](FromSiteTest& t) { t.Replace("A/menu.css", "opacity=90", "opacity=50"); },
     {"--from-site", "A"}, "A/link_bg.png: its alpha 180 does not match the transparency 50 in menu.css, for which Orrelis writes 100"},
    {"StyleSheetRuleEdited", [](FromSiteTest& t) { t.Replace("A/menu.css", "font-weight:bold", "font-weight:normal"); },
     {"--from-site", "A"}, std::string("A/menu.css:10: ") + kNotUnderstood},
    {"MissingPng", [](FromSiteTest& t) { t.Remove("A/link_bg.png"); }, {"--from-site", "A"},
     "A/link_bg.png: cannot be read (No such file or directory)"},
    {"AmbiguousTitle", [](FromSiteTest& t) { t.WriteSiteA({}, "Say \">hi|x\n"); }, {"--from-site", "A"},
     "A/index.html:14: entry 1 can be read in more than one way: its link or title holds \">, so where the link ends "
     "cannot be told"},
    {"NoSuchFolder", [](FromSiteTest&) {}, {"--from-site", "none"}, "none/index.html: cannot be read (No such file or directory)"},
    // Every file must be what the values read write again, the scripts and JPEGs too.
    {"AppendedMenuScript", [](FromSiteTest& t) { t.Append("A/dynMenu.js", "x"); }, {"--from-site", "A"},
     std::string("A/dynMenu.js:156: ") + kNotUnderstood},
    {"EditedBrowserDetect", [](FromSiteTest& t) { t.Replace("A/browserdetect.js", "navigator", "nav1gator"); },
     {"--from-site", "A"}, std::string("A/browserdetect.js:8: ") + kNotUnderstood},
    {"MissingBrowserDetect", [](FromSiteTest& t) { t.Remove("A/browserdetect.js"); }, {"--from-site", "A"},
     "A/browserdetect.js: cannot be read (No such file or directory)"},
    {"MissingMenuScript", [](FromSiteTest& t) { t.Remove("A/dynMenu.js"); }, {"--from-site", "A"},
     "A/dynMenu.js: cannot be read (No such file or directory)"},
    {"MissingJpeg", [](FromSiteTest& t) { t.Remove("A/link_bg.jpg"); }, {"--from-site", "A"},
     "A/link_bg.jpg: cannot be read (No such file or directory)"},
    {"JpegOfAnotherColour", [](FromSiteTest& t) { t.TakeFromSite("hover_bg.jpg", {"--hover-colour", "#00FF00"}); },
     {"--from-site", "A"}, "A/hover_bg.jpg: not the image that Orrelis writes for the colour #FFD68C of hover_bg.png"},
    {"PngOfAnotherColour", [](FromSiteTest& t) { t.TakeFromSite("link_bg.png", {"--menu-colour", "#123456"}); },
     {"--from-site", "A"}, "A/link_bg.jpg: not the image that Orrelis writes for the colour #123456 of link_bg.png"},
    {"PngSavedAgain", [](FromSiteTest& t) { t.AddPngTextChunk("A/link_bg.png"); }, {"--from-site", "A"},
     "A/link_bg.png: holds the colour #B0C4DE, but not in the bytes that Orrelis writes for it (saved by another program)"},
    {"AppendedToPng", [](FromSiteTest& t) { t.Append("A/hover_bg.png", "\n"); }, {"--from-site", "A"},
     "A/hover_bg.png: holds the colour #FFD68C, but not in the bytes that Orrelis writes for it (saved by another program)"},
    // Written before font families were checked: the sheet reads, but a run would refuse it.
    {"FontFamilyWithRules", [](FromSiteTest& t) { t.Replace("A/menu.css", "verdana,serif", "x;}p{color:red"); },
     {"--from-site", "A"},
     "A/menu.css:2: its font family cannot be written again: it holds \";\"; a font family may not hold ;, {, }, <, "
     "\\, a comment (/* or */) or a line break"},
    // A byte that is not ASCII in a colour is refused in words, no toolkit assertion shown.
    {"NonAsciiColour", [](FromSiteTest& t) { t.Replace("A/menu.css", "background:;", "background:#\xE9;"); },
     {"--from-site", "A"}, std::string("A/menu.css:2: ") + kNotUnderstood},
    {"EmptyFolderName", [](FromSiteTest&) {}, {"--from-site", ""}, "--from-site: no site folder given"},
};

class FromSiteRefusalTest : public FromSiteTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FromSiteRefusalTest, ExitsWithTwoNamesTheProblemAndWritesNothing)
{
    WriteSiteA({});
    GetParam().spoil(*this);
    std::vector<std::string> arguments = GetParam().arguments;
    for (const std::vector<std::string>& more : {std::vector<std::string>{"-o", "B"}, {"--print-menu", "-o", "B"}}) {
        arguments.insert(arguments.end(), more.begin(), more.end());
        const CommandResult result = Generate(arguments);
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(result.errors, "orrelis-generate: " + GetParam().message + "\n");
        EXPECT_FALSE(wxDirExists(work.WxPath() + "/B"));
        EXPECT_FALSE(wxDirExists(work.WxPath() + "/Output"));
    }
}

INSTANTIATE_TEST_SUITE_P(Sites, FromSiteRefusalTest, ::testing::ValuesIn(kRefusalCases),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(FromSiteTest, PrintMenuPrintsTheEntriesAsLinesAndWarnsForThoseThatReadBackOtherwise)
{
    const std::vector<ItemLine> entries = {
        {0, "Home", "index.html"}, {1, "C++", "cpp.html"}, {1, "Pipe", "a|b"}, {0, wxString(L"Caf\u00e9 \u20ac"), "x|y+z"}};
    StyleSettings settings;
    settings.outputDirectory = work.WxPath() + "/A";
    ASSERT_TRUE(SiteRun(ViewEntries(entries), settings, [](const wxString&) {}).WriteAll());

    const CommandResult result = Generate({"--from-site", "A", "--print-menu"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.output, "Home|index.html\n+C++|cpp.html\n+Pipe|a|b\nCaf\xC3\xA9 \xE2\x82\xAC|x|y+z\n");
    const std::string warning = "orrelis-generate: A/index.html: entry ";
    const std::string readsOtherwise = ": warning: its line does not read back the same: ";
    EXPECT_EQ(result.errors,
              warning + "2" + readsOtherwise + "a \"+\" in the title or link counts as one more level\n" +
              warning + "3" + readsOtherwise + "a \"|\" in the link is taken as the one between title and link\n" +
              warning + "4" + readsOtherwise + "a \"+\" in the title or link counts as one more level\n" +
              warning + "4" + readsOtherwise + "a \"|\" in the link is taken as the one between title and link\n");
    EXPECT_FALSE(wxDirExists(work.WxPath() + "/Output"));

    const CommandResult quiet = Generate({"--from-site", "A", "--print-menu", "-q"});
    EXPECT_EQ(quiet.output, result.output);
    EXPECT_EQ(quiet.errors, "");

    // Written from the entries as read, not from the printed lines: the same files again.
    const CommandResult again = Generate({"--from-site", "A", "-o", "B"});
    EXPECT_EQ(again.exitStatus, 0) << again.errors;
    EXPECT_EQ(again.errors, "");
    ExpectSameFiles("A", "B");

    const CommandResult check = Generate({"--from-site", "A", "--check"});
    EXPECT_EQ(check.exitStatus, 0);
    EXPECT_EQ(check.output + check.errors, "");
}

TEST_F(FromSiteTest, OptionsOverrideTheSitesSettingsAndAMenuFileReplacesItsEntries)
{
    WriteSiteA({"--layout", "vertical", "--no-dummy-text", "--menu-colour", "#123456", "--font-family", "serif"});
    StyleSettings site;
    site.menuAlignment = MenuAlignment::Vertical;
    site.dummyText = false;
    site.menuColour = RgbColour{0x12, 0x34, 0x56};
    site.fontFamily = "serif";

    const CommandResult overridden = Generate({"--from-site", "A", "--item-width", "200", "--hover-colour", "#abcdef", "-o", "B"});
    ASSERT_EQ(overridden.exitStatus, 0) << overridden.errors;
    StyleSettings expected = site;
    expected.itemWidth = 200;
    expected.hoverColour = RgbColour{0xAB, 0xCD, 0xEF};
    expected.outputDirectory = work.WxPath() + "/expected";
    ASSERT_TRUE(SiteRun(ViewItemLines(DefaultItemLines()), expected, [](const wxString&) {}).WriteAll());
    ExpectSameFiles("expected", "B");
    EXPECT_EQ(Bytes("B/index.html"), Bytes("A/index.html"));
    EXPECT_EQ(Bytes("B/link_bg.png"), Bytes("A/link_bg.png"));

    const std::string menu = WriteFile("replacement.txt", "X|x.html\n+Y|y.html\n");
    const CommandResult replaced = Generate({"--from-site", "A", menu, "-o", "C"});
    ASSERT_EQ(replaced.exitStatus, 0) << replaced.errors;
    wxArrayString lines;
    lines.Add("X|x.html");
    lines.Add("+Y|y.html");
    EXPECT_EQ(Bytes("C/index.html"), BuildIndexPage(ViewItemLines(lines), site));
    EXPECT_EQ(Bytes("C/menu.css"), Bytes("A/menu.css"));
    EXPECT_EQ(Bytes("C/hover_bg.png"), Bytes("A/hover_bg.png"));

    const CommandResult printed = Generate({"--from-site", "A", menu, "--print-menu"});
    EXPECT_EQ(printed.output, "X|x.html\n+Y|y.html\n");
}

}  // namespace
