#include "generator/page/site_menu_block.h"

#include "generator/base/into_site_files.h"
#include "generator/page/current_page.h"
#include "generator/page/html_text.h"
#include "generator/page/modern_menu_tree.h"
#include "generator/page/modern_page_builder.h"
#include "generator/page/site_links.h"

const char kMenuBlockEndId[] = "orrelis-end";

namespace {

// The references to the shared files, each on a line of its own.
void AppendReferences(std::string& block, const SiteMenu& menu, const std::string& folder)
{
    block += "<link rel=\"stylesheet\" href=\"";
    block += LinkFromFolder(menu.assetsFolder + kIntoSiteStyleSheet, folder);
    block += "\">\n<script src=\"";
    block += LinkFromFolder(menu.assetsFolder + kIntoSiteScript, folder);
    block += "\"></script>\n";
}

std::string WithLineEnds(std::string block, const char* lineEnd)
{
    if (std::string_view(lineEnd) == "\n")
        return block;
    std::string converted;
    converted.reserve(block.size() + block.size() / 16);
    for (const char character : block) {
        if (character == '\n')
            converted += '\r';
        converted += character;
    }
    return converted;
}

std::string InPage(std::string block, const PageInSite& page)
{
    return WithLineEnds(InPageEncoding(std::move(block), page.encoding), page.lineEnd);
}

}  // namespace

std::string FolderOfPage(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::optional<std::string> LinkedSiteFile(std::string_view link, const PageExists& exists)
{
    // A leading "/" is the site's root here: the site is served from its own folder.
    std::optional<std::string> file = LinkedSitePath(link, "", RootLinks::AtSiteFolder);
    if (file && IsFolderLink(link) && !exists(*file)) {
        std::string htm = file->substr(0, file->size() - 1);
        if (exists(htm))
            file = std::move(htm);
    }
    return file;
}

SiteMenu PrepareSiteMenu(std::vector<ItemLineView> entries, const StyleSettings& settings, std::string assetsFolder,
                         const PageExists& pageExists)
{
    SiteMenu menu;
    menu.settings = settings;
    menu.assetsFolder = std::move(assetsFolder);
    menu.written = ModernWrittenEntries(entries);
    for (const ItemLineView& entry : entries) {
        std::string link = Utf8Text(entry.link);
        std::optional<std::string> normal;
        if (IsRelativeSiteLink(link))
            normal = NormalSiteLink(link);
        menu.relative.push_back(normal.has_value());
        if (normal)
            link = std::move(*normal);
        menu.pages.push_back(LinkedSiteFile(link, pageExists));
        menu.links.push_back(std::move(link));
    }
    menu.entries = std::move(entries);
    return menu;
}

namespace {

// The first entry the menu writes that leads to the page.
std::optional<size_t> CurrentEntryOf(const SiteMenu& menu, const std::string& path)
{
    for (size_t index = 0; index < menu.entries.size(); ++index)
        if (menu.written[index] && menu.pages[index] && *menu.pages[index] == path)
            return index;
    return std::nullopt;
}

}  // namespace

PageBlocks BuildPageBlocks(const SiteMenu& menu, const PageInSite& page)
{
    const std::string folder = FolderOfPage(page.path);
    std::vector<std::string> links = menu.links;
    for (size_t index = 0; index < links.size(); ++index)
        if (menu.relative[index])
            links[index] = LinkFromFolder(links[index], folder);

    MenuBlockPlace place;
    place.currentEntry = CurrentEntryOf(menu, page.path);
    place.skipTarget = std::string("#") + kMenuBlockEndId;
    place.links = &links;

    PageBlocks blocks;
    std::string nav = "\n";
    if (page.headMarkers) {
        std::string head = "\n";
        AppendReferences(head, menu, folder);
        blocks.head = InPage(std::move(head), page);
    } else {
        AppendReferences(nav, menu, folder);
    }
    AppendModernMenuBlock(nav, menu.entries, menu.settings, place);
    nav += "<span id=\"";
    nav += kMenuBlockEndId;
    nav += "\" tabindex=\"-1\"></span>\n";
    blocks.nav = InPage(std::move(nav), page);
    return blocks;
}

const PageBlockCache::Blocks& PageBlockCache::For(const SiteMenu& menu, const PageInSite& page)
{
    const std::string pageFolder = FolderOfPage(page.path);
    if (pageFolder != folder) {
        built.clear();
        folder = pageFolder;
    }
    const std::optional<size_t> current = CurrentEntryOf(menu, page.path);
    const std::string key = (current ? std::to_string(*current) : std::string("-")) + "/" +
                            std::to_string(static_cast<int>(page.encoding)) + page.lineEnd +
                            (page.headMarkers ? "h" : "");
    auto found = built.find(key);
    if (found == built.end()) {
        Blocks blocks;
        blocks.blocks = BuildPageBlocks(menu, page);
        for (std::string& id : IdsOfBlock(blocks.blocks.nav))
            blocks.ids.insert(std::move(id));
        found = built.emplace(key, std::move(blocks)).first;
    }
    return found->second;
}

std::vector<std::string> IdsOfBlock(const std::string& navBlock)
{
    std::vector<std::string> ids;
    const std::string_view start = " id=\"";
    for (size_t at = navBlock.find(start); at != std::string::npos; at = navBlock.find(start, at + 1)) {
        const size_t begin = at + start.size();
        const size_t end = navBlock.find('"', begin);
        if (end == std::string::npos)
            break;
        ids.push_back(navBlock.substr(begin, end - begin));
    }
    return ids;
}
