#include "generator/page/modern_page_reader.h"

#include "generator/page/html_text.h"
#include "generator/page/modern_menu_tree.h"
#include "generator/page/modern_page_builder.h"
#include "generator/base/text_scanner.h"
#include "menu/menu_depth.h"
#include "style/page_words.h"

#include <cstring>
#include <string>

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
        // The words as written; those that are the language's own are taken as not given.
        const PageWords builtIn = BuiltInWords(reading.settings.language);
        if (!ReadWord("<title>", "</title>", builtIn.pageTitle, reading.settings.pageTitle) ||
            !ReadWord("<meta name=\"description\" content=\"", "\"", builtIn.pageDescription,
                      reading.settings.pageDescription))
            return Checked();
        // A vertical menu's page places the menu's column beside the content from the width where
        // the menu fits, which tells the item width once the entries are known.
        if (scanner.SkipPast("<style>\n") && scanner.SkipHere(kModernPageRules) && scanner.SkipHere("@media (min-width:")) {
            std::string_view width;
            if (scanner.TextUntil("em)", width) && ScaledDecimal(width, 16, verticalFrom))
                reading.settings.menuAlignment = MenuAlignment::Vertical;
        }
        if (!scanner.SkipPast(kModernNavStart) || !scanner.SkipPast(kModernNavLabel))
            return Checked();
        size_t delayAt = 0;
        if (!ReadNavigation(builtIn, delayAt))
            return Checked();
        if (std::optional<ReadProblem> problem = ReadEntries())
            return Failed(*problem);
        const std::string_view afterMenu = scanner.Rest();
        const size_t contentAt = afterMenu.find(kModernContentStart);
        if (contentAt != std::string_view::npos) {
            const std::string_view rest = afterMenu.substr(contentAt + std::strlen(kModernContentStart));
            const size_t headingEnd = rest.find("</h1>\n");
            if (headingEnd != std::string_view::npos)
                reading.dummyText = StartsWith(rest.substr(headingEnd + 6), kModernDummyTextStart);
        }
        if (reading.settings.menuAlignment == MenuAlignment::Vertical) {
            const int columns = ModernMenuColumns(ModernMenuItems(ViewEntries(reading.entries)), true);
            reading.settings.itemWidth = (verticalFrom - kModernPagePadding) / columns;
        }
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

    // The navigation element alone, as it stands in a page of the user's own site, up to the end
    // of its menu's list: its language and direction are its own. Unlike a whole page, it is
    // not built again here: the caller knows the rest of what it is built from.
    ModernPageReading ReadBlock()
    {
        std::string_view language;
        std::string_view direction;
        if (!scanner.SkipHere(kModernNavStart) || !scanner.TextUntil("\"", language) ||
            !scanner.SkipHere(std::string_view(kModernDirection).substr(1)) || !scanner.TextUntil("\"", direction) ||
            !scanner.SkipHere(std::string_view(kModernNavLabel).substr(1)))
            return Failed(ProblemAt(page, scanner.Position()));
        reading.settings.language = std::string(language);
        if (direction == DirectionValue(TextDirection::RightToLeft))
            reading.settings.direction = TextDirection::RightToLeft;
        size_t delayAt = 0;
        if (!ReadNavigation(BuiltInWords(reading.settings.language), delayAt))
            return Failed(ProblemAt(page, scanner.Position()));
        if (std::optional<ReadProblem> problem = ReadEntries())
            return Failed(*problem);
        ModernPageReading done;
        done.entries = std::move(reading.entries);
        done.settings = reading.settings;
        done.settings.pageStyle = PageStyle::Modern;
        return done;
    }

private:
    // The navigation element's words and close delay, from its landmark name up to the start of
    // its menu's list; false where the element is not as the builder writes it.
    bool ReadNavigation(const PageWords& builtIn, size_t& delayAt)
    {
        if (!ReadWord("", "\"", builtIn.navLabel, reading.settings.navLabel) ||
            !scanner.SkipHere(std::string_view(kModernCloseDelay).substr(1)))
            return false;
        delayAt = scanner.Position();
        std::string_view delay;
        int closeDelay = 0;
        if (scanner.TextUntil("\"", delay) && ScaledDecimal(delay, 1, closeDelay) && delay.find('.') == std::string_view::npos)
            reading.settings.closeDelay = closeDelay;
        return scanner.SkipHere(std::string_view(kModernToggleName).substr(1)) &&
               ReadWord("", "\"", builtIn.toggleName, reading.settings.toggleName) &&
               scanner.SkipPast(kModernSkipLink) && scanner.SkipPast("\">") &&
               ReadWord("", "</a>", builtIn.skipLink, reading.settings.skipLinkText) &&
               scanner.SkipPast(kModernMenuButton) &&
               ReadWord("", "</button>", builtIn.menuButton, reading.settings.menuButtonText) &&
               scanner.SkipPast(kModernMenuStart);
    }

    // The escaped text between `start` (when there is one) and `end` into `word`, left empty
    // when it is the built-in word; false when the page does not hold it there.
    bool ReadWord(std::string_view start, std::string_view end, const std::string& builtIn, std::string& word)
    {
        std::string_view text;
        if ((!start.empty() && !scanner.SkipPast(start)) || !scanner.TextUntil(end, text))
            return false;
        wxString decoded;
        if (!TextFromEscapedHtml(text, decoded))
            return true;  // not UTF-8: shows as a difference when the page is built again
        const std::string utf8 = decoded.utf8_string();
        word = utf8 == builtIn ? std::string() : utf8;
        return true;
    }

    // One entry to a line, its depth told by its indentation, up to the line that closes the menu.
    std::optional<ReadProblem> ReadEntries()
    {
        while (!scanner.AtEnd()) {
            const size_t lineStart = scanner.Position();
            std::string_view line;
            if (!scanner.LineHere(line))
                return ProblemAt(page, page.size());
            // Compared with its indentation still on, before the tabs are counted.
            if (line == kModernMenuEnd)
                return std::nullopt;
            // The number of leading tabs is the depth: two tabs in front of the entry start give
            // depth 2.
            size_t depth = 0;
            while (depth < line.size() && line[depth] == '\t')
                ++depth;
            const std::string_view rest = line.substr(depth);
            // A sub-menu's closing line holds no value, so it is passed over at whatever
            // indentation; a misplaced one is left to the comparison.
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
        // The settings must be complete before the page is built from them, or a page with filler
        // text would differ from its own rebuild.
        reading.settings.dummyText = reading.dummyText;
        reading.settings.pageStyle = PageStyle::Modern;
        if (std::optional<ReadProblem> problem =
                FirstDifference(page, BuildModernPage(ViewEntries(reading.entries), reading.settings)))
            return Failed(*problem);
        ModernPageReading done;
        // Moved only after the comparison, which still needed the entries; a reader therefore
        // serves for one Read.
        done.entries = std::move(reading.entries);
        done.settings = reading.settings;
        return done;
    }

    // Hands back the problem alone, dropping the values gathered so far.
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
    int verticalFrom = 0;  // px, from the page's own rules for a vertical menu
};

}  // namespace

// Looks at the start only, so a page accepted here can still be refused by ReadModernPage.
bool IsModernPage(std::string_view page)
{
    return StartsWith(page, kModernPageStart);
}

ModernPageReading ReadModernPage(std::string_view page)
{
    return ModernPageReader(page).Read();
}

ModernPageReading ReadModernMenuBlock(std::string_view navigation)
{
    return ModernPageReader(navigation).ReadBlock();
}
