#include "menu/menu_check.h"

#include "menu/item_line.h"
#include "menu/menu_depth.h"

#include <algorithm>
#include <string>

namespace {

const char kLinkEnd[] = "\">";
const wchar_t kScriptScheme[] = L"javascript:";
constexpr wchar_t kFirstControlC1 = 0x80;
constexpr wchar_t kLastControlC1 = 0x9F;

bool HoldsControlC1(std::wstring_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](wchar_t character) { return character >= kFirstControlC1 && character <= kLastControlC1; });
}

constexpr unsigned long kBeyondCharacters = 0x110000;

// The value of a decimal or hex digit in either case, or -1.
int DigitValue(wchar_t character)
{
    if (character >= L'0' && character <= L'9')
        return character - L'0';
    if (character >= L'a' && character <= L'f')
        return character - L'a' + 10;
    if (character >= L'A' && character <= L'F')
        return character - L'A' + 10;
    return -1;
}

// The character that an HTML character reference at `at` (just after its "&") stands for, and
// how many characters it takes up; 0 when there is none. Numeric references, and the named
// ones that spell the parts of a script address.
wchar_t ReadReference(std::wstring_view text, size_t at, size_t& length)
{
    static const struct {
        const wchar_t* name;
        wchar_t character;
    } kNamed[] = {{L"colon;", L':'}, {L"Tab;", L'\t'}, {L"NewLine;", L'\n'}};
    for (const auto& named : kNamed) {
        const std::wstring_view name(named.name);
        if (text.compare(at, name.size(), name) == 0) {
            length = name.size();
            return named.character;
        }
    }
    if (at >= text.size() || text[at] != L'#')
        return 0;
    size_t position = at + 1;
    const bool hex = position < text.size() && (text[position] == L'x' || text[position] == L'X');
    if (hex)
        ++position;
    const unsigned long base = hex ? 16 : 10;
    unsigned long value = 0;
    const size_t firstDigit = position;
    for (int digit; position < text.size() && (digit = DigitValue(text[position])) >= 0 &&
                    static_cast<unsigned long>(digit) < base;
         ++position)
        value = std::min(value * base + static_cast<unsigned long>(digit), kBeyondCharacters);
    if (position == firstDigit)
        return 0;
    if (position < text.size() && text[position] == L';')
        ++position;
    length = position - at;
    return static_cast<wchar_t>(value);
}

// Whether the link, as the browser reads the attribute and then the address, starts with the
// script scheme: references resolved, tabs and line breaks dropped, leading controls and
// blanks skipped, letters in any case.
bool IsScriptAddress(std::wstring_view link)
{
    std::wstring address;
    for (size_t at = 0; at < link.size(); ++at) {
        wchar_t character = link[at];
        size_t length = 0;
        if (character == L'&') {
            const wchar_t referenced = ReadReference(link, at + 1, length);
            if (length != 0) {
                character = referenced;
                at += length;
            }
        }
        if (character == L'\t' || character == L'\n' || character == L'\r')
            continue;
        if (address.empty() && character >= 0 && character <= L' ')
            continue;
        // The scheme is ASCII; only its letters are read in either case.
        address += character >= L'A' && character <= L'Z' ? static_cast<wchar_t>(character - L'A' + L'a') : character;
        if (address.size() == std::char_traits<wchar_t>::length(kScriptScheme))
            break;
    }
    return address == kScriptScheme;
}

// The reason an entry is left out of the page, or empty when it is written.
std::string LeftOutReason(int previousDepth, int depth)
{
    if (EntryFollows(previousDepth, depth))
        return std::string();
    if (!IsWrittenDepth(depth))
        return "left out of the page: its depth " + std::to_string(depth) + " is above " +
               std::to_string(kDeepestDepth);
    if (!IsWrittenDepth(previousDepth))
        return "left out of the page: it follows an entry deeper than " + std::to_string(kDeepestDepth);
    return "left out of the page: it steps from depth " + std::to_string(previousDepth) + " to " +
           std::to_string(depth) + ", more than one level deeper than the entry before it";
}

// A "+" after the leading ones counts as a level all the same.
bool HasInnerPlus(const std::string_view line)
{
    const size_t firstOther = line.find_first_not_of('+');
    return firstOther != std::string_view::npos && line.find('+', firstOther) != std::string_view::npos;
}

}  // namespace

std::vector<MenuFinding> CheckItemLines(const std::vector<std::string_view>& lines)
{
    std::vector<MenuFinding> findings;
    int previousDepth = 0;
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        if (line.find('|') == std::string_view::npos)
            findings.push_back({index, "has no \"|\" between title and link, so the link loses its first character"});
        if (HasInnerPlus(line))
            findings.push_back({index, "has a \"+\" inside the title or link, which counts as one more level"});
        const ItemLineView entry = ViewItemLine(line);
        if (entry.title.Contains(kLinkEnd) || entry.link.Contains(kLinkEnd))
            findings.push_back({index, "its title or link holds \">, so the page written from it cannot be read back: "
                                       "where the link ends cannot be told"});
        const int depth = entry.depth;
        const std::string leftOut = LeftOutReason(previousDepth, depth);
        if (!leftOut.empty())
            findings.push_back({index, leftOut});
        previousDepth = depth;
    }
    return findings;
}

std::vector<MenuFinding> CheckEntriesAsLines(const std::vector<ItemLine>& entries)
{
    std::vector<MenuFinding> findings;
    for (size_t index = 0; index < entries.size(); ++index) {
        const ItemLine& entry = entries[index];
        const wxString both = entry.title + entry.link;
        if (both.find('+') != wxString::npos)
            findings.push_back({index, "a \"+\" in the title or link counts as one more level"});
        if (entry.link.find('|') != wxString::npos)
            findings.push_back({index, "a \"|\" in the link is taken as the one between title and link"});
        if (both.find('\n') != wxString::npos)
            findings.push_back({index, "a line feed in the title or link splits the line"});
        if (entry.link.EndsWith("\r"))
            findings.push_back({index, "a carriage return ending the link is dropped from a menu file"});
    }
    return findings;
}

std::vector<MenuFinding> CheckMarkup(const std::vector<ItemLineView>& entries)
{
    std::vector<MenuFinding> findings;
    for (size_t index = 0; index < entries.size(); ++index) {
        const ItemLineView& entry = entries[index];
        if (entry.title.Contains("<"))
            findings.push_back({index, "its title holds \"<\": classic titles are HTML, so it is read as markup"});
        if (entry.link.Contains("\""))
            findings.push_back({index, "its link holds a double quote (\"), which ends the link's attribute: the rest is read as markup"});
        const std::wstring link = entry.link.Wide();
        if (IsScriptAddress(link))
            findings.push_back({index, "its link is a javascript: address, which runs a script when followed"});
        if (HoldsControlC1(entry.title.Wide()) || HoldsControlC1(link))
            findings.push_back({index, "its title or link holds a control character U+0080 to U+009F, which browsers "
                                       "show as another character or not at all"});
    }
    return findings;
}

std::vector<MenuFinding> CheckItemLinesAndMarkup(const std::vector<std::string_view>& lines)
{
    std::vector<MenuFinding> findings = CheckItemLines(lines);
    const std::vector<MenuFinding> markup = CheckMarkup(ViewItemLines(lines));
    findings.insert(findings.end(), markup.begin(), markup.end());
    std::stable_sort(findings.begin(), findings.end(),
                     [](const MenuFinding& first, const MenuFinding& second) { return first.index < second.index; });
    return findings;
}
