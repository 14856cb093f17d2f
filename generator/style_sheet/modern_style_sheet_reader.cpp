#include "generator/style_sheet/modern_style_sheet_reader.h"

#include "generator/style_sheet/modern_style_sheet_builder.h"
#include "generator/base/text_scanner.h"
#include "style/colour_scheme.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace {

// Takes a colour written as "#RRGGBB", or nothing chosen when it is the style's keyword.
void TakeColourText(std::string_view text, std::string_view keyword, wxString& colourText)
{
    // An empty text stands for a colour never chosen, and the builder turns it back into the
    // keyword.
    if (text == keyword) {
        colourText.clear();
        return;
    }
    const wxString candidate = wxString::FromUTF8(text.data(), text.size());
    RgbColour colour;
    // Stored in the form that ColourText writes, so another spelling of the same colour makes the
    // rebuilt sheet differ.
    if (ParseColourText(candidate, colour))
        colourText = ColourText(colour);
}

// "rgba(R,G,B,A)": the colour and the transparency that A is; false, with both as they were,
// for any other text.
bool TakeRgba(std::string_view text, RgbColour& colour, int& transparency)
{
    if (!StartsWith(text, "rgba(") || text.empty() || text.back() != ')')
        return false;
    text = text.substr(5, text.size() - 6);
    int values[4] = {0, 0, 0, 0};
    for (int part = 0; part < 4; ++part) {
        const size_t comma = text.find(',');
        const std::string_view number = part < 3 ? text.substr(0, comma) : text;
        if ((part < 3 && comma == std::string_view::npos) || !ScaledDecimal(number, part < 3 ? 1 : 100, values[part]))
            return false;
        if (part < 3)
            text.remove_prefix(comma + 1);
    }
    if (values[0] > 255 || values[1] > 255 || values[2] > 255)
        return false;
    colour = RgbColour{static_cast<unsigned char>(values[0]), static_cast<unsigned char>(values[1]),
                       static_cast<unsigned char>(values[2])};
    transparency = values[3];
    return true;
}

// Undoes RemText: "7.5rem" gives 7.5 × 16 = 120. A text without the unit, or with nothing before
// it, leaves the pixels unchanged.
void TakeRem(std::string_view text, int& pixels)
{
    const std::string_view unit = "rem";
    if (text.size() > unit.size() && text.compare(text.size() - unit.size(), unit.size(), unit) == 0)
        ScaledDecimal(text.substr(0, text.size() - unit.size()), 16, pixels);
}

// The custom properties of the sheet's first rule, in their order.
enum class Setting { Menu, Hover, Page, PageText, Text, Border, Width, Target, Size, Align, Justify, Font };
const char* const kSettingNames[] = {"menu",  "hover", "page",   "page-text", "text",    "border",
                                     "width", "target", "size", "align",     "justify", "font"};
// The colour properties that the dark scheme's rule holds again, in their order.
const Setting kDarkSchemeSettings[] = {Setting::Menu, Setting::Hover, Setting::Page,
                                       Setting::PageText, Setting::Text, Setting::Border};

class ModernStyleSheetReader {
public:
    ModernStyleSheetReader(std::string_view sheet, const std::vector<ItemLine>& entries)
        : sheet(sheet), entries(entries)
    {
        settings.pageStyle = PageStyle::Modern;
    }

    StyleSheetReading Read()
    {
        ReadSettings();
        // After the settings: the font family may hold anything, the layout's comment too.
        if (sheet.find(kModernVerticalLayout, rulesStart) != std::string_view::npos)
            settings.menuAlignment = MenuAlignment::Vertical;
        StyleSheetReading reading;
        reading.settings = settings;
        // The entries take part because the width at which the menu collapses depends on their
        // columns: the same settings with other entries can build a different sheet.
        reading.problem = FirstDifference(sheet, BuildModernStyleSheet(ViewEntries(entries), settings));
        if (reading.problem)
            return reading;
        // The numbers were noted from top to bottom, so stopping at the first bad one reports the
        // one nearest the start of the sheet.
        for (const NumberRead& number : numbers) {
            if (number.valid(number.value))
                continue;
            reading.problem = ProblemOnLine(sheet, 0, number.name + " " + std::to_string(number.value) + " is " +
                                                          number.allowed);
            // The problem was made for position 0, so its line is replaced by the one noted when
            // the number was read.
            reading.problem->line = number.line;
            break;
        }
        return reading;
    }

private:
    void ReadSettings()
    {
        if (!StartsWith(sheet, kModernSettingsStart))
            return;
        size_t position = std::strlen(kModernSettingsStart);
        for (size_t index = 0; index < std::size(kSettingNames); ++index) {
            const std::string start = std::string(kModernPropertyPrefix) + kSettingNames[index] + ":";
            if (sheet.compare(position, start.size(), start) != 0)
                return;
            position += start.size();
            const Setting setting = static_cast<Setting>(index);
            // The font family may hold anything: it runs to the end of the rule.
            const size_t end = setting == Setting::Font ? sheet.rfind(kModernSettingsEnd) : sheet.find(";\n", position);
            if (end == std::string_view::npos || end < position)
                return;
            Take(setting, sheet.substr(position, end - position), position);
            position = end + 2;
        }
        rulesStart = position;
        ReadDarkScheme(rulesStart - 2 + std::strlen(kModernSettingsEnd));
    }

