#include "generator/site/into_site_run.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_set>

#include "generator/base/into_site_files.h"
#include "generator/base/read_problem.h"
#include "generator/files/folder_lock.h"
#include "generator/files/safe_write.h"
#include "generator/files/site_tree.h"
#include "generator/page/html_text.h"
#include "generator/page/page_markers.h"
#include "generator/page/page_with_menu.h"
#include "generator/page/site_links.h"
#include "generator/page/site_menu_block.h"
#include "generator/scripts/modern_script_texts.h"
#include "generator/style_sheet/modern_style_sheet_builder.h"

namespace {

const char kGenerated[] = " has been generated.\n";

std::uint64_t HashOf(std::string_view bytes)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ull;
    }
    return hash;
}

// The first line of each shared file: a file of that name without it is not Orrelis's.
std::string FirstLineOf(const std::string& text)
{
    return text.substr(0, text.find('\n') + 1);
}

struct SharedFile {
    std::string name;
    std::string bytes;
};

std::vector<SharedFile> SharedFiles(const std::vector<ItemLineView>& entries, const StyleSettings& settings)
{
    return {{kIntoSiteStyleSheet, BuildModernStyleSheet(entries, settings)}, {kIntoSiteScript, ModernScriptText()}};
}

// A page as the first pass found it, to be written in the second.
struct PendingPage {
    std::string path;
    FileState state;
    std::uint64_t hash = 0;
};

// With a check: each relative link of the menu that leaves the site or leads to no file of it.
size_t CheckLinks(const std::vector<ItemLineView>& entries, const SiteMenu& menu, const SiteTree& tree,
                  const IntoSiteSinks& sinks)
{
    size_t findings = 0;
    for (size_t index = 0; index < entries.size(); ++index) {
        const std::string link = Utf8Text(entries[index].link);
        if (!IsRelativeSiteLink(link))
            continue;
        std::string reason;
        if (!menu.relative[index]) {
            reason = "the link \"" + link + "\" leaves the site's folder; it is written as it is on every page";
        } else {
            const auto holds = [&tree](const std::string& path) { return tree.HoldsFile(path); };
            const std::optional<std::string> file = LinkedSiteFile(menu.links[index], holds);
            if (!file || !holds(*file))
                reason = "the link \"" + link + "\" leads to no file of the site";
        }
        if (!reason.empty()) {
            ++findings;
            if (sinks.entryFinding)
                sinks.entryFinding(MenuFinding{index, reason});
        }
    }
    return findings;
}

// A folder of the site as messages name it: the root as given, or the root and the folder.
wxString FolderLabel(const wxString& root, const std::string& folder)
{
    return folder.empty() ? root : SitePath(root, folder.substr(0, folder.size() - 1));
}

wxString Line(const wxString& root, const std::string& path, size_t line, const std::string& reason)
{
    wxString text = SitePath(root, path);
    if (line > 0)
        text += wxString::Format(":%zu", line);
    return text + ": " + wxString::FromUTF8(reason);
}

}  // namespace

wxString IntoSiteSummary(const wxString& site, const IntoSiteOutcome& outcome)
{
    wxString summary = wxString::Format("%s: %zu %s written, %zu unchanged, %zu without markers", site, outcome.written,
                                        outcome.written == 1 ? "page" : "pages", outcome.unchanged,
                                        outcome.withoutMarkers);
    if (outcome.notWritten > 0)
        summary += wxString::Format(", %zu not written", outcome.notWritten);
    if (outcome.cancelled)
        summary += ", cancelled";
    return summary + ".\n";
}

