#include "generator/modern_site_reader.h"
#include "generator/text_scanner.h"

#include "generator/html_text.h"
#include "generator/modern_page_builder.h"
#include "generator/modern_script_texts.h"
#include "generator/modern_site_files.h"
#include "generator/modern_style_sheet_builder.h"
#include "style/font_family.h"
#include "menu/menu_depth.h"

#include <cstring>
#include <functional>
#include <iterator>
#include <string>

namespace {

constexpr size_t kMostDigits = 9;  // any more could overflow an int

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.compare(0, start.size(), start) == 0;
}

// Decimal digits, with at most `fractionDigits` after a point; false for anything else.
// `scaled` is the value times `scale` when that is a whole number.
bool ScaledDecimal(std::string_view text, long long scale, int& scaled)
{
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || whole.size() > kMostDigits || fraction.size() > 6 ||
        (point != std::string_view::npos && fraction.empty()))
        return false;
    long long value = 0;
    long long power = 1;
    for (const char digit : whole) {
        if (digit < '0' || digit > '9')
            return false;
        value = value * 10 + (digit - '0');
    }
    for (const char digit : fraction) {
        if (digit < '0' || digit > '9')
            return false;
        value = value * 10 + (digit - '0');
        power *= 10;
    }
    if ((value * scale) % power != 0)
        return false;
    scaled = static_cast<int>(value * scale / power);
    return true;
}

// Takes a colour written as "#RRGGBB", or nothing chosen when it is the style's keyword.
void TakeColourText(std::string_view text, std::string_view keyword, wxString& colourText)
{
    if (text == keyword) {
        colourText.clear();
        return;
    }
    const wxString candidate = wxString::FromUTF8(text.data(), text.size());
    RgbColour colour;
    if (ParseColourText(candidate, colour))
        colourText = ColourText(colour);
}

// "rgba(R,G,B,A)": the colour and the transparency that A is.
void TakeRgba(std::string_view text, RgbColour& colour, int& transparency)
{
    if (!StartsWith(text, "rgba(") || text.empty() || text.back() != ')')
        return;
    text = text.substr(5, text.size() - 6);
    int values[4] = {0, 0, 0, 0};
    for (int part = 0; part < 4; ++part) {
        const size_t comma = text.find(',');
        const std::string_view number = part < 3 ? text.substr(0, comma) : text;
        if ((part < 3 && comma == std::string_view::npos) || !ScaledDecimal(number, part < 3 ? 1 : 100, values[part]))
            return;
        if (part < 3)
            text.remove_prefix(comma + 1);
    }
    if (values[0] > 255 || values[1] > 255 || values[2] > 255)
        return;
    colour = RgbColour{static_cast<unsigned char>(values[0]), static_cast<unsigned char>(values[1]),
                       static_cast<unsigned char>(values[2])};
    transparency = values[3];
}

void TakeRem(std::string_view text, int& pixels)
{
    const std::string_view unit = "rem";
    if (text.size() > unit.size() && text.compare(text.size() - unit.size(), unit.size(), unit) == 0)
        ScaledDecimal(text.substr(0, text.size() - unit.size()), 16, pixels);
}

ReadProblem ProblemOnLine(std::string_view text, size_t position, const std::string& reason)
{
    ReadProblem problem;
    problem.line = LineAt(text, position);
    problem.reason = reason;
    return problem;
}

std::string OutOfRange(const char* name, int value, const SettingRange& range)
{
    return std::string(name) + " " + std::to_string(value) + " is out of range " + std::to_string(range.minimum) +
           " to " + std::to_string(range.maximum);
}

// Reads index.html from front to back; what cannot be taken keeps its start value and shows
// as a difference when the page is built again.
class ModernPageReader {
public:
    explicit ModernPageReader(std::string_view page) : page(page), scanner(page) {}

