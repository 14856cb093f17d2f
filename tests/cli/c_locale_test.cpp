// orrelis-generate in the C locale, as cron or a bare container starts it: file names and
// arguments are UTF-8 bytes whatever the locale says, so non-ASCII folders, menu files, sites
// and font families come out as typed; an argument that is not UTF-8 is a bad command line.
#include "cli_fixture.h"
#include "support/folder_entries.h"

#include <functional>
#include <set>
#include <sys/stat.h>

namespace {

class CLocaleTest : public CommandLineTest {
public:
    using CommandLineTest::WriteFile;

    // Runs the program with no environment but a path, so in the C locale.
    CommandResult GenerateBare(std::vector<std::string> arguments, const std::string& folder = "")
    {
        arguments.insert(arguments.begin(), ORRELIS_GENERATE_EXECUTABLE);
        CommandSetup setup;
        setup.workingDirectory = folder.empty() ? work.Path() : folder;
        setup.bareEnvironment = true;
        return RunCommand(arguments, setup);
    }

    std::string Bytes(const std::string& path) const { return ReadFileBytes(work.Child(path)); }
    TempFolder& Work() { return work; }
    using CommandLineTest::SuccessLines;
};

struct LocaleCase {
    const char* name;
    std::function<void(CLocaleTest&)> prepare;
    std::string workingFolder;  // below the test's folder; empty: that folder itself
    std::vector<std::string> arguments;
    std::string output;                            // standard output, whole
    std::function<void(CLocaleTest&)> checkFiles;  // what the run left in the working folder
};

const std::string kAusgabe = "Ausgabe-\xC3\xBC";
const std::string kMenu = "men\xC3\xBC.txt";
const std::string kSite = "\xC3\x9C" "bersicht";

const LocaleCase kLocaleCases[] = {
    {"OutputFolder", [](CLocaleTest&) {}, "", {"-o", kAusgabe}, CLocaleTest::SuccessLines(kAusgabe),
     [](CLocaleTest& t) {
         EXPECT_EQ(EntriesOf(t.Work().Path()), std::set<std::string>{kAusgabe});
         EXPECT_EQ(EntriesOf(t.Work().Child(kAusgabe)).size(), kSiteFileCount);
     }},
    {"MenuFile", [](CLocaleTest& t) { t.WriteFile(kMenu, "Gr\xC3\xBC\xC3\x9F" "e|gr\xC3\xBC\xC3\x9F" "e.html\n"); }, "",
     {"-q", "-o", "site", kMenu}, "",
     [](CLocaleTest& t) {
         EXPECT_NE(t.Bytes("site/index.html").find("<a href=\"gr\xFC\xDF" "e.html\">Gr\xFC\xDF" "e</a>"), std::string::npos);
     }},
    {"FontFamily", [](CLocaleTest&) {}, "", {"-q", "-o", "site", "--font-family", "Gr\xC3\xBC\xC3\x9F" "e, \xE6\x97\xA5"}, "",
     [](CLocaleTest& t) {
         EXPECT_NE(t.Bytes("site/menu.css").find(";font-family:Gr\xFC\xDF" "e, \\65E5 ;"), std::string::npos);
     }},
    {"FromSite",
     [](CLocaleTest& t) {
         t.WriteFile("site.txt", "\xC3\x89t\xC3\xA9|\xC3\xA9t\xC3\xA9.html\n");
         ASSERT_EQ(t.GenerateBare({"-q", "-o", kSite, "site.txt"}).exitStatus, 0);
     },
     "", {"--from-site", kSite, "--print-menu"}, "\xC3\x89t\xC3\xA9|\xC3\xA9t\xC3\xA9.html\n", [](CLocaleTest&) {}},
    // Without -o the output folder is "Output" in the current one, whose name is not ASCII.
    {"CurrentFolder", [](CLocaleTest& t) { ASSERT_EQ(mkdir(t.Work().Child(kSite).c_str(), 0777), 0); }, kSite,
     {"-q"}, "",
     [](CLocaleTest& t) { EXPECT_EQ(EntriesOf(t.Work().Child(kSite + "/Output")).size(), kSiteFileCount); }},
};

class CLocaleCaseTest : public CLocaleTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(CLocaleCaseTest, NamesAndTextsComeOutAsTyped)
{
    const LocaleCase& c = GetParam();
    c.prepare(*this);
    ASSERT_FALSE(HasFatalFailure());
    const CommandResult result = GenerateBare(c.arguments, c.workingFolder.empty() ? "" : work.Child(c.workingFolder));
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.output, c.output);
    c.checkFiles(*this);
}

INSTANTIATE_TEST_SUITE_P(Cases, CLocaleCaseTest, ::testing::ValuesIn(kLocaleCases),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

TEST_F(CLocaleTest, AnArgumentThatIsNotUtf8IsABadCommandLine)
{
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"-o", "Ausgabe-\xFC"}, "argument 2 is not valid UTF-8"},
        {{"men\xFC.txt"}, "argument 1 is not valid UTF-8"},
        {{"-q", "--font-family", "Gill\xC3"}, "argument 3 is not valid UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        for (const bool bare : {true, false}) {
            const CommandResult result = bare ? GenerateBare(c.arguments) : Generate(c.arguments);
            EXPECT_EQ(result.exitStatus, 2);
            EXPECT_EQ(result.output, "");
            EXPECT_EQ(result.errors, "orrelis-generate: " + c.message + "\n");
            EXPECT_EQ(EntriesOf(work.Path()), std::set<std::string>{});
        }
    }
}

}  // namespace
