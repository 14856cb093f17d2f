/*
 * Cuts the bytes of a menu file into item lines without copying them, and builds such a text from
 * the default entries. SplitMenuFile first moves the bytes into their final place, then walks them
 * once, trimming, skipping blank lines and checking each remaining line with IsUtf8. That check is
 * what lets later readers decode the lines without testing them again.
 */
#include "menu/menu_file.h"

#include "menu/item_line.h"

#include <cstdint>
#include <cstring>

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

bool IsBlank(const char* begin, const char* end)
{
    for (const char* at = begin; at != end; ++at)
        if (*at != ' ' && *at != '\t')
            return false;
    return true;
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Whether the line is strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(const unsigned char* at, const unsigned char* end)
{
    // The smallest code point that needs each length, indexed by length; a smaller one is an
    // overlong form. C0 AF decodes to 0x2F, below 0x80, and is refused.
    static const char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    while (at < end) {
        // Eight ASCII bytes at a time, the common case of titles and links.
        std::uint64_t block = 0;
        // The mask tests the top bit of each of the eight bytes, so byte order does not matter.
        // memcpy is used because `at` may not be aligned for a 64-bit read.
        if (end - at >= 8 && (std::memcpy(&block, at, 8), (block & 0x8080808080808080u) == 0)) {
            at += 8;
            continue;
        }
        const unsigned char lead = *at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // Length 0 marks a continuation byte with no lead before it. The check against `end` must
        // come before the loop that reads the following bytes.
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || end - at < length)
            return false;
        char32_t code = lead & (0x7F >> length);
        for (int byte = 1; byte < length; ++byte) {
            if (!IsContinuation(at[byte]))
                return false;
            code = (code << 6) | (at[byte] & 0x3F);
        }
        if (code < kSmallestOfLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        at += length;
    }
    return true;
}

}  // namespace

MenuFileLines SplitMenuFile(std::string bytes)
{
    MenuFileLines result;
    // Must come before any view is taken: the views point into this string, and a short string may
    // keep its characters inside the string object itself.
    result.bytes = std::make_unique<std::string>(std::move(bytes));
    const std::string& kept = *result.bytes;
    const char* at = kept.data();
    const char* const end = at + kept.size();
    if (kept.compare(0, sizeof(kByteOrderMark) - 1, kByteOrderMark) == 0)
        at += sizeof(kByteOrderMark) - 1;

    for (size_t lineNumber = 1; at < end; ++lineNumber) {
        const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
        const char* const next = lineEnd ? lineEnd + 1 : end;
        if (!lineEnd)
            lineEnd = end;
        // The first test keeps an empty line from looking at the byte before it.
        if (lineEnd != at && lineEnd[-1] == '\r')
            --lineEnd;
        if (!IsBlank(at, lineEnd)) {
            if (!IsUtf8(reinterpret_cast<const unsigned char*>(at), reinterpret_cast<const unsigned char*>(lineEnd))) {
                // A fresh object is returned, so the lines gathered so far are dropped together
                // with their bytes.
                MenuFileLines invalid;
                invalid.invalidLine = lineNumber;
                return invalid;
            }
            result.lines.emplace_back(at, static_cast<size_t>(lineEnd - at));
            result.lineNumbers.push_back(lineNumber);
        }
        at = next;
    }
    return result;
}

std::string DefaultMenuFileText()
{
    std::string text;
    for (const wxString& line : DefaultItemLines()) {
        text += line.utf8_str();
        text += '\n';
    }
    return text;
}
