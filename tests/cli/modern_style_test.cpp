// orrelis-generate and the modern page style: --page-style and its own options, a modern site
// read back by --from-site without being told its style and written again byte for byte,
// --check's contrast findings in both styles, and the warning that names the other style's
// files left in the folder.
#include "cli_fixture.h"

#include <string>
#include <vector>
#include "support/result_lines.h"

namespace {

// Checks the modern style from the outside: each test runs the generator in a work folder and
// compares its exit status, its two output streams and the bytes of the files it wrote. The list
// below gives both the result lines to expect and the files to compare between two sites. Most
// messages are spelled out here whole, so a change of their wording has to be made in these tests
// too.
const char* const kModernFiles[] = {"index.html", "nav.css", "nav.js"};

class ModernStyleTest : public CommandLineTest {
protected:
    std::string Bytes(const std::string& path) const { return ReadFileBytes(work.Child(path)); }

    static std::string ModernSuccessLines(const std::string& directory)
    {
        // The leading :: names the function at global scope; without it the lookup would start in
        // the class and its base, and stop at any member of that name.
        return ::SuccessLines(directory, kModernFiles);
    }
};

TEST_F(ModernStyleTest, WritesTheThreeModernFilesWithTheirOwnResultLines)
{
    const CommandResult result = Generate({"--page-style", "modern", "-o", "site"});
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(result.output, ModernSuccessLines("site"));
    EXPECT_EQ(result.errors, "");
    const std::string page = Bytes("site/index.html");
    // A search with rfind from position 0 can match only at the very start, so 0 means that the
    // page begins with this text. It also fixes the language and direction written when no option
    // sets them.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\" dir=\"ltr\">\n", 0), 0u);
    EXPECT_FALSE(wxFileExists(work.WxPath() + "/site/menu.css"));
}

TEST_F(ModernStyleTest, TheModernOptionsReachThePageAndTheStyleSheet)
{
    const CommandResult result = Generate({"--page-style", "modern", "--lang", "de-CH", "--dir", "rtl", "--target-size",
                                           "44", "--close-delay", "250", "-q", "-o", "site"});
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    const std::string page = Bytes("site/index.html");
    EXPECT_NE(page.find("<html lang=\"de-CH\" dir=\"rtl\">"), std::string::npos);
    EXPECT_NE(page.find("data-close-delay=\"250\""), std::string::npos);
    EXPECT_NE(Bytes("site/nav.css").find("--orrelis-target:2.75rem;"), std::string::npos);
}

// Every modern setting, and the classic ones the modern style writes, come back from the site.
TEST_F(ModernStyleTest, FromSiteReadsAModernSiteWithoutBeingToldAndWritesItAgainByteForByte)
{
    const std::vector<std::vector<std::string>> sites = {
        {"--page-style", "modern"},
        {"--page-style", "modern", "--layout", "vertical", "--lang", "fr", "--dir", "rtl", "--target-size", "44",
         "--close-delay", "0", "--menu-colour", "#2E4A62", "--hover-colour", "#F0F0F0", "--transparency", "55",
         "--item-width", "150", "--font-size", "16", "--font-family", "Georgia, serif", "--text-align", "left",
         "--background-colour", "#FFFFFF", "--font-colour", "#101010", "--border-colour", "#333333", "--no-dummy-text"},
        {"--page-style", "modern", "--lang", "ja", "--menu-button-text", "Men\xC3\xBC & mehr", "--nav-label", "Site",
         "--toggle-name", "Open \"%s\"", "--skip-link-text", "Skip", "--page-title", "A <title>",
         "--page-description", "About"},
        {"--page-style", "modern", "--background-colour", "#FAFAFA", "--dark-menu-colour", "#1E2A38",
         "--dark-hover-colour", "#40304A", "--dark-background-colour", "#121212", "--dark-font-colour", "#EEEEEE",
         "--dark-border-colour", "#808080"},
        {"--page-style", "modern", "--dark-background-colour", "#000000"},
    };
    for (const std::vector<std::string>& options : sites) {
        SCOPED_TRACE(options.size());
        std::vector<std::string> first = options;
        first.insert(first.end(), {"-q", "-o", "A"});
        ASSERT_EQ(Generate(first).exitStatus, 0);
        const CommandResult again = Generate({"--from-site", "A", "-o", "B"});
        ASSERT_EQ(again.exitStatus, 0) << again.errors;
        EXPECT_EQ(again.output, ModernSuccessLines("B"));
        for (const char* file : kModernFiles)
            EXPECT_EQ(Bytes(std::string("B/") + file), Bytes(std::string("A/") + file)) << file;
        // A menu file replaces the entries and keeps the site's style and settings.
        const CommandResult menu = Generate({"--from-site", "A", "-q", "-o", "C", WriteFile("m.txt", "Only|only.html\n")});
        ASSERT_EQ(menu.exitStatus, 0) << menu.errors;
        EXPECT_EQ(Bytes("C/nav.css").substr(0, 400), Bytes("A/nav.css").substr(0, 400));
        EXPECT_NE(Bytes("C/index.html").find(">Only</a>"), std::string::npos);
    }
}

// Sites written by 0.1.4 keep opening: read in their own form, written again in today's.
TEST_F(ModernStyleTest, ASiteOfVersion014OpensAndIsWrittenInTheCurrentForm)
{
    const std::string old = std::string(ORRELIS_SOURCE_DIR) + "/tests/data/modern-site-0.1.4";
    const CommandResult menu = Generate({"--from-site", old, "--print-menu"});
    ASSERT_EQ(menu.exitStatus, 0) << menu.errors;
    EXPECT_EQ(menu.output.rfind("Home|index.html\n+News|news.html\n", 0), 0u);
    const CommandResult written = Generate({"--from-site", old, "-q", "-o", "A"});
    ASSERT_EQ(written.exitStatus, 0) << written.errors;
    const std::string page = Bytes("A/index.html");
    EXPECT_NE(page.find("<nav id=\"orrelis-nav\" lang=\"de\" dir=\"rtl\""), std::string::npos);
    EXPECT_NE(page.find("data-close-delay=\"700\""), std::string::npos);
    EXPECT_NE(Bytes("A/nav.css").find("--orrelis-menu:rgba(46,74,98,1);"), std::string::npos);
    EXPECT_NE(Bytes("A/nav.css").find("--orrelis-text:#FFFFFF;"), std::string::npos);
    // The site written is today's form, which reads back as itself.
    ASSERT_EQ(Generate({"--from-site", "A", "-q", "-o", "B"}).exitStatus, 0);
    for (const char* file : kModernFiles)
        EXPECT_EQ(Bytes(std::string("B/") + file), Bytes(std::string("A/") + file)) << file;
    // An edited 0.1.4 site is refused like any other.
    ASSERT_EQ(Generate({"--from-site", old, "-q", "-o", "C"}).exitStatus, 0);
    const std::string copy = work.Child("old");
    ASSERT_TRUE(wxMkdir(copy));
    for (const char* file : kModernFiles)
        WriteFile(std::string("old/") + file, ReadFileBytes(old + "/" + file));
    WriteFile("old/nav.css", Bytes("old/nav.css") + "/* more */\n");
    EXPECT_EQ(Generate({"--from-site", "old", "--print-menu"}).exitStatus, 2);
}

TEST_F(ModernStyleTest, FromSiteRefusesAnEditedModernFileNamingIt)
{
    ASSERT_EQ(Generate({"--page-style", "modern", "-q", "-o", "A"}).exitStatus, 0);
    // A trailing comment leaves the script working as before, so the refusal rests on the bytes
    // having changed, not on what the script does.
    WriteFile("A/nav.js", Bytes("A/nav.js") + "// more\n");
    const CommandResult result = Generate({"--from-site", "A", "-o", "B"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.errors.find("orrelis-generate: A/nav.js:"), std::string::npos) << result.errors;
    // The refusal comes before the output folder is made.
    EXPECT_FALSE(wxDirExists(work.WxPath() + "/B"));
}

TEST_F(ModernStyleTest, ARunNamesTheOtherStylesFilesItLeavesAloneOnStandardError)
{
    // Without a page style the run writes the classic files, which the modern run then finds in
    // the same folder.
    ASSERT_EQ(Generate({"-q", "-o", "site"}).exitStatus, 0);
    const std::string classicSheet = Bytes("site/menu.css");
    const CommandResult modern = Generate({"--page-style", "modern", "-o", "site"});
    EXPECT_EQ(modern.exitStatus, 0);
    EXPECT_EQ(modern.output, ModernSuccessLines("site"));
    // The exact comparison fixes the order of the names too. index.html is not among them, because
    // both styles write it and the new run has replaced it.
    EXPECT_EQ(modern.errors, "orrelis-generate: warning: site holds files of the classic page style, left as they are: "
                             "browserdetect.js, dynMenu.js, menu.css, link_bg.jpg, link_bg.png, hover_bg.jpg, "
                             "hover_bg.png\n");
    EXPECT_EQ(Bytes("site/menu.css"), classicSheet);
    // The folder now holds both sets, so going back to classic makes nav.css and nav.js the ones
    // left over.
    const CommandResult classic = Generate({"-o", "site"});
    EXPECT_EQ(classic.output, SuccessLines("site"));
    EXPECT_EQ(classic.errors,
              "orrelis-generate: warning: site holds files of the modern page style, left as they are: nav.css, nav.js\n");
    EXPECT_EQ(Generate({"-q", "-o", "site"}).errors, "") << "--quiet leaves the warning out";
}

TEST_F(ModernStyleTest, BadModernOptionValuesAreABadCommandLine)
{
    struct Case {
        std::vector<std::string> options;
        std::string message;
    };
    const Case cases[] = {
        {{"--page-style", "fancy"}, "--page-style: 'fancy' is not classic or modern"},
        {{"--dir", "up"}, "--dir: 'up' is not ltr or rtl"},
        {{"--target-size", "30"}, "--target-size: '30' is not 24 or 44"},
        {{"--close-delay", "5001"}, "--close-delay: '5001' is out of range 0 to 5000"},
        {{"--close-delay", "soon"}, "--close-delay: 'soon' is not a whole number"},
        {{"--lang", "en US"}, "--lang: 'en US' is not a language tag (letters, digits and hyphens, such as en or pt-BR)"},
        {{"--lang", "en\"><script>"}, "--lang: 'en\"><script>' is not a language tag (letters, digits and hyphens, such as en or pt-BR)"},
        {{"--dark-font-colour", "white"}, "--dark-font-colour: 'white' is not a colour of the form #RRGGBB"},
    };
    for (const Case& example : cases) {
        std::vector<std::string> options = example.options;
        options.insert(options.end(), {"-o", "site"});
        const CommandResult result = Generate(options);
        EXPECT_EQ(result.exitStatus, 2) << example.message;
        EXPECT_EQ(result.errors, "orrelis-generate: " + example.message + "\n");
        EXPECT_FALSE(wxDirExists(work.WxPath() + "/site"));
    }
}

TEST_F(ModernStyleTest, CheckFlagsALowContrastChoiceInBothStyles)
{
    for (const char* style : {"classic", "modern"}) {
        SCOPED_TRACE(style);
        const CommandResult good = Generate({"--check", "--page-style", style});
        EXPECT_EQ(good.exitStatus, 0);
        EXPECT_EQ(good.output, "");
        // Only the font colour is set, so it is measured against the default menu and hover
        // colours. By the WCAG formula these pairs come to about 1.3:1 and 1.7:1, far below 4.5:1.
        const CommandResult low = Generate({"--check", "--page-style", style, "--font-colour", "#AAAAAA"});
        // Findings end a check with 1, whereas a bad command line or a refused site ends with 2.
        EXPECT_EQ(low.exitStatus, 1);
        EXPECT_NE(low.output.find("low contrast: the font colour #AAAAAA on the menu colour #B0C4DE"), std::string::npos)
            << low.output;
        EXPECT_NE(low.output.find("low contrast: the font colour #AAAAAA on the hover colour #FFD68C"), std::string::npos);
        // Matches the end of a finding from the colon on, so the measured ratio before it is not
        // fixed here.
        EXPECT_NE(low.output.find(":1, below 4.5:1\n"), std::string::npos);
        EXPECT_FALSE(wxDirExists(work.WxPath() + "/Output"));
    }
    // A site read back is checked with its own colours.
    ASSERT_EQ(Generate({"--page-style", "modern", "--font-colour", "#AAAAAA", "-q", "-o", "A"}).exitStatus, 0);
    const CommandResult site = Generate({"--check", "--from-site", "A"});
    EXPECT_EQ(site.exitStatus, 1);
    EXPECT_NE(site.output.find("#AAAAAA"), std::string::npos);
    // A normal run does not warn.
    EXPECT_EQ(Generate({"--font-colour", "#AAAAAA", "-o", "B"}).errors, "");
}

// With a dark scheme both schemes are checked, each finding naming its scheme; the classic
// style, which writes no dark scheme, is checked in its light colours alone.
TEST_F(ModernStyleTest, CheckMeasuresContrastInBothColourSchemes)
{
    const std::vector<std::string> dark = {"--check", "--dark-background-colour", "#121212", "--dark-font-colour",
                                           "#EEEEEE", "--dark-menu-colour", "#1E2A38", "--dark-hover-colour"};
    std::vector<std::string> readable = dark;
    readable.insert(readable.end(), {"#40304A", "--page-style", "modern"});
    const CommandResult good = Generate(readable);
    EXPECT_EQ(good.exitStatus, 0) << good.output;
    EXPECT_EQ(good.output, "");

    std::vector<std::string> lowInDark = dark;
    lowInDark.insert(lowInDark.end(), {"#C0C0C0", "--page-style", "modern"});
    const CommandResult low = Generate(lowInDark);
    EXPECT_EQ(low.exitStatus, 1);
    EXPECT_EQ(low.output, "low contrast in the dark colour scheme: the font colour #EEEEEE on the hover colour #C0C0C0 "
                          "(painted at 90% over #121212 as #AFAFAF) is 1.89:1, below 4.5:1\n");

    std::vector<std::string> classic = dark;
    classic.insert(classic.end(), {"#C0C0C0", "--page-style", "classic"});
    EXPECT_EQ(Generate(classic).output, "");
}

TEST_F(ModernStyleTest, CheckReportsEntriesThatOnlyTheModernPageLeavesOut)
{
    // Depths 0, 2 and 2. The classic rule compares neighbours: Deep steps from 0 to 2 and is left
    // out, while Next stands level with Deep and passes. The modern rule compares with the last
    // entry written, which is still Home at depth 0, so Next is left out as well.
    const std::string menu = WriteFile("menu.txt", "Home|h.html\n++Deep|d.html\n++Next|n.html\n");
    const CommandResult classic = Generate({"--check", menu});
    EXPECT_EQ(classic.output, menu + ":2: left out of the page: it steps from depth 0 to 2, more than one level deeper "
                                     "than the entry before it\n");
    const CommandResult modern = Generate({"--check", "--page-style", "modern", menu});
    EXPECT_EQ(modern.exitStatus, 1);
    // The modern check repeats the classic finding and adds its own after it.
    EXPECT_EQ(modern.output, classic.output + menu +
                                 ":3: left out of the modern page: it stands more than one level below the entry "
                                 "written before it\n");
}

TEST_F(ModernStyleTest, HelpNamesTheModernOptions)
{
    const CommandResult help = Generate({"--help"});
    for (const char* option : {"--page-style", "--lang", "--dir", "--target-size", "--close-delay"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

}  // namespace
