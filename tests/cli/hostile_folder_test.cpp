// orrelis-generate against output folders with traps where the site's files go, as the
// window's run: links are replaced and never written through, a folder at a file's name is
// refused with a failure line while the others are written, and a short write keeps the
// earlier file, names it and leaves no temporary file.
#include "cli_fixture.h"
#include "support/folder_entries.h"

#include <wx/dir.h>

#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include "support/result_lines.h"

namespace {

using site_files::kRunOrder;

const std::set<std::string> kSiteNames(std::begin(kRunOrder), std::end(kRunOrder));

std::string ResultLine(const std::string& folder, size_t index, bool written)
{
    return ::ResultLine(folder, kRunOrder[index], written) + "\n";
}

class HostileFolderTest : public CommandLineTest {
protected:
    void SetUp() override
    {
        // The files a run with these options writes into a clean folder.
        const std::string reference = work.Child("reference");
        ASSERT_EQ(Generate({"-o", reference}).exitStatus, 0);
        for (const char* file : kRunOrder)
            newFiles.push_back(ReadFileBytes(reference + "/" + file));
    }

    std::string MakeFolder(const std::string& name)
    {
        const std::string path = work.Child(name);
        EXPECT_EQ(mkdir(path.c_str(), 0777), 0);
        return path;
    }

