// Parsing and composing item lines: no input crashes either function, and a line composed
// from a title and a link free of "+" and "|" parses back to the same depth, title and link.
//
// Input layout: the first byte picks the depth (0 to 5); the rest is the title, a NUL byte,
// then the link (no NUL means an empty link). The same rest, read as one whole line, is also
// parsed as is.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "menu/item_line.h"
#include "fuzz_text.h"

namespace {

constexpr int kDepthChoices = 6;

wxString WithoutItemMarks(wxString text)
{
    text.Replace("+", "");
    text.Replace("|", "");
    return text;
}

size_t CountPlusSigns(const wxString& text)
{
    size_t count = 0;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        if (*it == '+')
            ++count;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int depth = data[0] % kDepthChoices;
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const size_t restLength = size - 1;

    // Any text as a whole line: never crashes, and every "+" counts as one level.
    const wxString wholeLine = DecodeFuzzText(rest, restLength);
    const ItemLine anyParsed = ParseItemLine(wholeLine);
    if (static_cast<size_t>(anyParsed.depth) != CountPlusSigns(wholeLine))
        FuzzPropertyFailed("depth differs from the number of '+' in the line");
    // Composing whatever came out must not crash either, even with marks inside.
    ComposeItemLine(anyParsed.depth, anyParsed.title, anyParsed.link);

    const char* restEnd = rest + restLength;
    const char* nul = std::find(rest, restEnd, '\0');
    const wxString title = WithoutItemMarks(DecodeFuzzText(rest, static_cast<size_t>(nul - rest)));
    const wxString link = nul == restEnd
        ? wxString()
        : WithoutItemMarks(DecodeFuzzText(nul + 1, static_cast<size_t>(restEnd - nul - 1)));

    const wxString line = ComposeItemLine(depth, title, link);
    const ItemLine parsed = ParseItemLine(line);
    if (parsed.depth != depth)
        FuzzPropertyFailed("depth did not survive compose and parse");
    if (parsed.title != title)
        FuzzPropertyFailed("title did not survive compose and parse");
    if (parsed.link != link)
        FuzzPropertyFailed("link did not survive compose and parse");
    return 0;
}
