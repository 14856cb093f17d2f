#include "generator/base/latin1_text.h"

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

void AppendHtmlLatin1(std::string& bytes, const MenuText& text)
{
    if (text.IsWide()) {
        AppendLatin1(bytes, text.WideView(), AppendHtmlReference);
        return;
    }
    text.ForEachCharacter([&bytes](std::string_view ascii) { bytes += ascii; },
                          [&bytes](char32_t code) {
                              if (code <= kLastLatin1Character)
                                  bytes += static_cast<char>(code);
                              else
                                  AppendHtmlReference(bytes, static_cast<wxUint32>(code));
                          });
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

namespace {

constexpr wxUint32 kLastCharacter = 0x10FFFF;
constexpr wxUint32 kFirstSurrogate = 0xD800;
constexpr wxUint32 kLastSurrogate = 0xDFFF;

// Whether a reference to this code is one the writers make: a character they do not write
// as its own byte, and one a string of typed text can hold.
bool IsWrittenReference(wxUint32 code)
{
    return code > kLastLatin1Character && code <= kLastCharacter &&
           (code < kFirstSurrogate || code > kLastSurrogate);
}

int DecimalDigit(char byte)
{
    return byte >= '0' && byte <= '9' ? byte - '0' : -1;
}

int UpperHexDigit(char byte)
{
    if (byte >= '0' && byte <= '9')
        return byte - '0';
    if (byte >= 'A' && byte <= 'F')
        return byte - 'A' + 10;
    return -1;
}

// Reads the reference starting at `start` (at its first byte): the opening text, digits in
// `base` without a leading zero, and the closing byte. Gives the code and the reference's
// length, or a length of 0 where the bytes there are no reference a writer makes.
size_t ReadReference(std::string_view bytes, size_t start, std::string_view opening, int base,
                     int (*digitValue)(char), char closing, wxUint32& code)
{
    if (bytes.compare(start, opening.size(), opening) != 0)
        return 0;
    // Seven decimal or six hex digits reach past the last character; more cannot be one.
    const size_t mostDigits = base == 10 ? 7 : 6;
    size_t position = start + opening.size();
    wxUint32 value = 0;
    size_t digits = 0;
    for (; position < bytes.size() && digitValue(bytes[position]) >= 0; ++position, ++digits) {
        if (digits == mostDigits)
            return 0;
        value = value * base + static_cast<wxUint32>(digitValue(bytes[position]));
    }
    if (digits == 0 || bytes[start + opening.size()] == '0' || position >= bytes.size() ||
        bytes[position] != closing || !IsWrittenReference(value))
        return 0;
    code = value;
    return position + 1 - start;
}

wxString TextFromLatin1(std::string_view bytes, char referenceStart, std::string_view opening, int base,
                        int (*digitValue)(char), char closing)
{
    std::wstring text;
    text.reserve(bytes.size());
    for (size_t position = 0; position < bytes.size();) {
        wxUint32 code = 0;
        const size_t length = bytes[position] == referenceStart
            ? ReadReference(bytes, position, opening, base, digitValue, closing, code)
            : 0;
        if (length == 0) {
            text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[position]));
            ++position;
        } else {
            text += static_cast<wchar_t>(code);
            position += length;
        }
    }
    return wxString(text.data(), text.size());
}

}  // namespace

wxString TextFromHtmlLatin1(std::string_view bytes)
{
    return TextFromLatin1(bytes, '&', "&#", 10, DecimalDigit, ';');
}

wxString TextFromCssLatin1(std::string_view bytes)
{
    return TextFromLatin1(bytes, '\\', "\\", 16, UpperHexDigit, ' ');
}
