// orrelis-generate ended by SIGINT, SIGTERM or SIGHUP at several moments of a large run: it
// ends by that signal (as a shell sees it), leaves no temporary file in the folder, and every
// file of the site is whole: the earlier one or the new one, never a mix within a file.
#include "cli_fixture.h"
#include "large_run.h"

#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <unistd.h>

namespace {

enum class Moment {
    ReadingTheMenu,     // the menu comes from standard input and has not all arrived
    WaitingForFolder,   // another run holds the output folder
    WritingThePage,     // index.html is half written
};

struct SignalCase {
    const char* name;
    int signalNumber;
    Moment moment;
};

const SignalCase kSignalCases[] = {
    {"InterruptWhileReadingTheMenu", SIGINT, Moment::ReadingTheMenu},
    {"TerminateWhileReadingTheMenu", SIGTERM, Moment::ReadingTheMenu},
    {"HangUpWhileWaitingForTheFolder", SIGHUP, Moment::WaitingForFolder},
    {"InterruptWhileWaitingForTheFolder", SIGINT, Moment::WaitingForFolder},
    {"InterruptWhileWritingThePage", SIGINT, Moment::WritingThePage},
    {"TerminateWhileWritingThePage", SIGTERM, Moment::WritingThePage},
    {"HangUpWhileWritingThePage", SIGHUP, Moment::WritingThePage},
};

constexpr int kLargeMenuEntries = 100000;
constexpr size_t kPage = static_cast<size_t>(SiteFile::IndexPage);

class SignalTest : public ::testing::TestWithParam<SignalCase> {
protected:
    // The large menu and the site it gives, made once.
    static void SetUpTestSuite()
    {
        shared = new TempFolder;
        EXPECT_TRUE(WriteFileBytes(shared->Child("large.txt"), LargeMenu(kLargeMenuEntries)));
        RunCommand({ORRELIS_GENERATE_EXECUTABLE, "-q", "-o", "new", "large.txt"}, "", shared->Path());
        newSite = new SiteBytes(SiteIn(shared->Child("new")));
    }
    static void TearDownTestSuite()
    {
        delete newSite;
        delete shared;
    }

    // A complete earlier site of the default menu in the folder "site".
    void SetUp() override
    {
        WriteEarlierSite();
        earlier = SiteIn(site);
        ASSERT_NE(earlier[kPage], (*newSite)[kPage]);
    }

    void WriteEarlierSite() const
    {
        ASSERT_EQ(RunCommand({ORRELIS_GENERATE_EXECUTABLE, "-q", "-o", "site"}, "", work.Path()).exitStatus, 0);
    }

    static TempFolder* shared;
    static SiteBytes* newSite;
    TempFolder work;
    const std::string site = work.Child("site");
    SiteBytes earlier;
};

TempFolder* SignalTest::shared = nullptr;
SiteBytes* SignalTest::newSite = nullptr;

TEST_P(SignalTest, EndsByTheSignalAndLeavesWholeFilesOnly)
{
    const SignalCase& c = GetParam();
    const std::string menu = c.moment == Moment::ReadingTheMenu ? "-" : shared->Child("large.txt");
    // The folder held as another run would hold it.
    const int held = open(site.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    if (c.moment == Moment::WaitingForFolder) {
        ASSERT_EQ(flock(held, LOCK_EX), 0);
    }

    const std::vector<std::string> command{ORRELIS_GENERATE_EXECUTABLE, "-q", "-o", site, menu};
    std::unique_ptr<StartedCommand> started;
    bool caught = false;
    switch (c.moment) {
    case Moment::ReadingTheMenu:
        // Half the menu; the program has read all but the last bit when this returns.
        started = std::make_unique<StartedCommand>(command, work.Path());
        started->WriteInput(LargeMenu(kLargeMenuEntries / 2));
        caught = !started->HasEnded();
        break;
    case Moment::WaitingForFolder:
        started = std::make_unique<StartedCommand>(command, work.Path());
        for (int waited = 0; waited < 60000 && !caught && !started->HasEnded(); waited += 5) {
            caught = started->ErrorsSoFar().find("waiting for another run") != std::string::npos;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        break;
    case Moment::WritingThePage:
        started = StartStoppedWhileWritingThePage(command, work.Path(), site, [this] { WriteEarlierSite(); });
        caught = started != nullptr;
        break;
    }
    ASSERT_TRUE(caught) << "the run was not caught at that moment";
    StartedCommand& run = *started;
    run.Send(c.signalNumber);
    run.Send(SIGCONT);
    const CommandResult result = run.Wait();
    close(held);

    EXPECT_EQ(result.signal, c.signalNumber) << "exit status " << result.exitStatus << ": " << result.errors;
    const std::set<std::string> names(std::begin(site_files::kRunOrder), std::end(site_files::kRunOrder));
    EXPECT_EQ(EntriesOf(site), names) << "a temporary file was left";
    const SiteBytes left = SiteIn(site);
    for (size_t index = 0; index < left.size(); ++index) {
        SCOPED_TRACE(site_files::kRunOrder[index]);
        if (c.moment == Moment::WritingThePage) {
            EXPECT_TRUE(left[index] == earlier[index] || left[index] == (*newSite)[index]);
        } else {
            EXPECT_EQ(left[index], earlier[index]);
        }
    }
    // Caught while writing the page, the run had not got so far as to replace it.
    if (c.moment == Moment::WritingThePage) {
        EXPECT_EQ(left[kPage], earlier[kPage]);
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, SignalTest, ::testing::ValuesIn(kSignalCases),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

// Under nohup a hang-up is ignored: the run goes on to write the whole site.
TEST_F(SignalTest, AnIgnoredHangUpStaysIgnored)
{
    const std::unique_ptr<StartedCommand> run = StartStoppedWhileWritingThePage(
        {ORRELIS_GENERATE_EXECUTABLE, "-q", "-o", site, shared->Child("large.txt")}, work.Path(), site,
        [this] { WriteEarlierSite(); }, {SIGHUP});
    ASSERT_TRUE(run);
    run->Send(SIGHUP);
    run->Send(SIGCONT);
    const CommandResult result = run->Wait();
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_TRUE(SiteIn(site) == *newSite);
}

}  // namespace
