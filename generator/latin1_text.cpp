#include "generator/latin1_text.h"

#include "menu/item_line.h"

namespace {

constexpr wxUint32 kLastLatin1Character = 0xFF;

// Copies each run of Latin-1 characters straight into the bytes and writes a reference for
// every character above it.
template <typename ReferenceWriter>
void AppendLatin1(std::string& bytes, std::wstring_view text, ReferenceWriter writeReference)
{
    const wchar_t* at = text.data();
    const wchar_t* const end = at + text.size();
    while (at < end) {
        const size_t start = bytes.size();
        bytes.resize(start + static_cast<size_t>(end - at));
        char* out = &bytes[start];
        while (at < end && static_cast<wxUint32>(*at) <= kLastLatin1Character)
            *out++ = static_cast<char>(*at++);
        bytes.resize(static_cast<size_t>(out - bytes.data()));
        if (at < end)
            writeReference(bytes, static_cast<wxUint32>(*at++));
    }
}

void AppendHtmlReference(std::string& bytes, wxUint32 code)
{
    bytes += "&#";
    bytes += std::to_string(code);
    bytes += ';';
}

void AppendCssEscape(std::string& bytes, wxUint32 code)
{
    static const char kHexDigits[] = "0123456789ABCDEF";
    std::string digits;
    do {
        digits.insert(digits.begin(), kHexDigits[code & 0xF]);
        code >>= 4;
    } while (code != 0);
    bytes += '\\';
    bytes += digits;
    bytes += ' ';
}

}  // namespace

void AppendHtmlLatin1(std::string& bytes, std::wstring_view text)
{
    AppendLatin1(bytes, text, AppendHtmlReference);
}

std::string HtmlLatin1(const wxString& text)
{
    std::string bytes;
    bytes.reserve(text.length());
    AppendHtmlLatin1(bytes, ViewOf(text));
    return bytes;
}

std::string CssLatin1(const wxString& text)
{
    std::string bytes;
    bytes.reserve(text.length());
    AppendLatin1(bytes, ViewOf(text), AppendCssEscape);
    return bytes;
}
