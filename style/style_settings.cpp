#include "style/style_settings.h"

#include <iterator>

wxString ColourText(const RgbColour& colour)
{
    return wxString::Format("#%02X%02X%02X", colour.red, colour.green, colour.blue);
}

namespace {

// The value of one hex digit in either case, or -1.
int HexDigitValue(wxUniChar character)
{
    const wxUint32 code = character.GetValue();
    if (code >= '0' && code <= '9')
        return static_cast<int>(code - '0');
    if (code >= 'A' && code <= 'F')
        return static_cast<int>(code - 'A' + 10);
    if (code >= 'a' && code <= 'f')
        return static_cast<int>(code - 'a' + 10);
    return -1;
}

}  // namespace

bool ParseColourText(const wxString& text, RgbColour& colour)
{
    // Checked first, so the indexing below stays inside the text.
    if (text.length() != 7 || text[0] != '#')
        return false;
    // Channels are gathered here first so that a bad digit leaves the caller's colour untouched.
    unsigned char channels[3];
    for (size_t channel = 0; channel < 3; ++channel) {
        const int high = HexDigitValue(text[1 + 2 * channel]);
        const int low = HexDigitValue(text[2 + 2 * channel]);
        if (high < 0 || low < 0)
            return false;
        channels[channel] = static_cast<unsigned char>(high * 16 + low);
    }
    colour = RgbColour{channels[0], channels[1], channels[2]};
    return true;
}

const char* TextAlignName(TextAlign align)
{
    // A negative value turns into a huge index and so also fails the range check.
    const size_t index = static_cast<size_t>(align);
    return index < std::size(kTextAlignNames) ? kTextAlignNames[index] : "";
}

bool IsLanguageTag(const std::string& text)
{
    if (text.empty() || text.size() > kLongestLanguageTag)
        return false;
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isLetter(text.front()) || text.back() == '-')
        return false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '-') {
            // The first character is known to be a letter, so at - 1 never goes below zero;
            // "en--US" is refused at its second hyphen.
            if (text[at - 1] == '-')
                return false;
        } else if (!isLetter(c) && !(c >= '0' && c <= '9')) {
            return false;
        }
    }
    return true;
}
