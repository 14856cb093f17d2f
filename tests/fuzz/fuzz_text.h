#pragma once
// Turns fuzzer bytes into the program's values. Text arrives the way typed or pasted text
// could: as UTF-8 when the bytes are valid UTF-8 (so characters far beyond Latin-1 occur),
// otherwise byte by byte as Latin-1, so no input is ever thrown away.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>
#include <wx/string.h>

#include "style/style_settings.h"

inline wxString DecodeFuzzText(const char* bytes, size_t length)
{
    if (length == 0)
        return wxString();
    wxString utf8 = wxString::FromUTF8(bytes, length);
    // FromUTF8 gives an empty string for invalid input.
    if (utf8.empty())
        return wxString(bytes, wxConvISO8859_1, length);
    // The toolkit's decoder takes four-byte forms beyond U+10FFFF, which no text a user types
    // or a menu file holds can carry: such a character is the replacement character, as the
    // pages write it.
    for (wxString::iterator at = utf8.begin(); at != utf8.end(); ++at) {
        const wxUniChar::value_type code = (*at).GetValue();
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            *at = wxUniChar(0xFFFD);
    }
    return utf8;
}

inline wxString DecodeFuzzText(const std::string& bytes)
{
    return DecodeFuzzText(bytes.data(), bytes.size());
}

// Three bytes of the input as a colour.
inline RgbColour TakeColour(FuzzedDataProvider& input)
{
    RgbColour colour;
    colour.red = input.ConsumeIntegral<unsigned char>();
    colour.green = input.ConsumeIntegral<unsigned char>();
    colour.blue = input.ConsumeIntegral<unsigned char>();
    return colour;
}

// Reports a broken property and aborts, which libFuzzer records as a crash with its input.
[[noreturn]] inline void FuzzPropertyFailed(const char* what)
{
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
}
