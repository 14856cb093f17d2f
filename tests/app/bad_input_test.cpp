// Bad input for a generation run and for the command line. Each case of the run table names
// the items that the check before the run warns of and the outcome of every one of the eight
// files of the classic page style; from that follow the exact lines the log box must show, in
// order, and what must (or must not) be on disk afterwards: nothing may be
// reported as generated that was not written completely, every file that was not says so, an
// earlier file stays whole, and no temporary file is left behind.
#include "frame_fixture.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/text_lines.h"
#include "generator/page/page_builder.h"
#include "generator/scripts/script_texts.h"
#include "generator/base/site_files.h"
#include "support/folder_entries.h"
#include "support/result_lines.h"
#include "generator/style_sheet/style_sheet_builder.h"
#include "hyperlink/hyper_link.h"
#include "menu/item_line.h"
#include "support/program_run.h"

#include <wx/image.h>

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <functional>
#include <map>
#include <pwd.h>
#include <set>
#include <sstream>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/dir.h>

namespace {

using site_files::kRunOrder;

enum class Outcome {
    Written,     // "<path> has been generated." and the file holds its whole content
    NotCreated,  // the toolkit's "can't create file" error, then the file's failure line
    Cut,         // the bytes did not all reach the disk: why, naming the file, then its failure line
};

using Outcomes = std::array<Outcome, 8>;

constexpr Outcome W = Outcome::Written;
constexpr Outcome NC = Outcome::NotCreated;
constexpr Outcome CUT = Outcome::Cut;

bool Exists(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

bool IsRegularFile(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// One line of the log box: either our own result line, compared exactly, or a message the
// toolkit logged (time stamp and "Error: " in front), recognised by a part of its text.
struct ExpectedLine {
    bool fromToolkit;
    std::string text;
    // The toolkit's word for the line's level: its errors, or the warnings of the check before
    // the run.
    std::string level = "Error: ";

    bool Matches(const std::string& line) const
    {
        if (!fromToolkit)
            return line == text;
        return line.find(level) != std::string::npos && line.find(text) != std::string::npos;
    }
    std::string Describe() const
    {
        return fromToolkit ? "toolkit " + level + "with \"" + text + "\"" : "\"" + text + "\"";
    }
};

// Who writes the files: the test process as root, or with the file-system identity of the
// unprivileged user "nobody", under whom permission bits count.
enum class Writer { Root, Nobody };

// Makes file accesses of the calling thread use nobody's user and group, which also drops the
// capability to override permission bits; restores root's afterwards. This is the thread's
// file-system identity only, so the toolkit keeps running normally in this process and the
// real Generate command can be used, without forking a GUI process.
class NobodyFileAccess {
public:
    explicit NobodyFileAccess(bool active)
    {
        if (!active)
            return;
        const passwd* nobody = getpwnam("nobody");
        if (!nobody)
            return;
        setfsgid(nobody->pw_gid);
        setfsuid(nobody->pw_uid);
        m_active = static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))) == nobody->pw_uid;
    }
    ~NobodyFileAccess()
    {
        setfsuid(0);
        setfsgid(0);
    }
    bool Active() const { return m_active; }

private:
    bool m_active = false;
};

struct RunCase {
    const char* name;
    // Prepares the folder below `base`; returns the directory text to type.
    std::function<std::string(const std::string& base)> prepare;
    bool directoryError;  // the output directory cannot be made
    Outcomes outcomes;
    Writer writer = Writer::Root;
    rlim_t fileSizeLimit = RLIM_INFINITY;
    // The item list for the run; the default entries when not given.
    wxArrayString (*itemLines)() = DefaultItemLines;
    // The items (from 1) that the check before the run warns of, in order, once per warning.
    std::vector<int> warnedItems = {};
};

std::string MakeFolder(const std::string& path, mode_t mode)
{
    mkdir(path.c_str(), 0777);
    chmod(path.c_str(), mode);
    return path;
}

wxArrayString TenThousandEntries()
{
    // Depths climb 0, 1, 2, 3 and fall back, so every opening and closing piece is used.
    const int depths[] = {0, 1, 2, 3, 3, 2, 1, 2, 1, 0};
    wxArrayString lines;
    for (int i = 0; i < 10000; ++i) {
        const int depth = depths[i % 10];
        lines.Add(wxString('+', depth) + wxString::Format("Entry %d|page%d.html", i, i));
    }
    return lines;
}

wxArrayString NoLines()
{
    return wxArrayString();
}

wxArrayString MalformedLines()
{
    wxArrayString lines;
    for (const char* line : {"", "no separator", "|", "++++too deep|deep.html", "+++jumps three levels|j.html",
                             "C++|cpp.html", "A|B|c.html", "++++|", "+|", "|||", "+++|"})
        lines.Add(line);
    return lines;
}

const char kAwkwardName[] = "we'ird \"quoted\" $HOME; echo x & \xC3\x9C" "bersicht \xC3\xA9t\xC3\xA9 \xE2\x9C\x93";

