// Standard output that cannot take what orrelis-generate prints: /dev/full, a disk that fills
// up part way, a pipe whose reader has gone (with SIGPIPE ignored). In every mode the run says
// so on standard error and exits with 2; a run that writes a site still writes all of it.
#include "cli_fixture.h"

#include <cctype>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct OutputTarget {
    const char* name;
    const char* reason;  // the system's words for what went wrong
};

const OutputTarget kTargets[] = {
    {"/dev/full", "No space left on device"},
    {"a disk that fills up", "File too large"},
    {"a closed pipe", "Broken pipe"},
};

struct OutputMode {
    const char* name;
    std::vector<std::string> arguments;  // "@x" stands for x in the suite's shared folder
    bool writesSite;                     // into "site"
};

const OutputMode kModes[] = {
    {"ResultLines", {"-o", "site", "@menu.txt"}, true},
    {"ResultLinesFromSite", {"--from-site", "@A", "-o", "site"}, true},
    {"PrintMenuOfDefaults", {"--print-menu"}, false},
    {"PrintMenuOfAFile", {"--print-menu", "@menu.txt"}, false},
    {"PrintMenuOfASite", {"--from-site", "@A", "--print-menu"}, false},
    {"CheckFindings", {"--check", "@findings.txt"}, false},
    {"CheckFindingsOfASite", {"--from-site", "@Marked", "--check"}, false},
    {"Help", {"--help"}, false},
    {"Version", {"--version"}, false},
};

// Room left on the filling disk: less than the shortest output (the version line).
constexpr size_t kRoomLeft = 10;
// The size at which files stop growing there; more than any file of these sites.
constexpr rlim_t kDiskLimit = 1 << 20;

class StandardOutputTest : public CommandLineTest,
                           public ::testing::WithParamInterface<std::tuple<OutputMode, OutputTarget>> {
protected:
    // The menus and sites that every case reads, made once.
    static void SetUpTestSuite()
    {
        shared = new TempFolder;
        const auto write = [](const std::string& name, const std::string& bytes) {
            EXPECT_TRUE(WriteFileBytes(shared->Child(name), bytes)) << name;
        };
        std::string lines;
        for (int entry = 1; entry <= 3000; ++entry)
            lines += std::string(entry % 3 == 0 ? "+" : "") + "Entry " + std::to_string(entry) + "|page-" +
                     std::to_string(entry) + ".html\n";
        write("menu.txt", lines);
        write("findings.txt", "Home|index.html\n++Lost|lost.html\n<b>Bold</b>|b.html\n");
        write("marked.txt", "<i>Home</i>|index.html\n");
        for (const auto& [site, menu] : {std::pair<const char*, const char*>{"A", "menu.txt"}, {"Marked", "marked.txt"}})
            RunCommand({ORRELIS_GENERATE_EXECUTABLE, "-q", "-o", site, menu}, "", shared->Path());
    }
    static void TearDownTestSuite()
    {
        delete shared;
        shared = nullptr;
    }

    static std::string Shared(const std::string& word)
    {
        return word.empty() || word[0] != '@' ? word : shared->Child(word.substr(1));
    }

    // A descriptor for standard output that fails as the target does.
    int OpenTarget(const OutputTarget& target)
    {
        const std::string name = target.name;
        if (name == "/dev/full")
            return open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (name == "a closed pipe") {
            int ends[2];
            if (pipe2(ends, O_CLOEXEC) != 0)
                return -1;
            close(ends[0]);
            return ends[1];
        }
        // A file already as large as the disk lets it grow, but for a few bytes.
        WriteFile("out.txt", std::string(kDiskLimit - kRoomLeft, 'x'));
        return open(work.Child("out.txt").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    }

    static TempFolder* shared;
};

TempFolder* StandardOutputTest::shared = nullptr;

TEST_P(StandardOutputTest, SaysSoAndExitsWithTwo)
{
    const auto& [mode, target] = GetParam();
    const int output = OpenTarget(target);
    ASSERT_GE(output, 0);
    CommandSetup setup;
    setup.workingDirectory = work.Path();
    setup.outputDescriptor = output;
    setup.fileSizeLimit = kDiskLimit;
    std::vector<std::string> command{ORRELIS_GENERATE_EXECUTABLE};
    for (const std::string& word : mode.arguments)
        command.push_back(Shared(word));
    const CommandResult result = RunCommand(command, setup);
    close(output);

    EXPECT_EQ(result.exitStatus, 2);
    const std::string last = std::string("orrelis-generate: error: cannot write to standard output: ") + target.reason + "\n";
    ASSERT_GE(result.errors.size(), last.size()) << result.errors;
    EXPECT_EQ(result.errors.substr(result.errors.size() - last.size()), last);
    if (std::string(target.name) == "a disk that fills up") {
        EXPECT_EQ(ReadFileBytes(work.Child("out.txt")).size(), kDiskLimit);
    }
    if (!mode.writesSite)
        return;
    for (const char* file : site_files::kRunOrder) {
        SCOPED_TRACE(file);
        const std::string written = ReadFileBytes(shared->Child(std::string("A/") + file));
        EXPECT_FALSE(written.empty());
        EXPECT_EQ(ReadFileBytes(work.Child(std::string("site/") + file)), written);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, StandardOutputTest, ::testing::Combine(::testing::ValuesIn(kModes), ::testing::ValuesIn(kTargets)),
                         [](const ::testing::TestParamInfo<std::tuple<OutputMode, OutputTarget>>& info) {
                             std::string name = std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                             for (char& character : name)
                                 if (!std::isalnum(static_cast<unsigned char>(character)))
                                     character = '_';
                             return name;
                         });

// A quiet run prints nothing, so standard output cannot fail it.
TEST_F(CommandLineTest, AQuietRunDoesNotNeedStandardOutput)
{
    const int output = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(output, 0);
    CommandSetup setup;
    setup.workingDirectory = work.Path();
    setup.outputDescriptor = output;
    const CommandResult result = RunCommand({ORRELIS_GENERATE_EXECUTABLE, "-q", "-o", "site"}, setup);
    close(output);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.errors, "");
}

}  // namespace
