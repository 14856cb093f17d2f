// Generate in a real window against output folders with traps where the site's files go:
// links, a named pipe, a socket, a device, a folder; a short write of each file over an earlier
// complete site; and an output field that names no folder at all. Real files in a temporary
// folder. The run must never write through a link, never wait on a pipe, never leave a broken
// or temporary file, and name every file that it could not write.
#include "frame_fixture.h"
#include "generator/base/site_files.h"
#include "generator/site/classic_style.h"
#include "generator/site/site_run.h"
#include "hyperlink/hyper_link.h"
#include "menu/item_line.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/folder_entries.h"
#include "support/text_lines.h"

#include <wx/dir.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include "support/result_lines.h"

namespace {

using site_files::kRunOrder;

const std::set<std::string> kSiteNames(std::begin(kRunOrder), std::end(kRunOrder));

std::string SuccessLine(const std::string& folder, size_t index)
{
    return ResultLine(folder, kRunOrder[index], true);
}

std::string FailureLine(const std::string& folder, size_t index)
{
    return ResultLine(folder, kRunOrder[index], false);
}

// Should a run wait on a named pipe for a reader, this opens the pipe after a few seconds so
// that the run goes on and the test fails instead of hanging. It holds both ends open until it
// stops, so the run's writes neither block nor raise SIGPIPE.
class PipeRescue {
public:
    explicit PipeRescue(std::string path) : m_path(std::move(path)), m_thread([this] { Watch(); }) {}
    ~PipeRescue() { Stop(); }

    // Ends the watch; true when the pipe had to be opened for a run that was waiting.
    bool Stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        if (m_descriptor != -1)
            close(m_descriptor);
        m_descriptor = -1;
        return m_rescued;
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(5), [this] { return m_stopped; }))
            return;
        m_descriptor = open(m_path.c_str(), O_RDWR | O_NONBLOCK);
        struct stat status {};
        m_rescued = m_descriptor != -1 && fstat(m_descriptor, &status) == 0 && S_ISFIFO(status.st_mode);
    }

    std::string m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
    int m_descriptor = -1;
    std::atomic<bool> m_rescued{false};
    std::thread m_thread;
};

struct HostileCase {
    const char* name;
    // Puts the traps into `site` (which exists); `elsewhere` is an existing folder beside it.
    std::function<void(const std::string& site, const std::string& elsewhere)> prepare;
    std::set<std::string> failing;  // files that cannot be written; all others must be
    // What must still hold afterwards, beyond the written files.
    std::function<void(const std::string& site, const std::string& elsewhere)> check;
};

