#include "generator/frozen/modern_page_builder_0_1_4.h"

#include "generator/page/html_text.h"
#include "generator/page/modern_menu_tree.h"
#include "generator/base/modern_site_files.h"
#include "generator/page/page_texts.h"

#include <algorithm>

namespace form_0_1_4 {

const char kModernPageStart[] = "<!DOCTYPE html>\n<html lang=\"";
const char kModernDirection[] = "\" dir=\"";
const char kModernCloseDelay[] = "<nav id=\"navi\" aria-label=\"Main\" data-close-delay=\"";
const char kModernMenuStart[] = "<ul id=\"menu\">\n";
const char kModernMenuEnd[] = "</ul>\n";
const char kModernEntryStart[] = "<li><a ";
const char kModernLinkStart[] = "href=\"";
const char kModernCurrentPage[] = "\" aria-current=\"page";
const char kModernLinkEnd[] = "</a>";
const char kModernSubMenuEnd[] = "</ul></li>\n";
const char kModernContentStart[] = "</nav>\n<main id=\"content\">\n<h1>Generated CSS Menu</h1>\n";
const char kModernDummyTextStart[] = "<p>";

namespace {

// The head: UTF-8 declared first, the viewport, the title and a description for search
// engines, an empty icon (so browsers ask for no favicon.ico the site does not have), the style
// sheet and the script, which marks the page as scripted before it is drawn
// and starts the menu once it is there.
std::string PageHead()
{
    return std::string("\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<title>Generated CSS Menu</title>\n"
                       "<meta name=\"description\" content=\"A drop-down navigation menu written by Orrelis.\">\n"
                       "<link rel=\"icon\" href=\"data:,\">\n"
                       "<link rel=\"stylesheet\" href=\"") +
           ModernSiteFileName(ModernSiteFile::StyleSheet) + "\">\n<script src=\"" + ModernSiteFileName(ModernSiteFile::Script) +
           "\"></script>\n</head>\n<body>\n";
}

// After the close delay: the menu button that the small-screen form shows instead of the list.
const char kMenuButton[] =
    "\">\n<button type=\"button\" id=\"menu-button\" aria-expanded=\"false\" aria-controls=\"menu\">Menu</button>\n";

const char kModernPageEnd[] = "</main>\n</body>\n</html>\n";

// The classic page's dummy text as one paragraph: its lines without the line breaks.
const std::string& DummyTextParagraph()
{
    static const std::string paragraph = [] {
        const std::string_view classic = kDummyText;
        const std::string_view open = "<div id=\"content\">\n";
        const std::string_view close = "</div>\n";
        std::string_view lines = classic.substr(open.size(), classic.size() - open.size() - close.size());
        std::string text = kModernDummyTextStart;
        const std::string_view lineBreak = "<br>\n";
        for (size_t at = lines.find(lineBreak); at != std::string_view::npos; at = lines.find(lineBreak)) {
            text.append(lines.substr(0, at));
            text += '\n';
            lines.remove_prefix(at + lineBreak.size());
        }
        text.append(lines);
        text.pop_back();  // the last line feed: the paragraph closes on the last line
        text += "</p>\n";
        return text;
    }();
    return paragraph;
}

void AppendIndent(std::string& page, int depth)
{
    page.append(static_cast<size_t>(depth), '\t');
}

// One entry's line: its list item and link, and for an entry with a sub-menu the toggle and
// the opening of the sub-menu's list. `number` makes the ids unique.
void AppendEntry(std::string& page, const ItemLineView& entry, const ModernMenuItem& item, size_t number)
{
    const std::string id = std::to_string(number);
    AppendIndent(page, item.depth);
    page += kModernEntryStart;
    if (item.hasSubMenu)
        page += "id=\"e" + id + "\" ";
    page += kModernLinkStart;
    AppendEscapedHtml(page, entry.link);
    if (IsCurrentPageLink(entry.link))
        page += kModernCurrentPage;
    page += "\">";
    AppendEscapedHtml(page, entry.title);
    page += kModernLinkEnd;
    if (item.hasSubMenu)
        page += "<button type=\"button\" aria-expanded=\"false\" aria-controls=\"s" + id + "\" aria-labelledby=\"e" +
                id + "\"></button><ul id=\"s" + id + "\">\n";
    else
        page += "</li>\n";
}

// Closes the sub-menus from `depth` up to the level of the next entry.
void AppendSubMenuEnds(std::string& page, int depth, int nextDepth)
{
    for (int level = depth - 1; level >= nextDepth; --level) {
        AppendIndent(page, level);
        page += kModernSubMenuEnd;
    }
}

}  // namespace

const char* DirectionValue(TextDirection direction)
{
    return direction == TextDirection::RightToLeft ? "rtl" : "ltr";
}

bool IsCurrentPageLink(const MenuText& link)
{
    const std::string_view page = SiteFileName(SiteFile::IndexPage);
    if (!link.IsWide())
        return link.Utf8View() == page;
    const std::wstring_view characters = link.WideView();
    return characters.size() == page.size() && std::equal(page.begin(), page.end(), characters.begin());
}

std::string BuildModernPage(const std::vector<ItemLineView>& entries, const StyleSettings& settings)
{
    const std::vector<ModernMenuItem> items = ModernMenuItems(entries);
    std::string page = kModernPageStart;
    page += settings.language;
    page += kModernDirection;
    page += DirectionValue(settings.direction);
    page += PageHead();
    page += kModernCloseDelay;
    page += std::to_string(settings.closeDelay);
    page += kMenuButton;
    page += kModernMenuStart;
    for (size_t at = 0; at < items.size(); ++at) {
        AppendEntry(page, entries[items[at].index], items[at], at + 1);
        if (!items[at].hasSubMenu)
            AppendSubMenuEnds(page, items[at].depth, at + 1 < items.size() ? items[at + 1].depth : 0);
    }
    page += kModernMenuEnd;
    page += kModernContentStart;
    if (settings.dummyText)
        page += DummyTextParagraph();
    page += kModernPageEnd;
    return page;
}

}  // namespace form_0_1_4
