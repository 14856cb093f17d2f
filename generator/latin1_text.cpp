#include "generator/latin1_text.h"

namespace {

constexpr wxUint32 kLastLatin1Character = 0xFF;

template <typename ReferenceWriter>
std::string EncodeLatin1(const wxString& text, ReferenceWriter writeReference)
{
    std::string bytes;
    bytes.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const wxUint32 code = static_cast<wxUint32>((*it).GetValue());
        if (code <= kLastLatin1Character)
            bytes += static_cast<char>(code);
        else
            writeReference(bytes, code);
    }
    return bytes;
}

}  // namespace

std::string HtmlLatin1(const wxString& text)
{
    return EncodeLatin1(text, [](std::string& bytes, wxUint32 code) {
        bytes += "&#";
        bytes += std::to_string(code);
        bytes += ';';
    });
}

std::string CssLatin1(const wxString& text)
{
    return EncodeLatin1(text, [](std::string& bytes, wxUint32 code) {
        static const char kHexDigits[] = "0123456789ABCDEF";
        std::string digits;
        do {
            digits.insert(digits.begin(), kHexDigits[code & 0xF]);
            code >>= 4;
        } while (code != 0);
        bytes += '\\';
        bytes += digits;
        bytes += ' ';
    });
}