    // The dark scheme's colours, from the rule right after the first one, if there is one.
    void ReadDarkScheme(size_t position)
    {
        if (sheet.compare(position, std::strlen(kModernDarkSchemeStart), kModernDarkSchemeStart) != 0)
            return;
        position += std::strlen(kModernDarkSchemeStart);
        const size_t blockEnd = sheet.find(kModernDarkSchemeEnd, position);
        if (blockEnd == std::string_view::npos)
            return;
        for (const Setting setting : kDarkSchemeSettings) {
            const std::string start =
                std::string(kModernPropertyPrefix) + kSettingNames[static_cast<size_t>(setting)] + ":";
            if (sheet.compare(position, start.size(), start) != 0)
                return;
            position += start.size();
            const size_t end = std::min(sheet.find(";\n", position), blockEnd);
            TakeDark(setting, sheet.substr(position, end - position));
            position = end + 2;
        }
        ForgetDarkColoursLikeLight(settings);
    }

    void TakeDark(Setting setting, std::string_view value)
    {
        RgbColour colour;
        int transparency = 0;  // the light colours' own is the one that counts
        switch (setting) {
        case Setting::Menu:
        case Setting::Hover:
            if (!TakeRgba(value, colour, transparency))
                break;
            (setting == Setting::Menu ? settings.darkMenuColourText : settings.darkHoverColourText) =
                ColourText(colour);
            break;
        case Setting::Page:
            TakeColourText(value, kPageColourKeyword, settings.darkBackgroundColourText);
            break;
        case Setting::Text:
            TakeColourText(value, value == "white" ? "white" : "black", settings.darkFontColourText);
            break;
        case Setting::Border:
            TakeColourText(value, kBorderColourKeyword, settings.darkBorderColourText);
            break;
        default:
            break;  // the page's text follows from its background
        }
    }

    void Take(Setting setting, std::string_view value, size_t position)
    {
        const size_t line = LineAt(sheet, position);
        switch (setting) {
        case Setting::Menu:
            TakeRgba(value, settings.menuColour, settings.transparency);
            Note("transparency", settings.transparency, line, InRange(kTransparencyRange));
            break;
        case Setting::Hover:
            // Overwrites the transparency taken from the menu colour. If the alphas are 0.9 and
            // 0.8, the rebuilt sheet has 0.8 in both places and differs from the one read, so a
            // sheet that passes has a single transparency and noting it once is enough.
            TakeRgba(value, settings.hoverColour, settings.transparency);
            break;
        case Setting::Page:
            TakeColourText(value, kPageColourKeyword, settings.backgroundColourText);
            break;
        case Setting::Text:
            // Either keyword means that no font colour was chosen. Which one belongs there follows
            // from the painted colours, so the wrong one is caught when the sheet is built again.
            TakeColourText(value, value == "white" ? "white" : "black", settings.fontColourText);
            break;
        case Setting::Border:
            TakeColourText(value, kBorderColourKeyword, settings.borderColourText);
            break;
        case Setting::Width:
            TakeRem(value, settings.itemWidth);
            Note("item width", settings.itemWidth, line, InRange(kItemWidthRange));
            break;
        case Setting::Target:
            TakeRem(value, settings.targetSize);
            Note("target size", settings.targetSize, line,
                 {IsTargetSize, "neither " + std::to_string(kSmallTargetSize) + " nor " +
                                    std::to_string(kLargeTargetSize)});
            break;
        case Setting::Size:
            TakeRem(value, settings.fontSize);
            Note("font size", settings.fontSize, line, InRange(kFontSizeRange));
            break;
        case Setting::Align:
            // A value that matches no alignment keeps the default, and the comparison then finds
            // the difference.
            for (const TextAlign align : kTextAligns)
                if (value == LogicalTextAlign(align))
                    settings.textAlign = align;
            break;
        case Setting::Font:
            settings.fontFamily = wxString::FromUTF8(value.data(), value.size());
            break;
        case Setting::PageText:
        case Setting::Justify:
            break;  // follow from the others
        }
    }

    // What a number may be, and how a problem says what it may be.
    struct Allowed {
        std::function<bool(int)> valid;
        std::string words;
    };

    static Allowed InRange(const SettingRange& range)
    {
        // Captures the range by value, so the check does not depend on the reference passed in
        // when it runs later.
        return {[range](int value) { return range.Contains(value); },
                "out of range " + std::to_string(range.minimum) + " to " + std::to_string(range.maximum)};
    }

    // A number read, checked once the whole sheet is known to be Orrelis's; a problem with it
    // is told at its line.
    void Note(const char* name, int value, size_t line, Allowed allowed)
    {
        numbers.push_back({name, value, line, std::move(allowed.valid), std::move(allowed.words)});
    }

    struct NumberRead {
        std::string name;
        int value;
        size_t line;
        std::function<bool(int)> valid;
        std::string allowed;
    };

    std::string_view sheet;
    const std::vector<ItemLine>& entries;
    StyleSettings settings;
    std::vector<NumberRead> numbers;
    size_t rulesStart = 0;  // where the rules after the settings begin, once they are read
};

}  // namespace

StyleSheetReading ReadModernStyleSheet(std::string_view sheet, const std::vector<ItemLine>& entries)
{
    return ModernStyleSheetReader(sheet, entries).Read();
}
