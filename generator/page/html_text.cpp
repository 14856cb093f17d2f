#include "generator/page/html_text.h"

namespace {

struct Reference {
    char character;
    std::string_view text;
};

constexpr Reference kReferences[] = {
    {'&', "&amp;"},
    {'<', "&lt;"},
    {'>', "&gt;"},
    {'"', "&quot;"},
};

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the UTF-8 sequence at `at`, moving past it; false for a malformed or overlong one.
bool DecodeUtf8(std::string_view bytes, size_t& at, char32_t& codePoint)
{
    const unsigned char lead = static_cast<unsigned char>(bytes[at]);
    size_t length = 0;
    char32_t value = 0;
    // The smallest value that needs this length; a lower result means an overlong form.
    char32_t least = 0;
    if (lead < 0x80) {
        codePoint = lead;
        ++at;
        return true;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        return false;
    }
    // Checked before the loop, which would otherwise read past the end of a sequence cut short.
    if (at + length > bytes.size())
        return false;
    for (size_t next = 1; next < length; ++next) {
        const unsigned char byte = static_cast<unsigned char>(bytes[at + next]);
        if ((byte & 0xC0) != 0x80)
            return false;
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    // C0 AF, for example, gives 0x2F, below the 0x80 that two bytes must reach, and is refused.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    codePoint = value;
    at += length;
    return true;
}

}  // namespace

void AppendUtf8(std::string& bytes, char32_t codePoint)
{
    // Replaced before the length is chosen, so U+FFFD takes the three-byte branch as EF BF BD.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = kReplacementCharacter;
    if (codePoint < 0x80) {
        bytes += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        bytes += static_cast<char>(0xC0 | (codePoint >> 6));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        bytes += static_cast<char>(0xE0 | (codePoint >> 12));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (codePoint >> 18));
        bytes += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

void AppendEscapedHtml(std::string& bytes, const MenuText& text)
{
    // Looks at each source character once and never at what it appended, so a typed "&lt;" becomes
    // "&amp;lt;" and reads back as typed.
    const auto appendAscii = [&bytes](std::string_view run) {
        for (const char character : run) {
            bool escaped = false;
            for (const Reference& reference : kReferences) {
                if (character == reference.character) {
                    bytes += reference.text;
                    escaped = true;
                    break;
                }
            }
            if (!escaped)
                bytes += character;
        }
    };
    text.ForEachCharacter(appendAscii, [&bytes](char32_t code) { AppendUtf8(bytes, code); });
}

bool TextFromEscapedHtml(std::string_view bytes, wxString& text)
{
    std::u32string characters;
    characters.reserve(bytes.size());
    size_t at = 0;
    while (at < bytes.size()) {
        if (bytes[at] == '&') {
            bool matched = false;
            for (const Reference& reference : kReferences) {
                // Near the end of the bytes the comparison covers only what is left, so a cut-off
                // "&am" does not match.
                if (bytes.compare(at, reference.text.size(), reference.text) == 0) {
                    characters += static_cast<char32_t>(reference.character);
                    // Steps over the whole reference, so "&amp;lt;" gives "&lt;" and is not
                    // unescaped twice.
                    at += reference.text.size();
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
        }
        // An "&" that starts no known reference also comes here and stands for itself.
        char32_t codePoint = 0;
        if (!DecodeUtf8(bytes, at, codePoint))
            return false;
        characters += codePoint;
    }
    // Nothing can be refused from here on; until now `text` was left as it came.
    text.clear();
    text.reserve(characters.size());
    for (const char32_t character : characters)
        text += wxUniChar(static_cast<wxUint32>(character));
    return true;
}

std::string Utf8Text(const MenuText& text)
{
    if (!text.IsWide())
        return std::string(text.Utf8View());
    std::string utf8;
    text.ForEachCharacter([&utf8](std::string_view run) { utf8.append(run); },
                          [&utf8](char32_t code) { AppendUtf8(utf8, code); });
    return utf8;
}
