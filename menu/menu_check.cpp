#include "menu/menu_check.h"

#include "menu/item_line.h"
#include "menu/menu_depth.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

const char kLinkEnd[] = "\">";
const wchar_t kScriptScheme[] = L"javascript:";
constexpr wchar_t kFirstControlC1 = 0x80;
constexpr wchar_t kLastControlC1 = 0x9F;

// Needs whole characters, not UTF-8 bytes: the byte 0x80 also ends an ordinary "À" (C3 80), so
// callers widen the text first.
bool HoldsControlC1(std::wstring_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](wchar_t character) { return character >= kFirstControlC1 && character <= kLastControlC1; });
}

// The C0 controls and DEL, which no page may hold; a tab is taken as a blank.
bool IsForbiddenControl(char32_t code)
{
    return (code <= 0x08) || (code >= 0x0B && code <= 0x1F) || code == 0x7F;
}

// The first forbidden control character of the text, or 0xFFFFFFFF when there is none.
constexpr char32_t kNoControl = 0xFFFFFFFF;
char32_t FirstForbiddenControl(const MenuText& text)
{
    char32_t found = kNoControl;
    text.ForEachCharacter(
        [&found](std::string_view run) {
            if (found != kNoControl)
                return;
            for (const char byte : run)
                if (IsForbiddenControl(static_cast<unsigned char>(byte))) {
                    found = static_cast<unsigned char>(byte);
                    return;
                }
        },
        [](char32_t) {});
    return found;
}

std::string CodePointName(char32_t code)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

// The control character finding of an entry, if it has one.
void CheckControls(size_t index, const ItemLineView& entry, std::vector<MenuFinding>& findings)
{
    char32_t code = FirstForbiddenControl(entry.title);
    if (code == kNoControl)
        code = FirstForbiddenControl(entry.link);
    if (code != kNoControl)
        findings.push_back({index, "its title or link holds the control character " + CodePointName(code) +
                                       ", which no page may hold (only a tab is harmless)"});
}

// A title cut for a finding, so that a long one does not fill the line.
std::string ShortTitle(const MenuText& title)
{
    constexpr size_t kLongest = 40;
    std::string text;
    size_t characters = 0;
    bool cut = false;
    title.ForEachCharacter(
        [&](std::string_view run) {
            for (const char byte : run) {
                if (characters == kLongest) {
                    cut = true;
                    return;
                }
                text += byte;
                ++characters;
            }
        },
        [&](char32_t code) {
            if (characters == kLongest) {
                cut = true;
                return;
            }
            wxString one;
            one << wxUniChar(code);
            text += one.utf8_string();
            ++characters;
        });
    return "\"" + text + (cut ? "...\"" : "\"");
}

// One past the last code point, U+10FFFF. ReadReference caps its value here after each digit, so a
// long run of digits can neither overflow nor wrap round to a valid character.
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
        // Names match in exact case and with their semicolon. `at` may equal the text's size, when
        // an "&" ends the link, but must not exceed it, or compare() throws.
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
    // DigitValue also accepts a to f, so the test against the base is what ends a decimal number
    // at a letter. "#58;" and "#x3A;" both come to 58, the colon.
    for (int digit; position < text.size() && (digit = DigitValue(text[position])) >= 0 &&
                    static_cast<unsigned long>(digit) < base;
         ++position)
        value = std::min(value * base + static_cast<unsigned long>(digit), kBeyondCharacters);
    // Without a digit, as in "&#;" or "&#x", there is no reference; `length` is left untouched,
    // which is how the caller can tell.
    if (position == firstDigit)
        return 0;
    // The semicolon is optional: "&#106avascript:" still reads as "javascript:", since 106 is "j"
    // and the "a" after it is no decimal digit.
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
            // The length decides, not the character, because "&#0;" is a reference whose character
            // is 0.
            if (length != 0) {
                character = referenced;
                // This lands on the reference's last character and the loop's own step moves past
                // it: for "&#58;x" `at` goes from 0 to 4, then to 5, the "x".
                at += length;
            }
        }
        // Tested after references are resolved, so "java&Tab;script:" is recognised as well.
        if (character == L'\t' || character == L'\n' || character == L'\r')
            continue;
        // Only blanks before the first kept character are skipped; one further in stays, so "java
        // script:" does not match.
        if (address.empty() && character >= 0 && character <= L' ')
            continue;
        // The scheme is ASCII; only its letters are read in either case.
        address += character >= L'A' && character <= L'Z' ? static_cast<wchar_t>(character - L'A' + L'a') : character;
        // Stopping at the scheme's 11 characters makes the comparison below a test of how the link
        // starts. A shorter link ends the loop first and cannot be equal.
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
        const size_t bar = line.find('|');
        if (bar == std::string_view::npos)
            findings.push_back({index, "has no \"|\" between title and link, so the link loses its first character"});
        else if (line.find('|', bar + 1) != std::string_view::npos)
            findings.push_back({index, "has more than one \"|\": the last one separates title and link, so the "
                                       "title keeps the others and the link is only what follows the last"});
        if (HasInnerPlus(line))
            findings.push_back({index, "has a \"+\" inside the title or link, which counts as one more level"});
        const ItemLineView entry = ViewItemLine(line);
        if (entry.title.Contains(kLinkEnd) || entry.link.Contains(kLinkEnd))
            findings.push_back({index, "its title or link holds \">, so the page written from it cannot be read back: "
                                       "where the link ends cannot be told"});
        if (bar != std::string_view::npos && entry.title.empty())
            findings.push_back({index, "has an empty title: its link has no name to read or say"});
        if (bar != std::string_view::npos && entry.link.empty())
            findings.push_back({index, "has an empty link: it leads nowhere"});
        const int depth = entry.depth;
        if (index == 0 && depth > 0 && IsWrittenDepth(depth))
            findings.push_back({index, "the first entry stands at depth " + std::to_string(depth) +
                                       " with no entry above it to hold it: the page gets a list with no entry "
                                       "around it"});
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
        CheckControls(index, entry, findings);
    }
    return findings;
}

