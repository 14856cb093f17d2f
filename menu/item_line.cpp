#include "menu/item_line.h"

#include <algorithm>

// ViewOf keeps the pointer that wc_str() returns. If wxString held UTF-8, wc_str() would give a
// temporary buffer and the view would dangle.
static_assert(wxUSE_UNICODE_WCHAR, "menu entries are viewed as the wide characters a wxString holds");

std::wstring_view ViewOf(const wxString& text)
{
    return std::wstring_view(text.wc_str(), text.length());
}

namespace {

// Where the characters after the first `characters` begin. In a wide line every unit is a
// character; in a UTF-8 line a character runs on over its continuation bytes.
size_t AfterCharacters(std::wstring_view text, size_t characters)
{
    return std::min(characters, text.size());
}

size_t AfterCharacters(std::string_view text, size_t characters)
{
    size_t at = 0;
    // The inner loop steps over the lead byte and then its continuation bytes: for two characters
    // of "+é|x", `at` goes from 0 to 1 to 3.
    for (; characters > 0 && at < text.size(); --characters)
        for (++at; at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; ++at) {
        }
    return at;
}

MenuText TextOf(std::wstring_view text)
{
    return MenuText(text);
}

MenuText TextOf(std::string_view text)
{
    return MenuText::Utf8(text);
}

// ParseItemLine's split for either kind of line. "+" and "|" are found as single units: in
// UTF-8 no byte of a longer sequence equals them.
template <typename Char>
ItemLineView SplitItemLine(std::basic_string_view<Char> text)
{
    constexpr size_t npos = std::basic_string_view<Char>::npos;
    ItemLineView entry;
    // The leading "+" signs, then any further ones: each counts as a level.
    const size_t firstOther = text.find_first_not_of(Char('+'));
    const size_t leading = firstOther == npos ? text.size() : firstOther;
    entry.depth = static_cast<int>(leading);
    for (size_t at = text.find(Char('+'), leading); at != npos; at = text.find(Char('+'), at + 1))
        ++entry.depth;
    // The last "|"; without one the separator stays at 0.
    const size_t bar = text.rfind(Char('|'));
    const size_t separator = bar == npos ? 0 : bar;
    const size_t titleStart = AfterCharacters(text, static_cast<size_t>(entry.depth));
    if (separator > titleStart)
        entry.title = TextOf(text.substr(titleStart, separator - titleStart));
    // Without any "|" the link loses the first character.
    if (!text.empty())
        entry.link = TextOf(text.substr(bar == npos ? AfterCharacters(text, 1) : bar + 1));
    return entry;
}

}  // namespace

ItemLineView ViewItemLine(std::wstring_view text)
{
    return SplitItemLine(text);
}

ItemLineView ViewItemLine(std::string_view text)
{
    return SplitItemLine(text);
}

ItemLineView ViewItemLine(const wxString& line)
{
    return ViewItemLine(ViewOf(line));
}

std::vector<ItemLineView> ViewItemLines(const std::vector<std::string_view>& lines)
{
    std::vector<ItemLineView> entries;
    entries.reserve(lines.size());
    for (const std::string_view line : lines)
        entries.push_back(ViewItemLine(line));
    return entries;
}

std::vector<ItemLineView> ViewItemLines(const wxArrayString& lines)
{
    std::vector<ItemLineView> entries;
    entries.reserve(lines.size());
    for (const wxString& line : lines)
        entries.push_back(ViewItemLine(line));
    return entries;
}

std::vector<ItemLineView> ViewEntries(const std::vector<ItemLine>& entries)
{
    std::vector<ItemLineView> views;
    views.reserve(entries.size());
    for (const ItemLine& entry : entries)
        views.push_back({entry.depth, ViewOf(entry.title), ViewOf(entry.link)});
    return views;
}

ItemLine ParseItemLine(const wxString& line)
{
    const ItemLineView entry = ViewItemLine(line);
    ItemLine parsed;
    parsed.depth = entry.depth;
    parsed.title = wxString(entry.title.WideView().data(), entry.title.units());
    parsed.link = wxString(entry.link.WideView().data(), entry.link.units());
    return parsed;
}

wxString ComposeItemLine(int depth, const wxString& title, const wxString& link)
{
    wxString line;
    // A depth of zero or below writes no sign; cast to size_t, a negative one would become a huge
    // count.
    if (depth > 0)
        line.Append('+', static_cast<size_t>(depth));
    line << title << '|' << link;
    return line;
}

wxArrayString DefaultItemLines()
{
    // No entry is more than one level deeper than the one before it, and no title or link holds a
    // "+", so EntryFollows accepts the whole list.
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
