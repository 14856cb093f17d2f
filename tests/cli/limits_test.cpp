// Inputs within the limits that need more memory than the system gives, and files rewritten by
// root: a run ends with the input named and every file whole, and a rewritten file keeps its
// owner.
#include "cli_fixture.h"
#include "support/folder_entries.h"

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderSanitizers = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnderSanitizers = true;
#else
constexpr bool kUnderSanitizers = false;
#endif
#else
constexpr bool kUnderSanitizers = false;
#endif

// A menu of one line of NUL bytes: legal UTF-8, and the worst case for memory per byte.
std::string WriteNulMenu(const std::string& path, size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    const std::string block(size_t(1) << 20, '\0');
    for (size_t written = 0; written < size; written += block.size())
        std::fwrite(block.data(), 1, std::min(block.size(), size - written), file);
    std::fclose(file);
    return path;
}

TEST_F(CommandLineTest, ARunThatRunsOutOfMemoryNamesItsInputAndLeavesEveryFileWhole)
{
    // The sanitizers reserve far more address space than any limit here would allow.
    if (kUnderSanitizers)
        GTEST_SKIP() << "address-space limits do not apply under the sanitizers";
    const std::string menu = WriteNulMenu(work.Child("nul.txt"), 300u << 20);
    ASSERT_EQ(Generate({"-q", "-o", "site"}).exitStatus, 0);
    const std::string pageBefore = ReadFileBytes(work.Child("site/index.html"));

    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"-o", "site"}, {"--page-style", "modern", "-o", "site"}, {"--check"}}) {
        SCOPED_TRACE(options.front());
        CommandSetup setup;
        setup.workingDirectory = work.Path();
        setup.addressSpaceLimit = rlim_t(1) << 30;
        setup.timeoutSeconds = 300;
        std::vector<std::string> command{ORRELIS_GENERATE_EXECUTABLE, "-q"};
        command.insert(command.end(), options.begin(), options.end());
        command.push_back(menu);
        const CommandResult result = RunCommand(command, setup);
        // Never an abort: either the run fits, or it says which input did not.
        EXPECT_EQ(result.signal, 0);
        if (result.exitStatus != 0) {
            EXPECT_EQ(result.exitStatus, 2);
            EXPECT_NE(result.errors.find("'" + menu + "': not enough memory"), std::string::npos) << result.errors;
        }
        // The site holds whole files only, and no unfinished one.
        for (const std::string& name : EntriesOf(work.Child("site")))
            EXPECT_EQ(name.find(".part"), std::string::npos) << name;
        if (result.exitStatus == 2 && options.front() == "-o") {
            EXPECT_EQ(ReadFileBytes(work.Child("site/index.html")), pageBefore);
        }
    }
}

TEST_F(CommandLineTest, AFileRewrittenByRootKeepsItsOwnerAndGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another owner";
    ASSERT_EQ(Generate({"-q", "-o", "site"}).exitStatus, 0);
    const std::string page = work.Child("site/index.html");
    const std::string sheet = work.Child("site/menu.css");
    // nobody and nogroup, and a mode of its own.
    ASSERT_EQ(chown(page.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(page.c_str(), 0640), 0);
    ASSERT_EQ(chown(sheet.c_str(), 65534, 0), 0);

    ASSERT_EQ(Generate({"-q", "-o", "site", "--item-width", "150"}).exitStatus, 0);
    struct stat status {};
    ASSERT_EQ(stat(page.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    ASSERT_EQ(stat(sheet.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 0u);
    EXPECT_NE(ReadFileBytes(sheet).find("width:150px"), std::string::npos);
    // A file that was root's stays root's.
    ASSERT_EQ(stat(work.Child("site/dynMenu.js").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 0u);
}

}  // namespace
