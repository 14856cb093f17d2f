// orrelis-generate --into: the menu written into a user's own pages from the command line, the
// options that cannot go with it, the check that writes nothing, and a site read back from its
// pages.
#include "cli_fixture.h"
#include "large_run.h"

#include <csignal>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kMarkedPage[] = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>T</title></head>\n"
                           "<body>\n<!-- orrelis:nav --><!-- /orrelis:nav -->\n<main>Mine</main>\n</body></html>\n";
const char kMenu[] = "Home|index.html\nDocs|docs/\n+Guide|docs/guide.html\n";

class IntoSiteCommandTest : public CommandLineTest {
protected:
    void SetUp() override
    {
        mkdir(work.Child("site").c_str(), 0777);
        mkdir(work.Child("site/docs").c_str(), 0777);
        WriteFile("site/index.html", kMarkedPage);
        WriteFile("site/docs/index.html", kMarkedPage);
        WriteFile("site/docs/guide.html", kMarkedPage);
        WriteFile("site/plain.html", "<p>no menu</p>\n");
        menu = WriteFile("menu.txt", kMenu);
    }

    std::string site() const { return work.Child("site"); }
    std::string menu;
};

TEST_F(IntoSiteCommandTest, WritesEveryMarkedPageThenASummaryAndQuietKeepsTheSummaryOnly)
{
    const CommandResult run = Generate({"--into", site(), menu});
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_EQ(run.output, site() + "/orrelis-nav.css has been generated.\n" + site() +
                              "/orrelis-nav.js has been generated.\n" + site() + "/index.html has been generated.\n" +
                              site() + "/docs/guide.html has been generated.\n" + site() +
                              "/docs/index.html has been generated.\n" + site() +
                              ": 3 pages written, 0 unchanged, 1 without markers.\n");
    EXPECT_NE(ReadFileBytes(work.Child("site/docs/guide.html"))
                  .find("<li><a href=\"guide.html\" aria-current=\"page\">Guide</a>"),
              std::string::npos);
    const CommandResult quiet = Generate({"-q", "--into", site(), menu});
    EXPECT_EQ(quiet.exitStatus, 0);
    EXPECT_EQ(quiet.output, site() + ": 0 pages written, 3 unchanged, 1 without markers.\n");

    // The site's own menu writes it again, and prints its links from the root.
    const CommandResult again = Generate({"--from-site", site(), "--into", site()});
    EXPECT_EQ(again.exitStatus, 0) << again.errors;
    EXPECT_NE(again.output.find(": 0 pages written, 3 unchanged"), std::string::npos) << again.output;
    const CommandResult printed = Generate({"--from-site", site(), "--print-menu"});
    EXPECT_EQ(printed.output, kMenu);
    // A run of the demonstration page never writes over the user's pages.
    const std::string home = ReadFileBytes(work.Child("site/index.html"));
    const CommandResult over = Generate({"-o", site(), menu});
    EXPECT_EQ(over.exitStatus, 1);
    EXPECT_NE(over.output.find("Nothing has been generated: " + site()), std::string::npos) << over.output;
    EXPECT_EQ(ReadFileBytes(work.Child("site/index.html")), home);
}

TEST_F(IntoSiteCommandTest, TheSharedFilesGoWhereAssetsSaysAndStayThereWhenTheSiteIsWrittenAgain)
{
    const CommandResult run = Generate({"--into", site(), "--assets", "static/menu/", menu});
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_TRUE(access(work.Child("site/static/menu/orrelis-nav.js").c_str(), F_OK) == 0);
    EXPECT_NE(ReadFileBytes(work.Child("site/docs/index.html"))
                  .find("<link rel=\"stylesheet\" href=\"../static/menu/orrelis-nav.css\">"),
              std::string::npos);
    const CommandResult again = Generate({"--from-site", site(), "--into", site()});
    EXPECT_EQ(again.exitStatus, 0) << again.errors;
    EXPECT_NE(again.output.find(": 0 pages written, 3 unchanged"), std::string::npos) << again.output;
    EXPECT_TRUE(access(work.Child("site/orrelis-nav.css").c_str(), F_OK) != 0);
}

