// Output paths and the single-write file writing of the generated text files.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/log.h>

#include "generator/output_file.h"
#include "generator/site_files.h"
#include "support/file_bytes.h"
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
        EXPECT_EQ(OutputPath(example.directory, site_files::kIndexPage), example.expected)
            << example.directory;
}

class OutputFileTest : public ::testing::Test {
protected:
    std::string PathOf(const char* name) const { return folder_.Child(name); }

    TempFolder folder_;
};

TEST_F(OutputFileTest, ReplacesALongerFileCompletely)
{
    const std::string path = PathOf("menu.css");
    {
        std::ofstream existing(path, std::ios::binary);
        existing << std::string(5000, 'x');
    }
    const std::string content("short\ncontent\0with a NUL\n", 25);
    EXPECT_EQ(WriteWholeFile(path, content), WriteOutcome::Complete);
    EXPECT_EQ(ReadFileBytes(path), content);
}

TEST_F(OutputFileTest, NewFileGetsReadWriteBitsFilteredByUmask)
{
    const mode_t mask = umask(0);
    umask(mask);
    const std::string path = PathOf("menu.css");
    ASSERT_EQ(WriteWholeFile(path, "body {}\n"), WriteOutcome::Complete);
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

TEST_F(OutputFileTest, PathBelowARegularFileIsNotCreated)
{
    const std::string plain = PathOf("plain");
    std::ofstream(plain) << "not a directory";
    wxLogNull quiet;  // the toolkit's own error line is not what this test is about
    EXPECT_EQ(WriteWholeFile(plain + "/menu.css", "body {}\n"), WriteOutcome::NotCreated);
    EXPECT_EQ(ReadFileBytes(plain), "not a directory");
}

TEST_F(OutputFileTest, FileSizeLimitGivesShortWrite)
{
    constexpr rlim_t kLimit = 16;
    const std::string path = PathOf("short.css");
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // In the child only: a file size limit below the content makes the one write short.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kLimit, kLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(100);
        wxLogNull quiet;
        _exit(static_cast<int>(WriteWholeFile(path, std::string(100, 'a'))));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(WriteOutcome::ShortWrite));
    EXPECT_EQ(ReadFileBytes(path), std::string(kLimit, 'a'));
}

}  // namespace