const RunCase kRunCases[] = {
    {"an existing file as the output directory",
     [](const std::string& base) {
         EXPECT_TRUE(WriteFileBytes(base + "/plain-file", "not a folder"));
         return base + "/plain-file";
     },
     true, {NC, NC, NC, NC, NC, NC, NC, NC}},
    {"a parent folder that does not exist",
     [](const std::string& base) { return base + "/missing/site"; },
     true, {NC, NC, NC, NC, NC, NC, NC, NC}},
    {"a read-only folder",
     [](const std::string& base) { return MakeFolder(base + "/read-only", 0555); },
     false, {NC, NC, NC, NC, NC, NC, NC, NC}, Writer::Nobody},
    // A file is replaced by renaming a new one over it, which the folder's permission allows.
    {"a read-only index.html from an earlier run in a writable folder",
     [](const std::string& base) {
         const std::string folder = MakeFolder(base + "/site", 0777);
         EXPECT_TRUE(WriteFileBytes(folder + "/index.html", "earlier page"));
         chmod((folder + "/index.html").c_str(), 0444);
         return folder;
     },
     false, {W, W, W, W, W, W, W, W}, Writer::Nobody},
    {"a path with spaces, quotes, $, ; and non-ASCII letters",
     [](const std::string& base) { return base + "/" + kAwkwardName; },
     false, {W, W, W, W, W, W, W, W}},
    {"a disk that fills after 400 bytes of each file",
     [](const std::string& base) { return MakeFolder(base + "/site", 0777); },
     false, {CUT, CUT, CUT, CUT, CUT, W, CUT, W}, Writer::Root, 400},
    // The links are replaced by the files; nothing is written to the device.
    {"every file a link to /dev/full",
     [](const std::string& base) {
         const std::string folder = MakeFolder(base + "/site", 0777);
         for (const char* file : kRunOrder)
             symlink("/dev/full", (folder + "/" + file).c_str());
         return folder;
     },
     false, {W, W, W, W, W, W, W, W}},
    {"10,000 entries",
     [](const std::string& base) { return base + "/site"; },
     false, {W, W, W, W, W, W, W, W}, Writer::Root, RLIM_INFINITY, TenThousandEntries},
    {"a list of only malformed lines",
     [](const std::string& base) { return base + "/site"; },
     false, {W, W, W, W, W, W, W, W}, Writer::Root, RLIM_INFINITY, MalformedLines,
     {1, 2, 3, 3, 4, 5, 6, 7, 8, 8, 8, 9, 9, 9, 10, 10, 11, 11, 11}},
    {"an empty list",
     [](const std::string& base) { return base + "/site"; },
     false, {W, W, W, W, W, W, W, W}, Writer::Root, RLIM_INFINITY, NoLines},
};

class BadInputTest : public FrameTest {
protected:
    std::string LogText() const { return frame->GetLogBox()->GetValue().ToStdString(wxConvUTF8); }

    // The full content each text file must have after a run of the case with the default
    // settings.
    static std::string ExpectedText(const RunCase& c, size_t index)
    {
        const StyleSettings settings;
        switch (SiteFileAt(index)) {
        case SiteFile::BrowserDetectScript: return BrowserDetectScriptText();
        case SiteFile::MenuScript: return MenuScriptText();
        case SiteFile::IndexPage: return BuildIndexPage(ViewItemLines(c.itemLines()), settings);
        default: return BuildStyleSheet(settings);
        }
    }

    static std::vector<ExpectedLine> ExpectedLog(const RunCase& c, const std::string& directory)
    {
        std::vector<ExpectedLine> lines;
        for (const int item : c.warnedItems)
            lines.push_back({true, "item " + std::to_string(item) + " (", "Warning: "});
        if (c.directoryError)
            lines.push_back({true, "Directory '" + directory + "' couldn't be created"});
        for (size_t i = 0; i < 8; ++i) {
            const std::string path = directory + "/" + kRunOrder[i];
            const std::string failure = ResultLine(directory, kRunOrder[i], false);
            switch (c.outcomes[i]) {
            case Outcome::Written:
                lines.push_back({false, ResultLine(directory, kRunOrder[i], true)});
                break;
            case Outcome::NotCreated:
                lines.push_back({true, "can't create file '" + path + "'"});
                lines.push_back({false, failure});
                break;
            case Outcome::Cut:
                // The reason on a line of its own, naming the file that was asked for.
                lines.push_back({true, "can't write file '" + path + "' (error 27: File too large)"});
                lines.push_back({false, failure});
                break;
            }
        }
        return lines;
    }
};

// Checks the log line by line against the expected lines, in order, with nothing left over.
void ExpectLog(const std::vector<std::string>& log, const std::vector<ExpectedLine>& expected,
               const std::string& caseName)
{
    size_t at = 0;
    for (size_t e = 0; e < expected.size(); ++e) {
        const ExpectedLine& line = expected[e];
        if (at >= log.size()) {
            ADD_FAILURE() << caseName << ": the log ends before " << line.Describe();
            return;
        }
        EXPECT_TRUE(line.Matches(log[at])) << caseName << ": log line " << at << " is \"" << log[at]
                                           << "\", expected " << line.Describe();
        ++at;
    }
    for (; at < log.size(); ++at)
        ADD_FAILURE() << caseName << ": unexpected log line \"" << log[at] << "\"";
}

