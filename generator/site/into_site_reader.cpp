#include "generator/site/into_site_reader.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "generator/base/into_site_files.h"
#include "generator/files/site_tree.h"
#include "generator/page/modern_page_reader.h"
#include "generator/page/page_charset.h"
#include "generator/page/page_markers.h"
#include "generator/page/page_with_menu.h"
#include "generator/page/site_links.h"
#include "generator/scripts/modern_script_texts.h"
#include "generator/style_sheet/modern_style_sheet_builder.h"
#include "generator/style_sheet/modern_style_sheet_reader.h"
#include "style/setting_table.h"

namespace {

const char kStyleSheetReference[] = "<link rel=\"stylesheet\" href=\"";

std::string WithoutCarriageReturns(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

size_t DepthOf(const std::string& path)
{
    return static_cast<size_t>(std::count(path.begin(), path.end(), '/'));
}

SiteReading Refused(const std::string& path, size_t line, const std::string& reason)
{
    ReadProblem problem;
    problem.line = line;
    problem.reason = reason;
    return FailedReading(path.c_str(), problem);
}

}  // namespace

SiteReading ReadIntoSite(const wxString& site)
{
    const SiteTree tree(site);
    if (!tree.Problem().empty())
        return FailedReading(".", CannotBeRead(tree.Problem()));
    // The marked pages, the one nearest the root first; its block is the one read.
    std::vector<std::string> marked;
    std::string first;
    std::string firstBytes;
    for (const std::string& path : tree.Pages()) {
        FileState state;
        FileBytes page = tree.Read(path, state);
        if (page.problem)
            return Refused(path, 0, "cannot be read (" + *page.problem + ")");
        const PageMarkers markers = FindPageMarkers(page.bytes);
        if (!markers.faults.empty())
            return Refused(path, markers.faults[0].line, markers.faults[0].reason);
        if (!markers.nav)
            continue;
        marked.push_back(path);
        if (first.empty() || DepthOf(path) < DepthOf(first)) {
            first = path;
            firstBytes = std::move(page.bytes);
        }
    }
    if (marked.empty())
        return Refused(".", 0, std::string("no page holds the marker \"") + kNavMarkerStart + "\"");

    const PageMarkers markers = FindPageMarkers(firstBytes);
    const PageCharset charset = CharsetOf(firstBytes, markers.head ? markers.head->begin : markers.nav->begin);
    if (charset.problem)
        return Refused(first, charset.problemLine, *charset.problem);
    const std::string folder = FolderOfPage(first);
    const auto partOf = [&firstBytes](const MarkedPart& part) {
        return firstBytes.substr(part.begin, part.end - part.begin);
    };
    const std::string block = WithoutCarriageReturns(FromPageEncoding(partOf(*markers.nav), charset.encoding));
    const std::string references =
        markers.head ? WithoutCarriageReturns(FromPageEncoding(partOf(*markers.head), charset.encoding)) : block;
    const size_t navigation = block.find("<nav ");
    const size_t sheetAt = references.find(kStyleSheetReference);
    if (navigation == std::string::npos || sheetAt == std::string::npos)
        return Refused(first, 0, "the menu between the markers is not understood as Orrelis's own");
    const size_t hrefBegin = sheetAt + std::strlen(kStyleSheetReference);
    const std::string sheetLink = references.substr(hrefBegin, references.find('"', hrefBegin) - hrefBegin);
    const std::optional<std::string> sheetPath = SiteLinkOfPageLink(sheetLink, folder);
    if (!sheetPath || FolderOfPage(*sheetPath) + kIntoSiteStyleSheet != *sheetPath)
        return Refused(first, 0, "the menu's style sheet is not one Orrelis writes");
    const std::string assetsFolder = FolderOfPage(*sheetPath);

    ModernPageReading read = ReadModernMenuBlock(std::string_view(block).substr(navigation));
    if (read.problem)
        return Refused(first, 0, read.problem->reason);
    // The links as the menu holds them: from the site's root.
    for (ItemLine& entry : read.entries) {
        const std::string link = entry.link.utf8_string();
        if (!IsRelativeSiteLink(link))
            continue;
        if (const std::optional<std::string> fromRoot = SiteLinkOfPageLink(link, folder))
            entry.link = wxString::FromUTF8(*fromRoot);
    }

    FileState state;
    const FileBytes sheet = tree.Read(*sheetPath, state);
    if (sheet.problem)
        return FailedReading(sheetPath->c_str(), CannotBeRead(*sheet.problem));
    const StyleSheetReading sheetReading = ReadModernStyleSheet(sheet.bytes, read.entries);
    if (sheetReading.problem)
        return FailedReading(sheetPath->c_str(), *sheetReading.problem);
    if (std::optional<ReadProblem> refused = FontFamilyNotWrittenAgain(
            sheet.bytes, std::string(kModernPropertyPrefix) + "font:", sheetReading.settings))
        return FailedReading(sheetPath->c_str(), std::move(*refused));
    const std::string scriptPath = assetsFolder + kIntoSiteScript;
    const FileBytes script = tree.Read(scriptPath, state);
    if (script.problem)
        return FailedReading(scriptPath.c_str(), CannotBeRead(*script.problem));
    if (std::optional<ReadProblem> problem = FirstDifference(script.bytes, ModernScriptText()))
        return FailedReading(scriptPath.c_str(), *problem);

    SiteReading reading;
    reading.settings = sheetReading.settings;
    CopySettingsRecordedIn(SettingRecord::Page, read.settings, reading.settings);
    reading.settings.pageStyle = PageStyle::Modern;
    reading.entries = std::move(read.entries);
    reading.intoSiteAssets = assetsFolder;

    // Every marked page must be what writing this menu gives it.
    const std::vector<std::string> pages = tree.Pages();
    const std::unordered_set<std::string> pageSet(pages.begin(), pages.end());
    const SiteMenu menu =
        PrepareSiteMenu(ViewEntries(reading.entries), reading.settings, assetsFolder,
                        [&pageSet](const std::string& path) { return pageSet.count(path) > 0; });
    PageBlockCache blocks;
    for (const std::string& path : marked) {
        const FileBytes page = tree.Read(path, state);
        if (page.problem)
            return Refused(path, 0, "cannot be read (" + *page.problem + ")");
        const PageWithMenu written = MenuIntoPage(menu, path, page.bytes, blocks);
        if (!written.faults.empty())
            return Refused(path, written.faults[0].line, written.faults[0].reason);
        if (std::optional<ReadProblem> problem = FirstDifference(page.bytes, written.bytes))
            return FailedReading(path.c_str(), *problem);
    }
    return reading;
}