    ModernPageReading Read()
    {
        if (!StartsWith(page, kModernPageStart))
            return Failed(ProblemAt(page, CommonPrefixLength(page, kModernPageStart)));
        scanner.MoveTo(std::strlen(kModernPageStart));
        const size_t languageAt = scanner.Position();
        std::string_view language;
        std::string_view direction;
        if (!scanner.TextUntil("\"", language) || !scanner.SkipHere(std::string_view(kModernDirection).substr(1)) ||
            !scanner.TextUntil("\"", direction))
            return Failed(ProblemAt(page, scanner.Position()));
        reading.settings.language = std::string(language);
        if (direction == DirectionValue(TextDirection::RightToLeft))
            reading.settings.direction = TextDirection::RightToLeft;
        if (!scanner.SkipPast(kModernCloseDelay))
            return Checked();
        const size_t delayAt = scanner.Position();
        std::string_view delay;
        int closeDelay = 0;
        if (scanner.TextUntil("\"", delay) && ScaledDecimal(delay, 1, closeDelay) && delay.find('.') == std::string_view::npos)
            reading.settings.closeDelay = closeDelay;
        if (!scanner.SkipPast(kModernMenuStart))
            return Checked();
        if (std::optional<ReadProblem> problem = ReadEntries())
            return Failed(*problem);
        const std::string_view rest = scanner.Rest();
        if (StartsWith(rest, kModernContentStart))
            reading.dummyText = StartsWith(rest.substr(std::strlen(kModernContentStart)), kModernFillerStart);
        ModernPageReading checked = Checked();
        if (checked.problem)
            return checked;
        if (!IsLanguageTag(checked.settings.language))
            return Failed(ProblemOnLine(page, languageAt, "the language \"" + checked.settings.language +
                                                              "\" is not a language tag"));
        if (!kCloseDelayRange.Contains(checked.settings.closeDelay))
            return Failed(ProblemOnLine(page, delayAt, OutOfRange("close delay", checked.settings.closeDelay,
                                                                  kCloseDelayRange)));
        return checked;
    }

private:
    // One entry to a line, its depth told by its indentation, up to the line that closes the menu.
    std::optional<ReadProblem> ReadEntries()
    {
        while (!scanner.AtEnd()) {
            const size_t lineStart = scanner.Position();
            std::string_view line;
            if (!scanner.LineHere(line))
                return ProblemAt(page, page.size());
            if (line == kModernMenuEnd)
                return std::nullopt;
            size_t depth = 0;
            while (depth < line.size() && line[depth] == '\t')
                ++depth;
            const std::string_view rest = line.substr(depth);
            if (rest == kModernSubMenuEnd)
                continue;
            if (!StartsWith(rest, kModernEntryStart) || depth > static_cast<size_t>(kDeepestDepth))
                return ProblemAt(page, lineStart);
            if (std::optional<ReadProblem> problem = ReadEntry(rest, static_cast<int>(depth), lineStart))
                return problem;
        }
        return ProblemAt(page, page.size());
    }

    // `<li><a [id="eN" ]href="LINK"[ aria-current="page"]>TITLE</a>…`: the link ends at the first
    // quote and the title at the first "</a>", as both are escaped.
    std::optional<ReadProblem> ReadEntry(std::string_view rest, int depth, size_t lineStart)
    {
        const size_t linkStart = rest.find(kModernLinkStart);
        if (linkStart == std::string_view::npos)
            return ProblemAt(page, lineStart);
        const size_t linkBegin = linkStart + std::strlen(kModernLinkStart);
        const size_t linkEnd = rest.find('"', linkBegin);
        const size_t titleBegin = rest.find("\">", linkBegin);
        const size_t titleEnd = rest.find(kModernLinkEnd, linkBegin);
        if (linkEnd == std::string_view::npos || titleBegin == std::string_view::npos ||
            titleEnd == std::string_view::npos || titleEnd < titleBegin)
            return ProblemAt(page, lineStart);
        ItemLine entry;
        entry.depth = depth;
        if (!TextFromEscapedHtml(rest.substr(linkBegin, linkEnd - linkBegin), entry.link) ||
            !TextFromEscapedHtml(rest.substr(titleBegin + 2, titleEnd - titleBegin - 2), entry.title)) {
            const size_t number = reading.entries.size() + 1;
            ReadProblem problem = ProblemOnLine(page, lineStart, "entry " + std::to_string(number) + " is not valid UTF-8");
            problem.entry = number;
            return problem;
        }
        reading.entries.push_back(std::move(entry));
        return std::nullopt;
    }

    // The page that the values read make must be the page read, byte for byte.
    ModernPageReading Checked()
    {
        reading.settings.dummyText = reading.dummyText;
        reading.settings.pageStyle = PageStyle::Modern;
        if (std::optional<ReadProblem> problem =
                FirstDifference(page, BuildModernPage(ViewEntries(reading.entries), reading.settings)))
            return Failed(*problem);
        ModernPageReading done;
        done.entries = std::move(reading.entries);
        done.settings = reading.settings;
        return done;
    }

