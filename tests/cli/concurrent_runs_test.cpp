// Two runs of orrelis-generate writing into one folder at the same time: the second waits for
// the first, says so, and the folder ends up holding one whole site, never files of both. A
// site read while a run writes into it is read whole too.
#include "cli_fixture.h"
#include "large_run.h"

namespace {

class ConcurrentRunsTest : public CommandLineTest {
protected:
    void SetUp() override
    {
        WriteFile("large.txt", LargeMenu(100000));
        WriteFile("small.txt", "Home|index.html\n+News|news.html\n");
        // The two sites as each run alone writes them.
        ASSERT_EQ(Generate({"-q", "-o", "large", "large.txt"}).exitStatus, 0);
        ASSERT_EQ(Generate({"-q", "-o", "small", "--menu-colour", "#204060", "small.txt"}).exitStatus, 0);
        large = SiteIn(work.Child("large"));
        small = SiteIn(work.Child("small"));
    }

    SiteBytes large;
    SiteBytes small;
};

TEST_F(ConcurrentRunsTest, TheSecondRunWaitsAndTheFolderHoldsItsWholeSite)
{
    const std::string site = work.Child("site");
    const std::unique_ptr<StartedCommand> started =
        StartStoppedWhileWritingThePage({ORRELIS_GENERATE_EXECUTABLE, "-q", "-o", site, "large.txt"}, work.Path(), site);
    ASSERT_TRUE(started);
    StartedCommand& first = *started;
    // The first run holds the folder, stopped half way through its page.
    StartedCommand second({ORRELIS_GENERATE_EXECUTABLE, "-o", site, "--menu-colour", "#204060", "small.txt"},
                          work.Path());
    std::string waiting;
    for (int waited = 0; waited < 30000 && waiting.empty() && !second.HasEnded(); waited += 5) {
        waiting = second.ErrorsSoFar();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(waiting, "orrelis-generate: waiting for another run to finish writing into '" + site + "'\n");
    EXPECT_FALSE(second.HasEnded());
    first.Send(SIGCONT);

    const CommandResult firstResult = first.Wait();
    const CommandResult secondResult = second.Wait();
    EXPECT_EQ(firstResult.exitStatus, 0) << "ended by signal " << firstResult.signal << ": " << firstResult.errors;
    EXPECT_EQ(secondResult.exitStatus, 0) << secondResult.errors;
    EXPECT_EQ(secondResult.output, SuccessLines(site));
    EXPECT_TRUE(SiteIn(site) == small) << "the folder holds files of both runs";
}

// --from-site waits for a run that writes the folder, and reads the site it leaves.
TEST_F(ConcurrentRunsTest, ASiteIsReadOnlyOnceTheRunWritingItHasEnded)
{
    const std::string site = work.Child("site");
    ASSERT_EQ(Generate({"-q", "-o", site, "small.txt"}).exitStatus, 0);
    const std::unique_ptr<StartedCommand> started =
        StartStoppedWhileWritingThePage({ORRELIS_GENERATE_EXECUTABLE, "-q", "-o", site, "large.txt"}, work.Path(), site);
    ASSERT_TRUE(started);
    StartedCommand& writer = *started;
    StartedCommand reader({ORRELIS_GENERATE_EXECUTABLE, "--from-site", site, "-q", "-o", work.Child("copy")},
                          work.Path());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(reader.HasEnded()) << reader.ErrorsSoFar();
    writer.Send(SIGCONT);
    const CommandResult written = writer.Wait();
    EXPECT_EQ(written.exitStatus, 0) << "ended by signal " << written.signal << ": " << written.errors;
    const CommandResult read = reader.Wait();
    EXPECT_EQ(read.exitStatus, 0) << read.errors;
    EXPECT_TRUE(SiteIn(work.Child("copy")) == large);
}

}  // namespace
