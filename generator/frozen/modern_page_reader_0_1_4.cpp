#include "generator/frozen/modern_page_reader_0_1_4.h"

#include "generator/page/html_text.h"
#include "generator/frozen/modern_page_builder_0_1_4.h"
#include "generator/base/text_scanner.h"
#include "menu/menu_depth.h"

#include <cstring>
#include <string>

namespace form_0_1_4 {

namespace {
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
            reading.dummyText = StartsWith(rest.substr(std::strlen(kModernContentStart)), kModernDummyTextStart);
        ModernPageReading checked = Checked();
        if (checked.problem)
            return checked;
        if (!IsLanguageTag(checked.settings.language))
            return Failed(ProblemOnLine(page, languageAt, "the language \"" + checked.settings.language +
                                                              "\" is not a language tag"));
        if (!kCloseDelayRange.Contains(checked.settings.closeDelay))
            return Failed(ProblemOnLine(page, delayAt, OutOfRangeText("close delay", checked.settings.closeDelay,
                                                                      kCloseDelayRange.minimum,
                                                                      kCloseDelayRange.maximum)));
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

}  // namespace

bool IsModernPage(std::string_view page)
{
    return StartsWith(page, kModernPageStart);
}

ModernPageReading ReadModernPage(std::string_view page)
{
    return ModernPageReader(page).Read();
}

}  // namespace form_0_1_4
