// Output paths and the safe replacing of the generated files: whatever stands at a file's name
// is replaced and never written through, and a failed write leaves the earlier file.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

#include <set>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/dir.h>

#include <wx/filename.h>
#include <wx/log.h>

#include "generator/files/output_path.h"
#include "generator/files/safe_write.h"
#include "generator/base/site_files.h"
#include "support/file_bytes.h"
#include "support/folder_entries.h"
#include "support/temp_folder.h"

namespace {

TEST(OutputPath, SeparatorIsAlwaysAppendedAndNothingTrimmed)
{
    const wxString separator(wxFileName::GetPathSeparator());
    struct {
        wxString directory;
        wxString expected;
    } const cases[] = {
        {"/tmp/site", "/tmp/site" + separator + "index.html"},
        {"/tmp/site/", "/tmp/site/" + separator + "index.html"},
        {" spaced dir ", " spaced dir " + separator + "index.html"},
        {"", separator + "index.html"},
    };
    for (const auto& example : cases)
        EXPECT_EQ(OutputPath(example.directory, SiteFileName(SiteFile::IndexPage)), example.expected)
            << example.directory;
}

TEST(OutputDirectory, AnEmptyOrBlankTextIsNoDirectory)
{
    for (const char* text : {"", " ", "   ", "\t", " \t \n"})
        EXPECT_FALSE(IsOutputDirectoryGiven(text)) << '"' << text << '"';
    for (const char* text : {"/", ".", " site ", "site"})
        EXPECT_TRUE(IsOutputDirectoryGiven(text)) << '"' << text << '"';
}

mode_t CurrentUmask()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

bool IsRegularFile(const std::string& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Writes in a child process, which ends by an alarm if the write blocks and may run under a
// file size limit; returns the outcome, or -1 when the child did not end by itself.
int WriteInChild(const std::string& path, const std::string& bytes, rlim_t fileSizeLimit = RLIM_INFINITY)
{
    const pid_t child = fork();
    if (child == -1)
        return -1;
    if (child == 0) {
        alarm(5);
        if (fileSizeLimit != RLIM_INFINITY) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(100);
        }
        wxLogNull quiet;  // the toolkit's own error lines are not what these tests are about
        _exit(static_cast<int>(WriteWholeFile(path, bytes)));
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

class OutputFileTest : public ::testing::Test {
protected:
    std::string PathOf(const char* name) const { return site_.Child(name); }

    // The folder that is written into, and one beside it that links may point at.
    TempFolder site_{"site"};
    std::string elsewhere_ = site_.Path() + "/../elsewhere";
};

TEST_F(OutputFileTest, ReplacesALongerFileCompletely)
{
    const std::string path = PathOf("menu.css");
    ASSERT_TRUE(WriteFileBytes(path, std::string(5000, 'x')));
    const std::string content("short\ncontent\0with a NUL\n", 25);
    EXPECT_EQ(WriteWholeFile(path, content), WriteOutcome::Complete);
    EXPECT_EQ(ReadFileBytes(path), content);
    EXPECT_EQ(EntriesOf(site_.Path()), std::set<std::string>{"menu.css"});
}

TEST_F(OutputFileTest, NewFilesGetReadWriteBitsFilteredByUmask)
{
    const std::string path = PathOf("menu.css");
    ASSERT_EQ(WriteWholeFile(path, "body {}\n"), WriteOutcome::Complete);
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0666 & ~CurrentUmask());
}

// As an editor does: a page kept private, or made read-only, stays so when it is replaced.
TEST_F(OutputFileTest, AReplacedFileKeepsItsPermissionBits)
{
    const std::string path = PathOf("index.html");
    for (const mode_t mode : {0600, 0640, 0444, 0755, 0604}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(WriteFileBytes(path, "earlier page"));
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        ASSERT_EQ(WriteWholeFile(path, "new page"), WriteOutcome::Complete);
        struct stat status {};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
        EXPECT_EQ(ReadFileBytes(path), "new page");
        chmod(path.c_str(), 0644);
    }
}

TEST_F(OutputFileTest, PathBelowARegularFileIsNotCreated)
{
    const std::string plain = PathOf("plain");
    ASSERT_TRUE(WriteFileBytes(plain, "not a directory"));
    wxLogNull quiet;  // the toolkit's own error line is not what this test is about
    EXPECT_EQ(WriteWholeFile(plain + "/menu.css", "body {}\n"), WriteOutcome::NotCreated);
    EXPECT_EQ(ReadFileBytes(plain), "not a directory");
    EXPECT_EQ(EntriesOf(site_.Path()), std::set<std::string>{"plain"});
}

// What stands at the file's name before the write. A link's target, a named pipe, a socket:
// none of them is opened or written through; the name gets the new file. A folder stays.
TEST_F(OutputFileTest, WhatStandsAtTheNameIsReplacedNeverWrittenThrough)
{
    mkdir(elsewhere_.c_str(), 0777);
    const std::string target = elsewhere_ + "/target.js";
    const std::string missing = elsewhere_ + "/missing.js";
    const struct {
        const char* name;
        std::function<void(const std::string& path)> prepare;
        WriteOutcome outcome;
    } cases[] = {
        {"a link to a file elsewhere",
         [&](const std::string& path) { ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0); },
         WriteOutcome::Complete},
        {"a link to a file that does not exist",
         [&](const std::string& path) { ASSERT_EQ(symlink(missing.c_str(), path.c_str()), 0); },
         WriteOutcome::Complete},
        {"a link to a folder",
         [&](const std::string& path) { ASSERT_EQ(symlink(elsewhere_.c_str(), path.c_str()), 0); },
         WriteOutcome::Complete},
        {"a named pipe that nobody reads",
         [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); },
         WriteOutcome::Complete},
        {"a socket",
         [](const std::string& path) {
             ASSERT_TRUE(LeaveSocketAt(path));
         },
         WriteOutcome::Complete},
        {"a folder with a file in it",
         [](const std::string& path) {
             ASSERT_EQ(mkdir(path.c_str(), 0777), 0);
             ASSERT_TRUE(WriteFileBytes(path + "/kept.txt", "kept"));
         },
         WriteOutcome::NotReplaced},
    };
    const std::string content = "var menu = 1;\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFileBytes(target, "precious"));
        const std::string path = PathOf("dynMenu.js");
        c.prepare(path);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());

        EXPECT_EQ(WriteInChild(path, content), static_cast<int>(c.outcome));

        EXPECT_EQ(ReadFileBytes(target), "precious");
        EXPECT_FALSE(wxFileExists(wxString::FromUTF8(missing)));
        EXPECT_EQ(EntriesOf(elsewhere_), std::set<std::string>{"target.js"});
        EXPECT_EQ(EntriesOf(site_.Path()), std::set<std::string>{"dynMenu.js"}) << "a temporary file was left";
        if (c.outcome == WriteOutcome::Complete) {
            EXPECT_TRUE(IsRegularFile(path));
            EXPECT_EQ(ReadFileBytes(path), content);
            unlink(path.c_str());
        } else {
            EXPECT_EQ(ReadFileBytes(path + "/kept.txt"), "kept");
            wxFileName::Rmdir(wxString::FromUTF8(path), wxPATH_RMDIR_RECURSIVE);
        }
    }
}

TEST_F(OutputFileTest, AShortWriteKeepsTheEarlierFileAndLeavesNoTemporaryFile)
{
    constexpr rlim_t kLimit = 16;
    const std::string path = PathOf("menu.css");
    ASSERT_TRUE(WriteFileBytes(path, "earlier complete style sheet"));
    EXPECT_EQ(WriteInChild(path, std::string(100, 'a'), kLimit), static_cast<int>(WriteOutcome::ShortWrite));
    EXPECT_EQ(ReadFileBytes(path), "earlier complete style sheet");
    EXPECT_EQ(EntriesOf(site_.Path()), std::set<std::string>{"menu.css"});

    // Just within the limit, the write is whole.
    EXPECT_EQ(WriteInChild(path, std::string(kLimit, 'b'), kLimit), static_cast<int>(WriteOutcome::Complete));
    EXPECT_EQ(ReadFileBytes(path), std::string(kLimit, 'b'));
}

}  // namespace
