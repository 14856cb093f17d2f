#include "generator/style_sheet/style_sheet_reader.h"

#include "generator/base/latin1_text.h"
#include "generator/style_sheet/style_sheet_builder.h"
#include "generator/style_sheet/style_sheet_texts.h"
#include "generator/base/text_scanner.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The font family may hold anything, so it runs to the last place where the font size is
// introduced.

// A range-checked number and the line it stands on.
struct NumberRead {
    const char* name;
    const SettingRange& range;
    int value;
    size_t line;
};

bool IsAscii(std::string_view text)
{
    for (const char byte : text)
        if (static_cast<unsigned char>(byte) >= 0x80)
            return false;
    return true;
}

// Takes a colour text that Orrelis writes: empty, or "#" and six upper-case hex digits. Any
// other byte leaves the setting as it is, so the sheet built again differs there.
void TakeColourText(std::string_view text, wxString& colourText)
{
    if (!IsAscii(text))
        return;
    const wxString candidate = wxString::FromAscii(text.data(), text.size());
    RgbColour colour;
    if (text.empty() || (ParseColourText(candidate, colour) && ColourText(colour) == candidate))
        colourText = candidate;
}

void TakeTextAlign(std::string_view text, TextAlign& textAlign)
{
    for (const TextAlign align : kTextAligns)
        if (text == TextAlignName(align))
            textAlign = align;
}

class StyleSheetReader {
public:
    explicit StyleSheetReader(std::string_view sheet) : sheet(sheet), scanner(sheet) {}

    StyleSheetReading Read()
    {
        ReadBody();
        ReadLayoutAndWidth();
        ReadLinkRule();

        StyleSheetReading reading;
        reading.settings = settings;
        reading.problem = FirstDifference(sheet, BuildStyleSheet(settings));
        for (const NumberRead& number : numbers) {
            if (number.range.Contains(number.value) || (reading.problem && reading.problem->line <= number.line))
                continue;
            ReadProblem problem;
            problem.line = number.line;
            problem.reason = OutOfRangeText(number.name, number.value, number.range.minimum, number.range.maximum);
            reading.problem = problem;
        }
        return reading;
    }

private:
    // "body {background:BG;font-family:FF;margin-top:8%;font-size:FS"
    void ReadBody()
    {
        std::string_view text;
        if (!scanner.SkipPast(kBackgroundStart) || !scanner.TextUntil(kFontFamilyStart, text))
            return;
        TakeColourText(text, settings.backgroundColourText);
        const size_t familyStart = scanner.Position();
        const size_t familyEnd = sheet.rfind(kFontSizeStart);
        if (familyEnd == std::string_view::npos || familyEnd < familyStart)
            return;
        settings.fontFamily = TextFromCssLatin1(sheet.substr(familyStart, familyEnd - familyStart));
        scanner.MoveTo(familyEnd + std::strlen(kFontSizeStart));
        TakeNumber("font size", kFontSizeRange, settings.fontSize);
    }

    // The vertical layout widens #navi by the item width; the horizontal one first shows the
    // item width in the width of .menu, four items side by side.
    void ReadLayoutAndWidth()
    {
        if (!scanner.SkipPast(kNaviStart))
            return;
        if (scanner.SkipHere(kVerticalNaviWidth)) {
            settings.menuAlignment = MenuAlignment::Vertical;
            TakeDerivedWidth(1, kNaviColumnExtra);
            return;
        }
        settings.menuAlignment = MenuAlignment::Horizontal;
        if (scanner.SkipPast(kMenuRuleStart) && scanner.SkipPast(kWidthStart))
            TakeDerivedWidth(kHorizontalMenuItems, kHorizontalMenuExtra);
    }

    // ".menu a {text-align:A;…filter:Alpha(opacity=T);border:1px BC solid;color:FC;"
    void ReadLinkRule()
    {
        std::string_view text;
        if (scanner.SkipPast(kTextAlignStart) && scanner.TextUntil(kValueEnd, text))
            TakeTextAlign(text, settings.textAlign);
        if (scanner.SkipPast(kOpacityStart))
            TakeNumber("transparency", kTransparencyRange, settings.transparency);
        if (scanner.SkipPast(kBorderColourStart) && scanner.TextUntil(kBorderColourEnd, text))
            TakeColourText(text, settings.borderColourText);
        if (scanner.SkipPast(kFontColourStart) && scanner.TextUntil(kValueEnd, text))
            TakeColourText(text, settings.fontColourText);
    }

    void TakeNumber(const char* name, const SettingRange& range, int& setting)
    {
        const size_t line = scanner.Line();
        int value = 0;
        if (!scanner.Number(value))
            return;
        setting = value;
        numbers.push_back({name, range, value, line});
    }

    // The item width from a measure of width × factor + extra, when it divides evenly.
    void TakeDerivedWidth(int factor, int extra)
    {
        const size_t line = scanner.Line();
        int measure = 0;
        if (!scanner.Number(measure) || measure < extra || (measure - extra) % factor != 0)
            return;
        settings.itemWidth = (measure - extra) / factor;
        numbers.push_back({"item width", kItemWidthRange, settings.itemWidth, line});
    }

    std::string_view sheet;
    TextScanner scanner;
    StyleSettings settings;
    std::vector<NumberRead> numbers;
};

}  // namespace

StyleSheetReading ReadStyleSheet(std::string_view sheet)
{
    return StyleSheetReader(sheet).Read();
}