TEST_F(BadInputTest, EachRunReportsExactlyWhatWasWritten)
{
    for (const RunCase& c : kRunCases) {
        SCOPED_TRACE(c.name);
        TempFolder base;
        // Let nobody reach the folders below the test's private temporary folder.
        chmod(base.Path().c_str(), 0755);
        frame->GetLogBox()->Clear();
        wxListBox* list = frame->GetItemList();
        list->Clear();
        if (!c.itemLines().empty())
            list->InsertItems(c.itemLines(), 0);
        ASSERT_EQ(list->GetCount(), c.itemLines().size());

        const std::string directory = c.prepare(base.Path());
        const std::set<std::string> entriesBefore = EntriesOf(directory);
        std::map<std::string, std::string> before;
        for (const char* file : kRunOrder) {
            const std::string path = directory + "/" + file;
            if (IsRegularFile(path))
                before[file] = ReadFileBytes(path);
        }
        frame->GetOutputDirectoryField()->SetValue(wxString::FromUTF8(directory));

        {
            FileSizeLimit limit(c.fileSizeLimit);
            NobodyFileAccess nobody(c.writer == Writer::Nobody);
            if (c.writer == Writer::Nobody) {
                // Without this the case would pass or fail for the wrong reason.
                ASSERT_TRUE(nobody.Active()) << "cannot take nobody's file-system identity";
                ASSERT_EQ(open((base.Path() + "/probe").c_str(), O_WRONLY | O_CREAT, 0644), -1)
                    << "nobody may write into a folder that is only root's";
            }
            ClickButton(ID_GENERATE);
        }

        const std::string log = LogText();
        ExpectLog(SplitLines(log), ExpectedLog(c, directory), c.name);
        EXPECT_EQ(frame->GetViewLink()->GetUrl(), wxString::FromUTF8("file://" + directory + "/index.html"));
        // No temporary file is left: only the site's files are new in the folder.
        for (const std::string& entry : EntriesOf(directory))
            EXPECT_TRUE(entriesBefore.count(entry) || std::count(std::begin(kRunOrder), std::end(kRunOrder), entry))
                << "left behind: " << entry;

        for (size_t i = 0; i < 8; ++i) {
            const std::string file = kRunOrder[i];
            const std::string path = directory + "/" + file;
            SCOPED_TRACE(file);
            switch (c.outcomes[i]) {
            case Outcome::Written:
                EXPECT_TRUE(IsRegularFile(path));
                if (IsImage(SiteFileAt(i))) {
                    const wxImage image(wxString::FromUTF8(path));
                    ASSERT_TRUE(image.IsOk());
                    EXPECT_EQ(image.GetSize(), wxSize(1, 1));
                } else {
                    EXPECT_EQ(ReadFileBytes(path), ExpectedText(c, i));
                }
                break;
            case Outcome::NotCreated:
            case Outcome::Cut:
                // An earlier file stays as it was; otherwise there is none.
                if (before.count(file))
                    EXPECT_EQ(ReadFileBytes(path), before[file]);
                else
                    EXPECT_FALSE(Exists(path));
                break;
            }
        }
    }
}

// The real executable started with command lines a user might mistype or a script might
// produce. It must never die of a signal: it either shows its window (which then closes
// normally with Alt+X) or ends by itself with an exit status.
TEST(BadCommandLine, NeverCrashes)
{
    const std::string longArgument(100000, '9');
    const struct {
        const char* name;
        std::vector<std::string> arguments;
    } cases[] = {
        {"unknown switch", {"--zzz"}},
        {"unknown short switch", {"-q"}},
        {"a lone dash", {"-"}},
        {"switch with a value", {"--help=zzz"}},
        {"three words in one argument", {"1 2 3"}},
        {"printf directives", {"%n%n", "%s%s%s%s"}},
        {"empty arguments", {"", ""}},
        {"numbers beyond int", {"99999999999999999999", "-99999999999999999999"}},
        {"a very long argument", {longArgument}},
        {"two very long arguments", {longArgument, std::string(50000, '%')}},
        {"bytes that are not UTF-8", {"\xff\xfe", "\xc3"}},
        {"verbose switch and a position", {"--verbose", "10", "20"}},
        {"end of switches, then a switch", {"--", "--zzz"}},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun program(ORRELIS_EXECUTABLE, c.arguments, folder.Path());
        const std::string window = program.WaitForWindow(10000);
        if (!window.empty()) {
            program.PressKeys(window, "alt+x");
            EXPECT_EQ(program.WaitForExit(10000), 0) << "the window did not close normally";
        } else {
            const int status = program.WaitForExit(10000);
            ASSERT_TRUE(program.HasExited()) << "neither a window nor an end";
            EXPECT_NE(status, -1) << "ended by a signal";
        }
    }
}

}  // namespace
