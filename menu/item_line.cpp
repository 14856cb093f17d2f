#include "menu/item_line.h"

#include <cwchar>

static_assert(wxUSE_UNICODE_WCHAR, "menu entries are viewed as the wide characters a wxString holds");

std::wstring_view ViewOf(const wxString& text)
{
    return std::wstring_view(text.wc_str(), text.length());
}

MenuEntryView ViewItemLine(std::wstring_view text)
{
    MenuEntryView entry;
    // The leading "+" signs, then any further ones: each counts as a level.
    const wchar_t* const begin = text.data();
    const wchar_t* const end = begin + text.size();
    const wchar_t* at = begin;
    while (at < end && *at == L'+')
        ++at;
    entry.depth = static_cast<int>(at - begin);
    while ((at = std::wmemchr(at, L'+', static_cast<size_t>(end - at))) != nullptr) {
        ++entry.depth;
        ++at;
    }
    // The last "|"; without one the separator stays at 0.
    size_t separator = 0;
    for (const wchar_t* back = end; back > begin;) {
        if (*--back == L'|') {
            separator = static_cast<size_t>(back - begin);
            break;
        }
    }
    const size_t titleStart = static_cast<size_t>(entry.depth);
    if (separator > titleStart)
        entry.title = text.substr(titleStart, separator - titleStart);
    // Without any "|" the separator stays at 0, so the link loses the first character.
    if (separator + 1 <= text.size())
        entry.link = text.substr(separator + 1);
    return entry;
}

MenuEntryView ViewItemLine(const wxString& line)
{
    return ViewItemLine(ViewOf(line));
}

std::vector<MenuEntryView> ViewItemLines(const std::vector<std::wstring_view>& lines)
{
    std::vector<MenuEntryView> entries;
    entries.reserve(lines.size());
    for (const std::wstring_view line : lines)
        entries.push_back(ViewItemLine(line));
    return entries;
}

std::vector<MenuEntryView> ViewItemLines(const wxArrayString& lines)
{
    std::vector<MenuEntryView> entries;
    entries.reserve(lines.size());
    for (const wxString& line : lines)
        entries.push_back(ViewItemLine(line));
    return entries;
}

std::vector<MenuEntryView> ViewEntries(const std::vector<ItemLine>& entries)
{
    std::vector<MenuEntryView> views;
    views.reserve(entries.size());
    for (const ItemLine& entry : entries)
        views.push_back({entry.depth, ViewOf(entry.title), ViewOf(entry.link)});
    return views;
}

ItemLine ParseItemLine(const wxString& line)
{
    const MenuEntryView entry = ViewItemLine(line);
    ItemLine parsed;
    parsed.depth = entry.depth;
    parsed.title = wxString(entry.title.data(), entry.title.size());
    parsed.link = wxString(entry.link.data(), entry.link.size());
    return parsed;
}

wxString ComposeItemLine(int depth, const wxString& title, const wxString& link)
{
    wxString line;
    if (depth > 0)
        line.Append('+', static_cast<size_t>(depth));
    line << title << '|' << link;
    return line;
}

wxArrayString DefaultItemLines()
{
    static const char* const lines[] = {
        "Home|index.html",
        "+News|news.html",
        "+Articles|articles.html",
        "++CSS Sytling|styling.html",
        "++CSS Menus|menus.html",
        "+++Orrelis|orrelis.html",
        "+Contact|contact.html",
        "+About|about.html",
        "Company|company.html",
        "+About|aboutcompany.html",
        "+Products|products.html",
        "++Software|software.html",
        "+++Orrelis|orrelis.html",
        "Open Source|opensrc.html",
        "+Software Patents|patents.html",
        "+Pro & Con|procontra.html",
        "++Open Source|overview1.html",
        "++Saved Source|overview2.html",
        "+Future|future.html",
        "Links|links.html",
        "+wxWidgets|http://www.wxwidgets.org/",
        "+Falmore CSS Design|http://www.falmore.example.com/",
        "+Orrelis Homepage|http://orrelis.example.org/",
    };
    wxArrayString result;
    for (const char* line : lines)
        result.Add(wxString::FromUTF8(line));
    return result;
}