    std::vector<std::string> newFiles;
};

TEST_F(HostileFolderTest, LinksAreReplacedAndTheirTargetsKept)
{
    const std::string site = MakeFolder("site");
    const std::string elsewhere = MakeFolder("elsewhere");
    // Half the links point at files, half at names where nothing is.
    for (size_t index = 0; index < kSiteFileCount; ++index) {
        const std::string target = elsewhere + "/" + kRunOrder[index];
        if (index % 2 == 0)
            WriteFile("elsewhere/" + std::string(kRunOrder[index]), std::string("precious ") + kRunOrder[index]);
        ASSERT_EQ(symlink(target.c_str(), (site + "/" + kRunOrder[index]).c_str()), 0);
    }

    const CommandResult result = Generate({"-o", site});
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(result.output, SuccessLines(site));
    std::set<std::string> targets;
    for (size_t index = 0; index < kSiteFileCount; ++index) {
        SCOPED_TRACE(kRunOrder[index]);
        EXPECT_EQ(RegularFileBytes(site + "/" + kRunOrder[index]), newFiles[index]);
        if (index % 2 == 0) {
            targets.insert(kRunOrder[index]);
            EXPECT_EQ(ReadFileBytes(elsewhere + "/" + kRunOrder[index]), std::string("precious ") + kRunOrder[index]);
        }
    }
    EXPECT_EQ(EntriesOf(elsewhere), targets);
    EXPECT_EQ(EntriesOf(site), kSiteNames);
}

TEST_F(HostileFolderTest, AFolderInPlaceOfAFileIsRefusedAndTheOthersWritten)
{
    const std::string site = MakeFolder("site");
    MakeFolder("site/index.html");
    WriteFile("site/index.html/kept.txt", "kept");

    const CommandResult result = Generate({"-o", site});
    EXPECT_EQ(result.exitStatus, 1);
    std::string expected;
    for (size_t index = 0; index < kSiteFileCount; ++index)
        expected += ResultLine(site, index, SiteFileAt(index) != SiteFile::IndexPage);
    EXPECT_EQ(result.output, expected);
    EXPECT_NE(result.errors.find("orrelis-generate: error: can't replace '" + site + "/index.html'"), std::string::npos)
        << result.errors;
    EXPECT_EQ(ReadFileBytes(site + "/index.html/kept.txt"), "kept");
    EXPECT_EQ(EntriesOf(site + "/index.html"), std::set<std::string>{"kept.txt"});
    EXPECT_EQ(EntriesOf(site), kSiteNames);
}

// A disk that fills up part way through one file: with the limit one byte below its size, it
// and every larger file come back short, keep their earlier version and are named.
TEST_F(HostileFolderTest, AShortWriteOfEachFileKeepsTheEarlierFileAndNamesIt)
{
    for (size_t cut = 0; cut < kSiteFileCount; ++cut) {
        SCOPED_TRACE(std::string("cut short: ") + kRunOrder[cut]);
        const std::string site = MakeFolder("site" + std::to_string(cut));
        for (const char* file : kRunOrder)
            WriteFile("site" + std::to_string(cut) + "/" + file, std::string("earlier complete ") + file + "\n");

        const rlim_t limit = newFiles[cut].size() - 1;
        const CommandResult result =
            RunCommand({ORRELIS_GENERATE_EXECUTABLE, "-o", site}, "", work.Path(), limit);
        EXPECT_EQ(result.exitStatus, 1) << result.errors;

        std::string expected;
        for (size_t index = 0; index < kSiteFileCount; ++index) {
            SCOPED_TRACE(kRunOrder[index]);
            const bool written = newFiles[index].size() <= limit;
            expected += ResultLine(site, index, written);
            EXPECT_EQ(RegularFileBytes(site + "/" + kRunOrder[index]),
                      written ? newFiles[index] : std::string("earlier complete ") + kRunOrder[index] + "\n");
        }
        EXPECT_EQ(result.output, expected);
        EXPECT_EQ(EntriesOf(site), kSiteNames) << "a temporary file was left";
        // The reason stands on a line of its own and names the file that was asked for.
        for (size_t index = 0; index < kSiteFileCount; ++index) {
            SCOPED_TRACE(kRunOrder[index]);
            const std::string reason = "orrelis-generate: error: can't write file '" + site + "/" + kRunOrder[index] +
                                       "' (error 27: File too large)\n";
            EXPECT_EQ(result.errors.find(reason) != std::string::npos, newFiles[index].size() > limit) << result.errors;
        }
        EXPECT_EQ(result.errors.find(".part"), std::string::npos) << result.errors;
    }
}

// As an editor does: a page kept private, a script made read-only, keep their permission bits.
TEST_F(HostileFolderTest, ReplacedFilesKeepTheirPermissionBits)
{
    const std::string site = MakeFolder("site");
    const mode_t modes[kSiteFileCount] = {0600, 0640, 0444, 0755, 0604, 0660, 0400, 0700};
    for (size_t index = 0; index < kSiteFileCount; ++index) {
        const std::string path = site + "/" + kRunOrder[index];
        WriteFile("site/" + std::string(kRunOrder[index]), "earlier\n");
        ASSERT_EQ(chmod(path.c_str(), modes[index]), 0);
    }
    const CommandResult result = Generate({"-o", site});
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    for (size_t index = 0; index < kSiteFileCount; ++index) {
        SCOPED_TRACE(kRunOrder[index]);
        struct stat status {};
        ASSERT_EQ(stat((site + "/" + kRunOrder[index]).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, modes[index]);
        EXPECT_EQ(RegularFileBytes(site + "/" + kRunOrder[index]), newFiles[index]);
    }
}

// A folder whose path is just short enough for the files' own paths: the temporary names,
// longer than those, must not make the run fail.
TEST_F(HostileFolderTest, AFolderPathCloseToTheSystemsLimitIsWritten)
{
    constexpr size_t kFolderLength = 4078;
    std::string folder = work.Path();
    while (folder.size() + 201 < kFolderLength) {
        folder += "/" + std::string(200, 'd');
        ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
    }
    folder += "/" + std::string(kFolderLength - folder.size() - 1, 'e');
    ASSERT_EQ(folder.size(), kFolderLength);
    const CommandResult result = Generate({"-o", folder});
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(result.output, SuccessLines(folder));
    for (size_t index = 0; index < kSiteFileCount; ++index)
        EXPECT_EQ(RegularFileBytes(folder + "/" + kRunOrder[index]), newFiles[index]) << kRunOrder[index];
    EXPECT_EQ(EntriesOf(folder), kSiteNames);
}

}  // namespace