const HostileCase kHostileCases[] = {
    {"every file a link to a file outside the folder",
     [](const std::string& site, const std::string& elsewhere) {
         for (const char* file : kRunOrder) {
             ASSERT_TRUE(WriteFileBytes(elsewhere + "/" + file, std::string("precious ") + file));
             ASSERT_EQ(symlink((elsewhere + "/" + file).c_str(), (site + "/" + file).c_str()), 0);
         }
     },
     {},
     [](const std::string&, const std::string& elsewhere) {
         for (const char* file : kRunOrder)
             EXPECT_EQ(ReadFileBytes(elsewhere + "/" + file), std::string("precious ") + file) << file;
         EXPECT_EQ(EntriesOf(elsewhere), kSiteNames);
     }},
    {"every file a link to a file that does not exist",
     [](const std::string& site, const std::string& elsewhere) {
         for (const char* file : kRunOrder)
             ASSERT_EQ(symlink((elsewhere + "/" + file).c_str(), (site + "/" + file).c_str()), 0);
     },
     {},
     [](const std::string&, const std::string& elsewhere) { EXPECT_TRUE(EntriesOf(elsewhere).empty()); }},
    {"index.html a link to a folder",
     [](const std::string& site, const std::string& elsewhere) {
         ASSERT_TRUE(WriteFileBytes(elsewhere + "/kept.txt", "kept"));
         ASSERT_EQ(symlink(elsewhere.c_str(), (site + "/index.html").c_str()), 0);
     },
     {},
     [](const std::string&, const std::string& elsewhere) {
         EXPECT_EQ(EntriesOf(elsewhere), std::set<std::string>{"kept.txt"});
         EXPECT_EQ(ReadFileBytes(elsewhere + "/kept.txt"), "kept");
     }},
    {"a named pipe, a socket and a device in place of files",
     [](const std::string& site, const std::string&) {
         ASSERT_EQ(mkfifo((site + "/dynMenu.js").c_str(), 0666), 0);
         ASSERT_TRUE(LeaveSocketAt(site + "/browserdetect.js"));
         // The full device: every write to it fails as on a full disk.
         ASSERT_EQ(mknod((site + "/link_bg.jpg").c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
     },
     {},
     nullptr},
    {"a folder in place of index.html",
     [](const std::string& site, const std::string&) {
         ASSERT_EQ(mkdir((site + "/index.html").c_str(), 0777), 0);
         ASSERT_TRUE(WriteFileBytes(site + "/index.html/kept.txt", "kept"));
     },
     {SiteFileName(SiteFile::IndexPage)},
     [](const std::string& site, const std::string&) {
         EXPECT_EQ(EntriesOf(site + "/index.html"), std::set<std::string>{"kept.txt"});
         EXPECT_EQ(ReadFileBytes(site + "/index.html/kept.txt"), "kept");
     }},
};

class HostileFolderTest : public FrameTest {
protected:
    std::string LogText() const { return frame->GetLogBox()->GetValue().ToStdString(wxConvUTF8); }

    // The log box's lines without the toolkit's error lines, which come with a time stamp.
    std::vector<std::string> ResultLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : SplitLines(LogText()))
            if (line.find("Error: ") == std::string::npos)
                lines.push_back(line);
        return lines;
    }

    // The bytes each file of the site gets from the window's current values.
    std::vector<std::string> NewFiles() const
    {
        const wxArrayString lines = frame->GatherItemLines();
        const std::vector<ItemLineView> entries = ViewItemLines(lines);
        const StyleSettings settings = frame->GatherStyleSettings();
        std::vector<std::string> files;
        for (size_t index = 0; index < kSiteFileCount; ++index)
            files.push_back(BuildSiteFile(SiteFileAt(index), entries, settings));
        return files;
    }

    void Generate(const std::string& folder)
    {
        frame->GetLogBox()->Clear();
        frame->GetOutputDirectoryField()->SetValue(wxString::FromUTF8(folder));
        ClickButton(ID_GENERATE);
    }

    // The window takes events again: a call queued now is run.
    bool WindowResponds()
    {
        bool called = false;
        frame->CallAfter([&called] { called = true; });
        return WaitFor([&called] { return called; });
    }
};

TEST_F(HostileFolderTest, WhatStandsInPlaceOfAFileIsReplacedOrRefusedAndTheRunGoesOn)
{
    for (const HostileCase& c : kHostileCases) {
        SCOPED_TRACE(c.name);
        TempFolder base;
        const std::string site = base.Child("site");
        const std::string elsewhere = base.Child("elsewhere");
        ASSERT_EQ(mkdir(site.c_str(), 0777), 0);
        ASSERT_EQ(mkdir(elsewhere.c_str(), 0777), 0);
        c.prepare(site, elsewhere);
        ASSERT_FALSE(HasFatalFailure());

        PipeRescue rescue(site + "/dynMenu.js");
        Generate(site);
        EXPECT_FALSE(rescue.Stop()) << "the run waited for a reader of the named pipe";
        EXPECT_TRUE(WindowResponds());

        const std::vector<std::string> newFiles = NewFiles();
        std::vector<std::string> expectedLines;
        for (size_t index = 0; index < kSiteFileCount; ++index) {
            const std::string path = site + "/" + kRunOrder[index];
            SCOPED_TRACE(kRunOrder[index]);
            if (c.failing.count(kRunOrder[index])) {
                expectedLines.push_back(FailureLine(site, index));
                continue;
            }
            expectedLines.push_back(SuccessLine(site, index));
            EXPECT_EQ(RegularFileBytes(path), newFiles[index]);
        }
        EXPECT_EQ(ResultLines(), expectedLines);
        if (!c.failing.empty()) {
            EXPECT_NE(LogText().find("can't replace '" + site + "/index.html'"), std::string::npos) << LogText();
        }
        EXPECT_EQ(EntriesOf(site), kSiteNames) << "a temporary file was left";
        if (c.check)
            c.check(site, elsewhere);
    }
}

