#include "generator/page/modern_page_builder.h"

#include "generator/base/modern_site_files.h"
#include "generator/page/current_page.h"
#include "generator/page/html_text.h"
#include "generator/page/page_texts.h"
#include "generator/style_sheet/modern_style_sheet_builder.h"

const char kModernPageStart[] = "<!DOCTYPE html>\n<html lang=\"";
const char kModernDirection[] = "\" dir=\"";
const char kModernNavStart[] = "<nav id=\"orrelis-nav\" lang=\"";
const char kModernNavLabel[] = "\" aria-label=\"";
const char kModernCloseDelay[] = "\" data-close-delay=\"";
const char kModernToggleName[] = "\" data-toggle-name=\"";
const char kModernSkipLink[] = "<a id=\"orrelis-skip\" href=\"";
const char kModernMenuButton[] =
    "<button type=\"button\" id=\"orrelis-menu-button\" aria-expanded=\"false\" aria-controls=\"orrelis-menu\">";
const char kModernMenuStart[] = "<ul id=\"orrelis-menu\">\n";
const char kModernMenuEnd[] = "</ul>\n";
const char kModernEntryStart[] = "<li><a ";
const char kModernLinkStart[] = "href=\"";
const char kModernCurrentPage[] = "\" aria-current=\"page";
const char kModernLinkEnd[] = "</a>";
const char kModernSubMenuEnd[] = "</ul></li>\n";
const char kModernNavEnd[] = "</nav>\n";
const char kModernContentStart[] = "<main id=\"content\" tabindex=\"-1\">\n<h1>";
const char kModernDummyTextStart[] = "<p>";
const char kHoldsCurrentClass[] = "orrelis-holds-current";

const char kModernPageRules[] =
    "body{margin:0;padding:1rem;background:var(--orrelis-page);color:var(--orrelis-page-text);"
    "font-family:var(--orrelis-font);font-size:var(--orrelis-size);line-height:1.5}\n"
    "main{max-width:40em}\n";

