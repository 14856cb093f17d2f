#include "generator/latin1_text.h"

#include "menu/item_line.h"

namespace {

constexpr wxUint32 kLastLatin1Character = 0xFF;

template <typename ReferenceWriter>
void AppendLatin1(std::string& bytes, std::wstring_view text, ReferenceWriter writeReference)
{
    for (const wchar_t character : text) {
        const wxUint32 code = static_cast<wxUint32>(character);
        if (code <= kLastLatin1Character)
            bytes += static_cast<char>(code);
        else
            writeReference(bytes, code);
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