TEST_F(IntoSiteCommandTest, OptionsThatCannotGoWithIntoAreRefusedAndNothingIsWritten)
{
    // A classic site of Orrelis's own, to start from.
    ASSERT_EQ(Generate({"-o", work.Child("classic"), menu}).exitStatus, 0);
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--into", site(), "-o", work.Child("out"), menu}, "--output cannot be given with --into"},
        {{"--into", site(), "--page-style", "classic", menu}, "--into writes the modern page style only"},
        {{"--from-site", work.Child("classic"), "--into", site()}, "--into writes the modern page style only"},
        {{"--into", site(), "--assets", "../outside", menu}, "--assets: the assets' folder must lie inside the site"},
        {{"--into", site(), "--assets", "/tmp", menu}, "--assets:"},
        {{"--assets", "static", menu}, "--assets: only a run with --into"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const CommandResult run = Generate(c.arguments);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_EQ(ReadFileBytes(work.Child("site/index.html")), kMarkedPage);
    }
    // A classic site's menu goes into pages when the modern style is asked for.
    const CommandResult modern = Generate({"--from-site", work.Child("classic"), "--page-style", "modern", "--into", site()});
    EXPECT_EQ(modern.exitStatus, 0) << modern.errors;
}

TEST_F(IntoSiteCommandTest, ARefusedPageIsNamedWithItsLineAndNoPageIsWritten)
{
    WriteFile("site/docs/broken.html", "<html>\n<body>\n<!-- orrelis:nav -->\n</body>\n");
    const CommandResult run = Generate({"--into", site(), menu});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.errors.find(site() + "/docs/broken.html:3: "), std::string::npos) << run.errors;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(ReadFileBytes(work.Child("site/index.html")), kMarkedPage);
}

TEST_F(IntoSiteCommandTest, CheckReportsMarkerProblemsAndLinksToNoFileAndWritesNothing)
{
    WriteFile("site/near.html", "<p>\n<!-- orrelis:Nav -->\n");
    const std::string links = WriteFile("links.txt", "Home|index.html\nGone|gone.html\nUp|../up.html\nFar|https://example.org/\n");
    const CommandResult check = Generate({"--check", "--into", site(), links});
    EXPECT_EQ(check.exitStatus, 1);
    EXPECT_NE(check.output.find(site() + "/near.html:2: \"<!-- orrelis:Nav -->\" is not a marker"), std::string::npos)
        << check.output;
    EXPECT_NE(check.output.find(links + ":2: the link \"gone.html\" leads to no file of the site"), std::string::npos)
        << check.output;
    EXPECT_NE(check.output.find(links + ":3: the link \"../up.html\" leaves the site's folder"), std::string::npos)
        << check.output;
    EXPECT_EQ(check.output.find(links + ":4:"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(work.Child("site/index.html")), kMarkedPage);
    EXPECT_TRUE(access(work.Child("site/orrelis-nav.css").c_str(), F_OK) != 0);

    WriteFile("site/near.html", "<p>\n");
    const CommandResult clean = Generate({"--check", "--into", site(), menu});
    EXPECT_EQ(clean.exitStatus, 0) << clean.output;
}

// Ended by a signal while a page is half written: the run ends by that signal, every page is
// whole (the earlier one or the new one) and no temporary file is left.
TEST_F(IntoSiteCommandTest, ASignalWhileAPageIsWrittenLeavesEveryPageWholeAndNoTemporaryFile)
{
    // A home page large enough that writing it takes a while.
    const std::string large = std::string(kMarkedPage) + "<!-- " + std::string(60u << 20, 'x') + " -->\n";
    WriteFile("site/index.html", large);
    std::filesystem::copy(site(), work.Child("copy"), std::filesystem::copy_options::recursive);
    ASSERT_EQ(Generate({"-q", "--into", work.Child("copy"), menu}).exitStatus, 0);
    const std::string written = ReadFileBytes(work.Child("copy/index.html"));
    ASSERT_NE(written, large);

    const std::unique_ptr<StartedCommand> run =
        StartStoppedWhileWritingThePage({ORRELIS_GENERATE_EXECUTABLE, "-q", "--into", site(), menu}, work.Path(), site());
    ASSERT_TRUE(run) << "the run was never caught while it wrote the page";
    run->Send(SIGTERM);
    run->Send(SIGCONT);
    const CommandResult ended = run->Wait();
    EXPECT_EQ(ended.signal, SIGTERM);
    const std::string page = ReadFileBytes(work.Child("site/index.html"));
    EXPECT_TRUE(page == large || page == written) << "the page is neither the earlier one nor the new one";
    for (const char* folder : {"site", "site/docs"})
        EXPECT_EQ(UnfinishedFileIn(work.Child(folder)), "") << folder;
}

}  // namespace