// A disk that fills up part way through one file: with the limit one byte below that file's
// size, it and every larger file come back short. Each of them keeps its earlier complete
// version and gets a failure line; every smaller file is written.
TEST_F(HostileFolderTest, AShortWriteOfEachFileKeepsTheEarlierFileAndNamesIt)
{
    const std::vector<std::string> newFiles = NewFiles();
    for (size_t cut = 0; cut < kSiteFileCount; ++cut) {
        SCOPED_TRACE(std::string("cut short: ") + kRunOrder[cut]);
        TempFolder base;
        const std::string site = base.Child("site");
        ASSERT_EQ(mkdir(site.c_str(), 0777), 0);
        for (const char* file : kRunOrder)
            ASSERT_TRUE(WriteFileBytes(site + "/" + file, std::string("earlier complete ") + file + "\n"));

        const rlim_t limit = newFiles[cut].size() - 1;
        {
            FileSizeLimit fileSizeLimit(limit);
            ASSERT_TRUE(fileSizeLimit.Active());
            Generate(site);
        }

        std::vector<std::string> expectedLines;
        for (size_t index = 0; index < kSiteFileCount; ++index) {
            const std::string path = site + "/" + kRunOrder[index];
            SCOPED_TRACE(kRunOrder[index]);
            if (newFiles[index].size() > limit) {
                expectedLines.push_back(FailureLine(site, index));
                EXPECT_EQ(RegularFileBytes(path), std::string("earlier complete ") + kRunOrder[index] + "\n");
            } else {
                expectedLines.push_back(SuccessLine(site, index));
                EXPECT_EQ(RegularFileBytes(path), newFiles[index]);
            }
        }
        EXPECT_EQ(ResultLines(), expectedLines);
        EXPECT_EQ(EntriesOf(site), kSiteNames) << "a temporary file was left";
    }
}

// An empty field would put the files into the root, a field of blanks into a folder named by
// blanks. Neither writes anything; one line says why, and the link changes as after any run.
TEST_F(HostileFolderTest, AnEmptyOrBlankFieldWritesNothingAndSaysSo)
{
    const std::string kNoDirectoryLine = "Nothing has been generated: no output directory is given.\n";
    const std::set<std::string> rootBefore = EntriesOf("/");
    for (const std::string text : {"", "   ", " \t "}) {
        SCOPED_TRACE("\"" + text + "\"");
        Generate(text);
        EXPECT_EQ(LogText(), kNoDirectoryLine);
        EXPECT_EQ(frame->GetViewLink()->GetUrl(), wxString::FromUTF8("file://" + text + "/index.html"));
        EXPECT_TRUE(EntriesOf(WorkingDirectory().ToStdString(wxConvUTF8)).empty());
        EXPECT_EQ(EntriesOf("/"), rootBefore);

        // A writer called on its own keeps to the same rule.
        frame->GetLogBox()->Clear();
        frame->WriteIndexPage();
        EXPECT_EQ(LogText(), kNoDirectoryLine);
        EXPECT_TRUE(EntriesOf(WorkingDirectory().ToStdString(wxConvUTF8)).empty());
    }
    EXPECT_EQ(EntriesOf("/"), rootBefore);
}

}  // namespace