namespace {

// A vertical menu's column beside the content on a wide screen, after the media query.
const char kVerticalPageRules[] =
    "{body{display:flex;align-items:flex-start;gap:2rem}#orrelis-nav{flex:none;width:var(--orrelis-width)}"
    "main{flex:1 1 0}}\n";

void AppendText(std::string& page, const std::string& utf8)
{
    AppendEscapedHtml(page, MenuText::Utf8(utf8));
}

// The head: UTF-8 declared first, the viewport, the title and a description for search
// engines, an empty icon (so browsers ask for no favicon.ico the site does not have), the style
// sheet, the page's own rules and the script, which marks the page as scripted before it is
// drawn and starts the menu once it is there.
void AppendHead(std::string& page, const std::vector<ItemLineView>& entries, const StyleSettings& settings,
                const PageWords& words)
{
    page += "\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    AppendText(page, words.pageTitle);
    page += "</title>\n<meta name=\"description\" content=\"";
    AppendText(page, words.pageDescription);
    page += "\">\n<link rel=\"icon\" href=\"data:,\">\n<link rel=\"stylesheet\" href=\"";
    page += ModernSiteFileName(ModernSiteFile::StyleSheet);
    page += "\">\n<style>\n";
    page += kModernPageRules;
    if (settings.menuAlignment == MenuAlignment::Vertical) {
        page += ModernWideScreenQuery(entries, settings);
        page += kVerticalPageRules;
    }
    page += "</style>\n<script src=\"";
    page += ModernSiteFileName(ModernSiteFile::Script);
    page += "\"></script>\n</head>\n<body>\n";
}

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
void AppendEntry(std::string& page, const ItemLineView& entry, const ModernMenuItem& item, size_t number,
                 const PageWords& words, EntryMark mark, const std::string* link)
{
    const std::string id = std::to_string(number);
    AppendIndent(page, item.depth);
    page += kModernEntryStart;
    if (mark == EntryMark::HoldsCurrent) {
        page += "class=\"";
        page += kHoldsCurrentClass;
        page += "\" ";
    }
    if (item.hasSubMenu)
        page += "id=\"orrelis-e" + id + "\" ";
    page += kModernLinkStart;
    if (link)
        AppendText(page, *link);
    else
        AppendEscapedHtml(page, entry.link);
    if (mark == EntryMark::Current)
        page += kModernCurrentPage;
    page += "\">";
    AppendEscapedHtml(page, entry.title);
    page += kModernLinkEnd;
    if (item.hasSubMenu) {
        // A sub-menu that holds the current page starts open in the small-screen form.
        page += std::string("<button type=\"button\" aria-expanded=\"") +
                (mark == EntryMark::HoldsCurrent ? "true" : "false") + "\" aria-controls=\"orrelis-s" + id +
                "\" aria-label=\"";
        AppendText(page, ToggleName(words.toggleName, Utf8Text(entry.title)));
        page += "\"></button><ul id=\"orrelis-s" + id + "\">\n";
    } else {
        page += "</li>\n";
    }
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

std::vector<EntryMark> EntryMarks(const std::vector<ModernMenuItem>& items,
                                  std::optional<size_t> currentEntry)
{
    std::vector<EntryMark> marks(items.size(), EntryMark::None);
    size_t at = items.size();
    for (size_t item = 0; item < items.size(); ++item)
        if (currentEntry && items[item].index == *currentEntry)
            at = item;
    if (at == items.size())
        return marks;
    marks[at] = EntryMark::Current;
    // The entries above it: the nearest written one of each lesser depth before it.
    int depth = items[at].depth;
    for (size_t item = at; item-- > 0 && depth > 0;) {
        if (items[item].depth == depth - 1) {
            marks[item] = EntryMark::HoldsCurrent;
            depth = items[item].depth;
        }
    }
    return marks;
}

void AppendModernMenuBlock(std::string& page, const std::vector<ItemLineView>& entries, const StyleSettings& settings,
                           const MenuBlockPlace& place)
{
    const PageWords words = WordsOf(settings);
    const std::vector<ModernMenuItem> items = ModernMenuItems(entries);
    const std::vector<EntryMark> marks = EntryMarks(items, place.currentEntry);
    page += kModernNavStart;
    page += settings.language;
    page += kModernDirection;
    page += DirectionValue(settings.direction);
    page += kModernNavLabel;
    AppendText(page, words.navLabel);
    page += kModernCloseDelay;
    page += std::to_string(settings.closeDelay);
    page += kModernToggleName;
    AppendText(page, words.toggleName);
    page += "\">\n";
    page += kModernSkipLink;
    page += place.skipTarget;
    page += "\">";
    AppendText(page, words.skipLink);
    page += "</a>\n";
    page += kModernMenuButton;
    AppendText(page, words.menuButton);
    page += "</button>\n";
    page += kModernMenuStart;
    for (size_t at = 0; at < items.size(); ++at) {
        AppendEntry(page, entries[items[at].index], items[at], at + 1, words, marks[at],
                    place.links ? &(*place.links)[items[at].index] : nullptr);
        if (!items[at].hasSubMenu)
            AppendSubMenuEnds(page, items[at].depth, at + 1 < items.size() ? items[at + 1].depth : 0);
    }
    page += kModernMenuEnd;
    page += kModernNavEnd;
}

std::string BuildModernPage(const std::vector<ItemLineView>& entries, const StyleSettings& settings)
{
    const PageWords words = WordsOf(settings);
    std::string page = kModernPageStart;
    page += settings.language;
    page += kModernDirection;
    page += DirectionValue(settings.direction);
    AppendHead(page, entries, settings, words);
    MenuBlockPlace place;
    place.currentEntry = CurrentEntry(entries, ModernWrittenEntries(entries), SiteFileName(SiteFile::IndexPage), "",
                                      RootLinks::Elsewhere);
    place.skipTarget = "#content";
    AppendModernMenuBlock(page, entries, settings, place);
    page += kModernContentStart;
    AppendText(page, words.pageTitle);
    page += "</h1>\n";
    if (settings.dummyText)
        page += DummyTextParagraph();
    page += kModernPageEnd;
    return page;
}
