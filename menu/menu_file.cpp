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

// Decodes one line of strict UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF) to `out`, which has room for one character per byte. Returns the end of the
// characters written, or nullptr when the bytes are not UTF-8.
wchar_t* DecodeUtf8(const unsigned char* at, const unsigned char* end, wchar_t* out)
{
    static const wchar_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    while (at < end) {
        // Eight ASCII bytes at a time, the common case of titles and links.
        std::uint64_t block = 0;
        if (end - at >= 8 && (std::memcpy(&block, at, 8), (block & 0x8080808080808080u) == 0)) {
            for (int byte = 0; byte < 8; ++byte)
                *out++ = at[byte];
            at += 8;
            continue;
        }
        const unsigned char lead = *at;
        if (lead < 0x80) {
            *out++ = lead;
            ++at;
            continue;
        }
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || end - at < length)
            return nullptr;
        wchar_t code = lead & (0x7F >> length);
        for (int byte = 1; byte < length; ++byte) {
            if (!IsContinuation(at[byte]))
                return nullptr;
            code = (code << 6) | (at[byte] & 0x3F);
        }
        if (code < kSmallestOfLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return nullptr;
        *out++ = code;
        at += length;
    }
    return out;
}

}  // namespace

MenuFileLines SplitMenuFile(const std::string& bytes)
{
    MenuFileLines result;
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    if (bytes.compare(0, sizeof(kByteOrderMark) - 1, kByteOrderMark) == 0)
        at += sizeof(kByteOrderMark) - 1;
    // No line decodes to more characters than it has bytes.
    result.characters.reset(new wchar_t[static_cast<size_t>(end - at) + 1]);
    wchar_t* written = result.characters.get();

    for (size_t lineNumber = 1; at < end; ++lineNumber) {
        const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
        const char* const next = lineEnd ? lineEnd + 1 : end;
        if (!lineEnd)
            lineEnd = end;
        if (lineEnd != at && lineEnd[-1] == '\r')
            --lineEnd;
        if (!IsBlank(at, lineEnd)) {
            wchar_t* const lineStart = written;
            written = DecodeUtf8(reinterpret_cast<const unsigned char*>(at),
                                 reinterpret_cast<const unsigned char*>(lineEnd), lineStart);
            if (!written) {
                MenuFileLines invalid;
                invalid.invalidLine = lineNumber;
                return invalid;
            }
            result.lines.emplace_back(lineStart, static_cast<size_t>(written - lineStart));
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
