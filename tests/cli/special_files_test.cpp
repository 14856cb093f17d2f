// Menu files and site files that are no regular files (devices, named pipes, sockets, links to
// them) or are too large to read whole: each is refused at once with exit status 2 and one
// line that names it, never waited on, never read without end. Standard input is read
// whatever it is, up to the same size.
#include "cli_fixture.h"
#include "support/folder_entries.h"

#include <functional>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kNotRegular[] = "not a regular file";
const char kTooLarge[] = "larger than 1 GiB, the most that is read";

class SpecialFilesTest : public CommandLineTest {
public:
    // Puts something other than a regular file at the name (in the working folder).
    void Link(const std::string& name, const std::string& target)
    {
        unlink(work.Child(name).c_str());
        ASSERT_EQ(symlink(target.c_str(), work.Child(name).c_str()), 0);
    }
    void Fifo(const std::string& name)
    {
        unlink(work.Child(name).c_str());
        ASSERT_EQ(mkfifo(work.Child(name).c_str(), 0666), 0);
    }
    void Socket(const std::string& name)
    {
        unlink(work.Child(name).c_str());
        ASSERT_TRUE(LeaveSocketAt(work.Child(name)));
    }
    // A file one byte over the limit that takes no room on the disk.
    void Huge(const std::string& name)
    {
        unlink(work.Child(name).c_str());
        const int file = open(work.Child(name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(file, 0);
        ASSERT_EQ(ftruncate(file, (off_t(1) << 30) + 1), 0);
        close(file);
    }

    // Runs with a time limit: a program that waited on a pipe would be killed and fail.
    CommandResult GenerateWithin(std::vector<std::string> arguments, int input = -1)
    {
        arguments.insert(arguments.begin(), ORRELIS_GENERATE_EXECUTABLE);
        CommandSetup setup;
        setup.workingDirectory = work.Path();
        setup.inputDescriptor = input;
        setup.timeoutSeconds = 120;
        return RunCommand(arguments, setup);
    }

};

struct SpecialCase {
    const char* name;
    std::function<void(SpecialFilesTest&)> prepare;
    std::vector<std::string> arguments;
    std::string message;  // the one line after the program's name
};

const SpecialCase kMenuCases[] = {
    {"Zero", [](SpecialFilesTest&) {}, {"/dev/zero"}, std::string("cannot read menu file '/dev/zero': ") + kNotRegular},
    {"Null", [](SpecialFilesTest&) {}, {"/dev/null"}, std::string("cannot read menu file '/dev/null': ") + kNotRegular},
    {"LinkToZero", [](SpecialFilesTest& t) { t.Link("menu.txt", "/dev/zero"); }, {"-o", "site", "menu.txt"},
     std::string("cannot read menu file 'menu.txt': ") + kNotRegular},
    {"NamedPipe", [](SpecialFilesTest& t) { t.Fifo("menu.txt"); }, {"menu.txt"},
     std::string("cannot read menu file 'menu.txt': ") + kNotRegular},
    {"Socket", [](SpecialFilesTest& t) { t.Socket("menu.txt"); }, {"--check", "menu.txt"},
     std::string("cannot read menu file 'menu.txt': ") + kNotRegular},
    {"OverTheLimit", [](SpecialFilesTest& t) { t.Huge("menu.txt"); }, {"--print-menu", "menu.txt"},
     std::string("cannot read menu file 'menu.txt': ") + kTooLarge},
};

// Site A is a whole site of the default menu; one of its files is replaced.
const SpecialCase kSiteCases[] = {
    {"PageLinkedToZero", [](SpecialFilesTest& t) { t.Link("A/index.html", "/dev/zero"); }, {"--from-site", "A"},
     std::string("A/index.html: cannot be read (") + kNotRegular + ")"},
    {"StyleSheetAsNamedPipe", [](SpecialFilesTest& t) { t.Fifo("A/menu.css"); }, {"--from-site", "A"},
     std::string("A/menu.css: cannot be read (") + kNotRegular + ")"},
    {"ScriptLinkedToNull", [](SpecialFilesTest& t) { t.Link("A/dynMenu.js", "/dev/null"); }, {"--from-site", "A"},
     std::string("A/dynMenu.js: cannot be read (") + kNotRegular + ")"},
    {"PngAsSocket", [](SpecialFilesTest& t) { t.Socket("A/link_bg.png"); }, {"--from-site", "A", "--print-menu"},
     std::string("A/link_bg.png: cannot be read (") + kNotRegular + ")"},
    {"JpegOverTheLimit", [](SpecialFilesTest& t) { t.Huge("A/hover_bg.jpg"); }, {"--from-site", "A"},
     std::string("A/hover_bg.jpg: cannot be read (") + kTooLarge + ")"},
};

class SpecialFileCaseTest : public SpecialFilesTest, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialFileCaseTest, IsRefusedAtOnceByName)
{
    ASSERT_EQ(Generate({"-q", "-o", "A"}).exitStatus, 0);
    const std::set<std::string> before = EntriesOf(work.Path());
    GetParam().prepare(*this);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> arguments = GetParam().arguments;
    const CommandResult result = GenerateWithin(arguments);
    EXPECT_EQ(result.signal, 0) << "it had to be killed";
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.errors, "orrelis-generate: " + GetParam().message + "\n");
    std::set<std::string> after = EntriesOf(work.Path());
    after.erase("menu.txt");
    EXPECT_EQ(after, before) << "something was written";
}

INSTANTIATE_TEST_SUITE_P(MenuFiles, SpecialFileCaseTest, ::testing::ValuesIn(kMenuCases),
                         [](const ::testing::TestParamInfo<SpecialCase>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(SiteFiles, SpecialFileCaseTest, ::testing::ValuesIn(kSiteCases),
                         [](const ::testing::TestParamInfo<SpecialCase>& info) { return std::string(info.param.name); });

// Standard input may be a device: it is read up to the limit, then refused.
TEST_F(SpecialFilesTest, EndlessStandardInputStopsAtTheLimit)
{
    const int zero = open("/dev/zero", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(zero, 0);
    const CommandResult result = GenerateWithin({"-o", "site", "-"}, zero);
    close(zero);
    EXPECT_EQ(result.signal, 0) << "it had to be killed";
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.errors, std::string("orrelis-generate: cannot read menu file 'standard input': ") + kTooLarge + "\n");
    EXPECT_EQ(EntriesOf(work.Path()), std::set<std::string>{});
}

// A menu of a million entries, about 50 MB, is well within the limit.
TEST_F(SpecialFilesTest, AMillionEntriesAreRead)
{
    std::string menu;
    for (int entry = 0; entry < 1000000; ++entry)
        menu += "Entry number " + std::to_string(entry) + " of a million|page-" + std::to_string(entry) + ".html\n";
    WriteFile("million.txt", menu);
    const CommandResult result = GenerateWithin({"--check", "million.txt"});
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(result.output + result.errors, "");
}

}  // namespace
