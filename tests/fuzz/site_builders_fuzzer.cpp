// The page and style sheet builders with arbitrary item lists and settings: every int field
// over its full range (in and far out of the controls' ranges), any alignment index, strings
// with characters beyond Latin-1. Neither builder may crash, the page always ends with the
// closing body and html tags and the style sheet always with its last rule.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "generator/page/page_builder.h"
#include "generator/style_sheet/style_sheet_builder.h"
#include "style/style_settings.h"
#include "fuzz_text.h"

namespace {

constexpr size_t kLongestText = 200;
constexpr size_t kMostLines = 300;

bool EndsWith(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size()
        && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

wxString TakeText(FuzzedDataProvider& input)
{
    return DecodeFuzzText(input.ConsumeRandomLengthString(kLongestText));
}

// Mostly values near the controls' ranges, where the interesting branches are, but also any
// int at all, including the extremes.
int TakeNumber(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        return input.ConsumeIntegralInRange<int>(-5, 1005);
    case 1:
        return input.ConsumeBool() ? INT_MAX : INT_MIN;
    default:
        return input.ConsumeIntegral<int>();
    }
}

StyleSettings TakeSettings(FuzzedDataProvider& input)
{
    StyleSettings settings;
    settings.menuColour = TakeColour(input);
    settings.hoverColour = TakeColour(input);
    settings.backgroundColourText = TakeText(input);
    settings.fontColourText = TakeText(input);
    settings.borderColourText = TakeText(input);
    settings.transparency = TakeNumber(input);
    settings.itemWidth = TakeNumber(input);
    settings.fontSize = TakeNumber(input);
    settings.fontFamily = TakeText(input);
    settings.textAlign = static_cast<TextAlign>(TakeNumber(input));
    settings.menuAlignment = static_cast<MenuAlignment>(TakeNumber(input));
    settings.dummyText = input.ConsumeBool();
    settings.outputDirectory = TakeText(input);
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const StyleSettings settings = TakeSettings(input);

    // Whatever is left becomes the item list, one line per piece.
    wxArrayString lines;
    while (input.remaining_bytes() > 0 && lines.GetCount() < kMostLines)
        lines.Add(TakeText(input));

    const std::string page = BuildIndexPage(ViewItemLines(lines), settings);
    if (!EndsWith(page, "</body>\n</html>\n"))
        FuzzPropertyFailed("index page does not end with the closing body and html tags");

    const std::string sheet = BuildStyleSheet(settings);
    if (!EndsWith(sheet, "#content a:hover {}\n"))
        FuzzPropertyFailed("style sheet does not end with the content hover rule");
    return 0;
}