    ModernPageReading Failed(ReadProblem problem)
    {
        ModernPageReading failed;
        failed.problem = std::move(problem);
        return failed;
    }

    struct Values {
        std::vector<ItemLine> entries;
        StyleSettings settings;
        bool dummyText = false;
    };

    std::string_view page;
    TextScanner scanner;
    Values reading;
};

// The custom properties of the sheet's first rule, in their order.
enum class Setting { Menu, Hover, Page, PageText, Text, Border, Width, Target, Size, Align, Justify, Font };
const char* const kSettingNames[] = {"menu",  "hover", "page",   "page-text", "text",    "border",
                                     "width", "target", "size", "align",     "justify", "font"};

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
        reading.problem = FirstDifference(sheet, BuildModernStyleSheet(ViewEntries(entries), settings));
        if (reading.problem)
            return reading;
        for (const NumberRead& number : numbers) {
            if (number.valid(number.value))
                continue;
            reading.problem = ProblemOnLine(sheet, 0, number.name + " " + std::to_string(number.value) + " is " +
                                                          number.allowed);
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
            const std::string start = std::string("--") + kSettingNames[index] + ":";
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
            TakeRgba(value, settings.hoverColour, settings.transparency);
            break;
        case Setting::Page:
            TakeColourText(value, kPageColourKeyword, settings.backgroundColourText);
            break;
        case Setting::Text:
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

bool IsModernPage(std::string_view page)
{
    return StartsWith(page, kModernPageStart);
}

ModernPageReading ReadModernPage(std::string_view page)
{
    return ModernPageReader(page).Read();
}

StyleSheetReading ReadModernStyleSheet(std::string_view sheet, const std::vector<ItemLine>& entries)
{
    return ModernStyleSheetReader(sheet, entries).Read();
}

SiteReading ReadModernSite(std::string_view page, const NamedSiteFileLoader& load)
{
    // Each failure starts from a fresh reading that holds just the problem, stamped with the
    // file's name, so settings read before the failure are not returned.
    const auto failed = [](ModernSiteFile file, ReadProblem problem) {
        problem.file = ModernSiteFileName(file);
        SiteReading reading;
        reading.problem = std::move(problem);
        return reading;
    };
    const auto cannotRead = [](const std::string& why) {
        ReadProblem problem;
        problem.reason = "cannot be read (" + why + ")";
        return problem;
    };

    ModernPageReading pageReading = ReadModernPage(page);
    if (pageReading.problem)
        return failed(ModernSiteFile::IndexPage, *pageReading.problem);

    FileBytes file = load(ModernSiteFileName(ModernSiteFile::StyleSheet));
    if (file.problem)
        return failed(ModernSiteFile::StyleSheet, cannotRead(*file.problem));
    std::string bytes = std::move(file.bytes);
    const StyleSheetReading sheet = ReadModernStyleSheet(bytes, pageReading.entries);
    if (sheet.problem)
        return failed(ModernSiteFile::StyleSheet, *sheet.problem);
    // A family that a run refuses to write cannot be written again.
    if (const std::optional<std::string> refused = FontFamilyProblem(sheet.settings.fontFamily)) {
        // The offset of "--font:" in the style sheet's bytes is what ties the problem to a line.
        ReadProblem problem = ProblemOnLine(bytes, bytes.find("--font:"), "its font family cannot be written again: " +
                                                                              *refused + "; " + kFontFamilyRule);
        return failed(ModernSiteFile::StyleSheet, problem);
    }

    file = load(ModernSiteFileName(ModernSiteFile::Script));
    if (file.problem)
        return failed(ModernSiteFile::Script, cannotRead(*file.problem));
    bytes = std::move(file.bytes);
    if (std::optional<ReadProblem> problem = FirstDifference(bytes, ModernScriptText()))
        return failed(ModernSiteFile::Script, *problem);

    SiteReading site;
    // The style sheet's settings are the base and must be copied first; the four assignments after
    // it replace fields that are taken from the page instead.
    site.settings = sheet.settings;
    site.settings.dummyText = pageReading.settings.dummyText;
    site.settings.language = pageReading.settings.language;
    site.settings.direction = pageReading.settings.direction;
    site.settings.closeDelay = pageReading.settings.closeDelay;
    // Moving the entries has to wait until here, since reading the style sheet still used them.
    site.entries = std::move(pageReading.entries);
    return site;
}
