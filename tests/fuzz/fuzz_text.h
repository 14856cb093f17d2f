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
    const wxString utf8 = wxString::FromUTF8(bytes, length);
    // FromUTF8 gives an empty string for invalid input.
    if (!utf8.empty())
        return utf8;
    return wxString(bytes, wxConvISO8859_1, length);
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