std::vector<MenuFinding> MergedFindings(std::vector<MenuFinding> first, const std::vector<MenuFinding>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    std::stable_sort(first.begin(), first.end(),
                     [](const MenuFinding& a, const MenuFinding& b) { return a.index < b.index; });
    return first;
}

std::vector<MenuFinding> CheckItemLinesAndMarkup(const std::vector<std::string_view>& lines)
{
    return MergedFindings(CheckItemLines(lines), CheckMarkup(ViewItemLines(lines)));
}

std::vector<MenuFinding> CheckMovedEntries(const std::vector<ItemLineView>& entries, const std::vector<bool>& written,
                                           const char* pageName)
{
    std::vector<MenuFinding> findings;
    // The last line and the last written entry seen at each depth.
    std::vector<size_t> lastLine(kDeepestDepth + 1, SIZE_MAX);
    std::vector<size_t> lastWritten(kDeepestDepth + 1, SIZE_MAX);
    for (size_t index = 0; index < entries.size(); ++index) {
        const int depth = entries[index].depth;
        if (!IsWrittenDepth(depth))
            continue;
        if (written[index] && depth > 0) {
            const size_t meant = lastLine[depth - 1];
            const size_t holder = lastWritten[depth - 1];
            if (meant != holder && meant != SIZE_MAX && holder != SIZE_MAX)
                findings.push_back({index, std::string("is written under ") + ShortTitle(entries[holder].title) +
                                               " on the " + pageName + " page, not under " +
                                               ShortTitle(entries[meant].title) + ", which is left out"});
        }
        lastLine[depth] = index;
        if (written[index])
            lastWritten[depth] = index;
        // A new entry ends the sub-menus below it.
        for (int deeper = depth + 1; deeper <= kDeepestDepth; ++deeper) {
            lastLine[deeper] = SIZE_MAX;
            if (written[index])
                lastWritten[deeper] = SIZE_MAX;
        }
    }
    return findings;
}

std::vector<bool> ClassicWrittenEntries(const std::vector<ItemLineView>& entries)
{
    std::vector<bool> written(entries.size());
    int previousDepth = 0;
    for (size_t index = 0; index < entries.size(); ++index) {
        written[index] = EntryFollows(previousDepth, entries[index].depth);
        previousDepth = entries[index].depth;
    }
    return written;
}

std::vector<MenuFinding> CheckTextOfModernPage(const std::vector<ItemLineView>& entries)
{
    std::vector<MenuFinding> findings;
    for (size_t index = 0; index < entries.size(); ++index) {
        const ItemLineView& entry = entries[index];
        // The scheme is found within the link's start, so a huge link is never copied whole.
        static constexpr size_t kSchemeReach = 4096;
        std::wstring start;
        entry.link.ForEachCharacter(
            [&start](std::string_view run) {
                start.append(run.begin(), run.begin() + std::min(run.size(), kSchemeReach - std::min(start.size(), kSchemeReach)));
            },
            [&start](char32_t code) {
                if (start.size() < kSchemeReach)
                    start += static_cast<wchar_t>(code);
            });
        if (IsScriptAddress(start))
            findings.push_back({index, "its link is a javascript: address, which runs a script when followed"});
        if (entry.link.Contains(" ") || entry.link.Contains("\""))
            findings.push_back({index, "its link holds a space or a double quote (\"), which an address may not "
                                       "hold: write them as %20 and %22"});
        CheckControls(index, entry, findings);
    }
    return findings;
}
