// Bad command lines and bad menu files: exit status 2, one line that names the option or the
// file and line, and nothing written. Output folders that cannot be written: exit status 1 and
// the window's failure lines, one for every file.
#include "cli_fixture.h"
#include "program_version.h"

#include <wx/dir.h>
#include "support/result_lines.h"

namespace {

// Runs the program with arguments and menus it must refuse, with output folders it cannot make,
// and with unusual arguments it must accept. The refusals are rows of a table that feeds one
// parameterised test, while the other cases have tests of their own. Exit status 2 stands for bad
// input, and 1 for a run that started but could not write its files.
const std::string kFontFamilyRefused = "--font-family: ";
// The table below joins these two strings while it is being initialised. Objects in one file are
// initialised in the order they are defined, so both must stay above it.
const std::string kFontFamilyRule = "a font family may not hold ;, {, }, <, \\, a comment (/* or */) or a line break";

struct BadInputCase {
    std::vector<std::string> arguments;
    std::string input;       // standard input
    std::string message;     // the one line on standard error, after the program's name
};

const BadInputCase kBadInputCases[] = {
    {{"--colour", "#000000"}, "", "Unknown long option 'colour'"},
    {{"-x"}, "", "Unknown option 'x'"},
    {{"--item-width", "1000"}, "", "--item-width: '1000' is out of range 1 to 999"},
    {{"--item-width", "0"}, "", "--item-width: '0' is out of range 1 to 999"},
    {{"--transparency=-5"}, "", "--transparency: '-5' is out of range 0 to 100"},
    {{"--font-size", "twelve"}, "", "--font-size: 'twelve' is not a whole number"},
    {{"--font-size", "12.5"}, "", "--font-size: '12.5' is not a whole number"},
    {{"--item-width", "4294967396"}, "", "--item-width: '4294967396' is out of range 1 to 999"},
    {{"--item-width", "99999999999999999999999"}, "", "--item-width: '99999999999999999999999' is out of range 1 to 999"},
    {{"--transparency", "-99999999999999999999999"}, "",
     "--transparency: '-99999999999999999999999' is out of range 0 to 100"},
    // Blanks on either side are no part of a number.
    {{"--font-size", " 50"}, "", "--font-size: ' 50' is not a whole number"},
    {{"--font-size", "50 "}, "", "--font-size: '50 ' is not a whole number"},
    {{"--font-size", "+"}, "", "--font-size: '+' is not a whole number"},
    {{"--font-size", "0x10"}, "", "--font-size: '0x10' is not a whole number"},
    {{"--menu-colour", "red"}, "", "--menu-colour: 'red' is not a colour of the form #RRGGBB"},
    {{"--border-colour", "#12345"}, "", "--border-colour: '#12345' is not a colour of the form #RRGGBB"},
    {{"--hover-colour", "#12345G"}, "", "--hover-colour: '#12345G' is not a colour of the form #RRGGBB"},
    {{"--text-align", "middle"}, "", "--text-align: 'middle' is not left, center or right"},
    {{"--layout", "diagonal"}, "", "--layout: 'diagonal' is not horizontal or vertical"},
    {{"--output", ""}, "", "--output: no output directory given"},
    // A font family goes into menu.css as typed; one that could add rules of its own is refused.
    {{"--font-family", "x;}body{display:none}/*"}, "", kFontFamilyRefused + "it holds \";\"; " + kFontFamilyRule},
    {{"--font-family", "serif{"}, "", kFontFamilyRefused + "it holds \"{\"; " + kFontFamilyRule},
    {{"--font-family", "serif}"}, "", kFontFamilyRefused + "it holds \"}\"; " + kFontFamilyRule},
    {{"--font-family", "</style><script>"}, "", kFontFamilyRefused + "it holds \"<\"; " + kFontFamilyRule},
    {{"--font-family", "\\3B"}, "", kFontFamilyRefused + "it holds \"\\\"; " + kFontFamilyRule},
    {{"--font-family", "serif/* note"}, "", kFontFamilyRefused + "it holds \"/*\"; " + kFontFamilyRule},
    {{"--font-family", "serif */"}, "", kFontFamilyRefused + "it holds \"*/\"; " + kFontFamilyRule},
    {{"--font-family", "serif\nbody"}, "", kFontFamilyRefused + "it holds a line break; " + kFontFamilyRule},
    {{"--font-family", "serif\rbody"}, "", kFontFamilyRefused + "it holds a line break; " + kFontFamilyRule},
    {{"--output", "   "}, "", "--output: no output directory given"},
    {{"no such menu.txt"}, "", "cannot read menu file 'no such menu.txt': No such file or directory"},
    {{"."}, "", "cannot read menu file '.': Is a directory"},
    {{"-"}, "Home|index.html\n+Caf\xE9|cafe.html\n", "standard input:2: not valid UTF-8"},
    {{"-"}, "A|a.html\n\nB|b.html\n\xC3\n", "standard input:4: not valid UTF-8"},
};

// Every row runs as a test of its own with a fresh fixture, so the working folder starts out empty
// each time.
class BadInputTest : public CommandLineTest, public ::testing::WithParamInterface<BadInputCase> {};

TEST_P(BadInputTest, ExitsWithTwoNamesTheProblemAndWritesNothing)
{
    const BadInputCase& c = GetParam();
    const CommandResult result = Generate(c.arguments, c.input);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.output, "");
    // Only the first line is compared, so further text on standard error does not matter. Without
    // a line break, find returns npos and substr keeps the whole text.
    const std::string firstLine = result.errors.substr(0, result.errors.find('\n'));
    EXPECT_EQ(firstLine, "orrelis-generate: " + c.message);
    // The working folder holds nothing new: no Output folder, no file.
    wxArrayString entries;
    wxDir::GetAllFiles(work.WxPath(), &entries, "", wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    // The message after << is evaluated only when the check fails, so entries[0] is not read from
    // an empty array.
    EXPECT_TRUE(entries.empty()) << entries[0];
    // GetAllFiles collects files, and wxDIR_DIRS only makes it descend into folders. An empty
    // Output folder would therefore not appear in entries and needs this check.
    EXPECT_FALSE(wxDirExists(work.WxPath() + "/Output"));
}

// The rows are numbered from 0 in the test names, so a row inserted in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(Table, BadInputTest, ::testing::ValuesIn(kBadInputCases));

TEST_F(CommandLineTest, UnwritableOutputGivesExitOneAndTheWindowsFailureLines)
{
    WriteFile("plain-file", "not a folder");
    // Two different causes must give the same report: a plain file already has the folder's name,
    // or the folder's parent does not exist.
    for (const std::string& directory : {work.Child("plain-file"), work.Child("missing/site")}) {
        SCOPED_TRACE(directory);
        const CommandResult result = Generate({"-o", directory});
        EXPECT_EQ(result.exitStatus, 1);
        // Every file that could not be created says so, the style sheet in its own words.
        std::string failures;
        // The whole output is compared, so the program has to go on after the first failure and
        // report the files in kRunOrder.
        for (const char* file : site_files::kRunOrder)
            failures += ResultLine(directory, file, false) + "\n";
        EXPECT_EQ(result.output, failures);
        // The message is searched for, not compared whole, because standard error holds more than
        // this one line.
        EXPECT_NE(result.errors.find("orrelis-generate: error: Directory '" + directory + "' couldn't be created"),
                  std::string::npos)
            << result.errors;
        EXPECT_NE(result.errors.find("orrelis-generate: error: can't create file '" + directory + "/index.html'"),
                  std::string::npos)
            << result.errors;
    }
}

// An option given more than once takes its last value, as the manual says.
TEST_F(CommandLineTest, ARepeatedOptionTakesItsLastValue)
{
    // Three options are repeated, and the first values differ from the last, so keeping an earlier
    // one would show up as a folder named "first" or as different bytes from the run into "once".
    const CommandResult repeated = Generate({"-q", "-o", "first", "--item-width", "50", "--menu-colour", "#000000",
                                             "--item-width", "60", "-o", "repeated", "--menu-colour", "#123456"});
    ASSERT_EQ(repeated.exitStatus, 0) << repeated.errors;
    ASSERT_EQ(Generate({"-q", "-o", "once", "--item-width", "60", "--menu-colour", "#123456"}).exitStatus, 0);
    // The overridden folder must not even be created, which comparing the files alone would miss.
    EXPECT_FALSE(wxDirExists(work.WxPath() + "/first"));
    for (const char* file : site_files::kRunOrder)
        EXPECT_EQ(ReadFileBytes(work.Child(std::string("repeated/") + file)),
                  ReadFileBytes(work.Child(std::string("once/") + file)))
            << file;
}

// Font families that hold no rule are written as typed.
TEST_F(CommandLineTest, FontFamiliesWithoutRulesAreWritten)
{
    for (const std::string family : {"\"Gill Sans\", 'Open Sans', sans-serif", "a*b/c", "Caf\xC3\xA9 & Co"}) {
        SCOPED_TRACE(family);
        const CommandResult result = Generate({"-q", "-o", "site", "--font-family", family});
        EXPECT_EQ(result.exitStatus, 0) << result.errors;
        const std::string written = family == "Caf\xC3\xA9 & Co" ? "Caf\xE9 & Co" : family;
        // The text on both sides is part of the search, so a family that was cut short or had
        // something added would not match.
        EXPECT_NE(ReadFileBytes(work.Child("site/menu.css")).find(";font-family:" + written + ";margin-top"),
                  std::string::npos);
    }
}

TEST_F(CommandLineTest, HelpAndVersionGoToStandardOutput)
{
    // Help that was asked for is a result, not an error: it exits with 0 and leaves standard error
    // empty.
    const CommandResult help = Generate({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.output.find("--item-width"), std::string::npos);
    EXPECT_EQ(help.errors, "");
    const CommandResult version = Generate({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.output, std::string("orrelis-generate ") + kProgramVersion + "\n");
}

}  // namespace
