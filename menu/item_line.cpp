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

MenuEntryView ViewItemLine(std::string_view text)
{
    MenuEntryView entry;
    // "+" and "|" are single bytes that no longer UTF-8 sequence holds, so they are found as
    // bytes; only the skip before the title and the link without "|" count whole characters.
    const size_t firstOther = text.find_first_not_of('+');
    const size_t leading = firstOther == std::string_view::npos ? text.size() : firstOther;
    entry.depth = static_cast<int>(leading);
    for (size_t at = text.find('+', leading); at != std::string_view::npos; at = text.find('+', at + 1))
        ++entry.depth;
    const size_t bar = text.rfind('|');
    // The byte after `characters` whole characters from the start, or the end.
    const auto afterCharacters = [text](size_t characters) {
        size_t at = 0;
        for (; characters > 0 && at < text.size(); --characters)
            for (++at; at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; ++at) {
            }
        return at;
    };
    const size_t titleStart = afterCharacters(static_cast<size_t>(entry.depth));
    const size_t separator = bar == std::string_view::npos ? 0 : bar;
    if (separator > titleStart)
        entry.title = MenuText::Utf8(text.substr(titleStart, separator - titleStart));
    // Without any "|" the link loses the first character, as above.
    const size_t linkStart = bar == std::string_view::npos ? afterCharacters(1) : bar + 1;
    if (!text.empty())
        entry.link = MenuText::Utf8(text.substr(linkStart));
    return entry;
}

MenuEntryView ViewItemLine(const wxString& line)
{
    return ViewItemLine(ViewOf(line));
}

std::vector<MenuEntryView> ViewItemLines(const std::vector<std::string_view>& lines)
{
    std::vector<MenuEntryView> entries;
    entries.reserve(lines.size());
    for (const std::string_view line : lines)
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

std::vector<MenuEntryView> ViewEntries(const std::vector<MenuEntry>& entries)
{
    std::vector<MenuEntryView> views;
    views.reserve(entries.size());
    for (const MenuEntry& entry : entries)
        views.push_back({entry.depth, ViewOf(entry.title), ViewOf(entry.link)});
    return views;
}

MenuEntry ParseItemLine(const wxString& line)
{
    const MenuEntryView entry = ViewItemLine(line);
    MenuEntry parsed;
    parsed.depth = entry.depth;
    parsed.title = wxString(entry.title.WideView().data(), entry.title.units());
    parsed.link = wxString(entry.link.WideView().data(), entry.link.units());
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