std::string AssetsFolderProblem(const std::string& folder)
{
    if (folder.empty())
        return std::string();
    if (folder[0] == '/')
        return "the assets' folder must be given from the site's folder, not from the root of the disk";
    size_t start = 0;
    while (start < folder.size()) {
        size_t slash = folder.find('/', start);
        if (slash == std::string::npos)
            slash = folder.size();
        const std::string name = folder.substr(start, slash - start);
        if (name.empty() || name == "." || name == "..")
            return "the assets' folder must lie inside the site, named without \".\" or \"..\" folders";
        for (const char character : name)
            if (!((character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
                  (character >= '0' && character <= '9') || character == '-' || character == '_' || character == '.'))
                return "the assets' folder may hold letters, digits, \"-\", \"_\" and \".\" only";
        start = slash + 1;
    }
    return std::string();
}

std::string FirstMarkedPage(const wxString& folder)
{
    const SiteTree tree(folder);
    for (const std::string& path : tree.Pages())
        if (tree.FileHolds(path, kNavMarkerStart))
            return path;
    return std::string();
}

IntoSiteOutcome RunIntoSite(const std::vector<ItemLineView>& entries, const StyleSettings& settings,
                            const IntoSiteRequest& request, const IntoSiteSinks& sinks)
{
    IntoSiteOutcome outcome;
    const wxString& root = request.site;
    const auto refuse = [&](const std::string& path, size_t line, const std::string& reason) {
        ++outcome.refused;
        sinks.problem(Line(root, path, line, reason));
    };
    const SiteTree tree(root);
    if (!tree.Problem().empty()) {
        ++outcome.refused;
        sinks.problem(root + ": the site's folder cannot be opened (" + wxString::FromUTF8(tree.Problem()) + ")");
        return outcome;
    }
    // The whole run holds the site's folder: a second run waits, so the pages are all of one.
    std::unique_ptr<OutputFolder> held;
    std::unique_ptr<FolderReadLock> reading;
    if (request.check)
        reading = std::make_unique<FolderReadLock>(root);
    else
        held = std::make_unique<OutputFolder>(root, OutputFolder::Sharing::Alone);

    const std::vector<std::string> pages = tree.Pages();
    const std::unordered_set<std::string> pageSet(pages.begin(), pages.end());
    const SiteMenu menu = PrepareSiteMenu(entries, settings, request.assetsFolder,
                                          [&pageSet](const std::string& path) { return pageSet.count(path) > 0; });

    // The shared files: one of their names that Orrelis did not write is the user's.
    const std::vector<SharedFile> shared = SharedFiles(entries, settings);
    for (const SharedFile& file : shared) {
        const std::string path = request.assetsFolder + file.name;
        FileState state;
        const FileBytes existing = tree.Read(path, state);
        if (existing.problem && *existing.problem == std::strerror(ENOENT))
            continue;
        if (existing.problem)
            refuse(path, 0, "cannot be read (" + *existing.problem + ")");
        else if (FirstLineOf(existing.bytes) != FirstLineOf(file.bytes))
            refuse(path, 1, "a file of this name that Orrelis did not write; it is left as it is");
    }

    // Pass 1: every page read and checked; only what is needed to notice a change is kept.
    PageBlockCache blocks;
    std::vector<PendingPage> pending;
    for (const std::string& path : pages) {
        FileState state;
        const FileBytes page = tree.Read(path, state);
        if (page.problem) {
            refuse(path, 0, "cannot be read (" + *page.problem + ")");
            continue;
        }
        if (request.check) {
            for (const PageFault& nearMiss : NearMissMarkers(page.bytes)) {
                ++outcome.findings;
                sinks.problem(Line(root, path, nearMiss.line, nearMiss.reason));
            }
        }
        const PageWithMenu result = MenuIntoPage(menu, path, page.bytes, blocks);
        if (!result.marked) {
            ++outcome.withoutMarkers;
            continue;
        }
        if (!result.faults.empty()) {
            for (const PageFault& fault : result.faults)
                refuse(path, fault.line, fault.reason);
            continue;
        }
        if (result.bytes == page.bytes)
            ++outcome.unchanged;
        else
            pending.push_back({path, state, HashOf(page.bytes)});
    }
    if (request.check) {
        outcome.findings += CheckLinks(entries, menu, tree, sinks) + outcome.refused;
        return outcome;
    }
    if (outcome.Refused())
        return outcome;
    if (pending.size() + outcome.unchanged == 0) {
        ++outcome.warnings;
        sinks.warning(root + ": no page holds the marker \"" + kNavMarkerStart + "\"; nothing was written");
        return outcome;
    }
    if (sinks.betweenPasses)
        sinks.betweenPasses();

    // Pass 2: the shared files, then each page that changes.
    {
        OutputFolder assets(tree.OpenFolder(request.assetsFolder, true),
                            FolderLabel(root, request.assetsFolder));
        for (const SharedFile& file : shared) {
            const std::string path = request.assetsFolder + file.name;
            FileState state;
            const FileBytes existing = tree.Read(path, state);
            if (!existing.problem && existing.bytes == file.bytes)
                continue;
            if (assets.WriteWholeFile(wxString::FromUTF8(file.name), file.bytes) == WriteOutcome::Complete) {
                sinks.result(SitePath(root, path) + kGenerated);
            } else {
                ++outcome.notWritten;
                sinks.problem(Line(root, path, 0, "has not been written"));
            }
        }
    }
    std::string openFolderPath;
    std::unique_ptr<OutputFolder> folder;
    for (size_t index = 0; index < pending.size(); ++index) {
        const PendingPage& page = pending[index];
        if (sinks.progress && !sinks.progress(index, pending.size())) {
            outcome.cancelled = true;
            break;
        }
        FileState state;
        const FileBytes now = tree.Read(page.path, state);
        if (now.problem || !(state == page.state) || HashOf(now.bytes) != page.hash) {
            ++outcome.notWritten;
            sinks.problem(Line(root, page.path, 0, "changed while the menu was written; it is left as it is"));
            continue;
        }
        const PageWithMenu result = MenuIntoPage(menu, page.path, now.bytes, blocks);
        const std::string folderPath = FolderOfPage(page.path);
        if (!folder || folderPath != openFolderPath) {
            folder = std::make_unique<OutputFolder>(tree.OpenFolder(folderPath, false),
                                                    FolderLabel(root, folderPath));
            openFolderPath = folderPath;
        }
        const std::string name = page.path.substr(folderPath.size());
        if (folder->WriteWholeFile(wxString::FromUTF8(name), result.bytes) == WriteOutcome::Complete) {
            ++outcome.written;
            sinks.result(SitePath(root, page.path) + kGenerated);
        } else {
            ++outcome.notWritten;
            sinks.problem(Line(root, page.path, 0, "has not been written"));
        }
    }
    sinks.summary(IntoSiteSummary(root, outcome));
    return outcome;
}
