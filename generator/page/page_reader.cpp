#include "generator/page/page_reader.h"

#include "generator/base/latin1_text.h"
#include "generator/page/page_builder.h"
#include "generator/page/page_texts.h"
#include "menu/menu_depth.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The start of every opening piece that follows a title without going one level deeper, and
// of every closing: it stands on the title's line.
const char kItemEnd[] = "</li>";

bool StartsWithAt(std::string_view text, size_t position, std::string_view start)
{
    return text.compare(position, start.size(), start) == 0;
}

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

size_t CountOf(std::string_view text, std::string_view part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string LostEntriesReason(const std::string& what)
{
    return what + ": the page lost entries when it was written (a step more than one level deeper, or a depth above " +
           std::to_string(kDeepestDepth) + ")";
}

// Reads the page from front to back: the head, one entry after the other, the menu's end and
// what follows it.
class PageReader {
public:
    explicit PageReader(std::string_view page) : page(page) {}

    PageReading Read()
    {
        const std::string start = ClassicPageHead() + kMenuStart;
        if (!StartsWithAt(page, 0, start))
            return Failed(ProblemAt(page, CommonPrefixLength(page, start)));
        position = start.size();
        while (!ReadMenuEnd()) {
            const int depth = OpeningDepth();
            if (depth < 0)
                return Failed(UnfollowedProblem());
            if (std::optional<ReadProblem> problem = ReadEntry(depth))
                return Failed(*problem);
        }
        return Checked();
    }

private:
    // The depth of the entry whose opening piece, after the previous depth, stands at the
    // reading position; -1 when none does.
    int OpeningDepth() const
    {
        for (int depth = 0; depth <= kDeepestDepth; ++depth) {
            const char* opening = OpeningPiece(previousDepth, depth);
            if (opening && StartsWithAt(page, position, opening))
                return depth;
        }
        return -1;
    }

    // Whether the rest of the page is the menu's closing after the previous depth, then the
    // dummy text or not, then the page's end. Notes which one.
    bool ReadMenuEnd()
    {
        const std::string_view rest = page.substr(position);
        for (const bool dummyText : {true, false}) {
            if (IsEnd(rest, MenuClosing(previousDepth), dummyText)) {
                reading.dummyText = dummyText;
                return true;
            }
        }
        return false;
    }

    static std::string PageTail(bool dummyText)
    {
        return std::string(dummyText ? kDummyText : "") + kPageEnd;
    }

    // Whether the text is the closing (none for nullptr), the dummy text when it is on, and
    // the page's end.
    static bool IsEnd(std::string_view text, const char* closing, bool dummyText)
    {
        const std::string_view closingText = closing ? closing : "";
        const std::string_view dummy = dummyText ? kDummyText : "";
        const std::string_view end = kPageEnd;
        return text.size() == closingText.size() + dummy.size() + end.size() &&
               StartsWithAt(text, 0, closingText) && StartsWithAt(text, closingText.size(), dummy) &&
               StartsWithAt(text, closingText.size() + dummy.size(), end);
    }

    // One entry of this depth, its opening piece at the reading position. The line holds the
    // link, the title and the entry's end, and "</li>" when the next piece starts with it.
    std::optional<ReadProblem> ReadEntry(int depth)
    {
        const size_t entryNumber = reading.entries.size() + 1;
        const size_t start = position + std::strlen(OpeningPiece(previousDepth, depth));
        const size_t lineEnd = page.find('\n', start);
        if (lineEnd == std::string_view::npos)
            return ProblemAt(page, page.size());
        const std::string_view line = page.substr(start, lineEnd - start);
        const std::string entryEnd = EntryEnd(depth);

        size_t next = lineEnd;
        if (EndsWith(line, entryEnd + kItemEnd))
            next -= std::strlen(kItemEnd);
        else if (!EndsWith(line, entryEnd))
            return UnclosedMenuProblem(start, lineEnd, entryEnd, entryNumber);

        const std::string_view body = page.substr(start, next - entryEnd.size() - start);
        const size_t afterLinkCount = CountOf(body, kAfterLink);
        if (afterLinkCount == 0)
            return ProblemAt(page, start);
        if (afterLinkCount > 1) {
            ReadProblem problem;
            problem.line = LineAt(page, start);
            problem.entry = entryNumber;
            problem.reason = "entry " + std::to_string(entryNumber) +
                             " can be read in more than one way: its link or title holds " + kAfterLink +
                             ", so where the link ends cannot be told";
            return problem;
        }
        const size_t linkEnd = body.find(kAfterLink);
        ItemLine entry;
        entry.depth = depth;
        entry.link = TextFromHtmlLatin1(body.substr(0, linkEnd));
        entry.title = TextFromHtmlLatin1(body.substr(linkEnd + std::strlen(kAfterLink)));
        reading.entries.push_back(std::move(entry));
        previousDepth = depth;
        position = next;
        return std::nullopt;
    }

    // The problem of an entry's line that does not end as the entry does. A page whose last
    // entry was deeper than the deepest depth has no closing at all: the dummy text or the
    // page's end follows the last written title on its line.
    ReadProblem UnclosedMenuProblem(size_t lineStart, size_t lineEnd, const std::string& entryEnd,
                                    size_t entryNumber) const
    {
        for (const bool dummyText : {true, false}) {
            const std::string ending = entryEnd + PageTail(dummyText);
            const size_t endingStart = page.size() - std::min(page.size(), ending.size());
            if (EndsWith(page, ending) && endingStart >= lineStart && endingStart < lineEnd)
                return LostEndProblem(endingStart + entryEnd.size(), entryNumber);
        }
        return ProblemAt(page, lineStart);
    }

    ReadProblem LostEndProblem(size_t endPosition, size_t lastEntry) const
    {
        ReadProblem problem;
        problem.line = LineAt(page, endPosition);
        problem.reason = LostEntriesReason(
            lastEntry == 0 ? std::string("the menu's end does not follow from an empty menu")
                           : "the menu's end does not follow from entry " + std::to_string(lastEntry) +
                                 ", the last one on the page");
        return problem;
    }

    // Nothing that may follow the previous entry stands at the reading position. A piece that
    // follows another depth, or the closing after another depth, shows that entries were lost;
    // anything else is not understood from the first byte that no piece explains.
    ReadProblem UnfollowedProblem() const
    {
        const size_t entryNumber = reading.entries.size() + 1;
        for (int before = 0; before <= kDeepestDepth; ++before) {
            for (int depth = 0; depth <= kDeepestDepth; ++depth) {
                const char* opening = OpeningPiece(before, depth);
                if (opening && StartsWithAt(page, position, opening)) {
                    ReadProblem problem;
                    problem.line = LineAt(page, position + std::strlen(opening));
                    problem.entry = entryNumber;
                    problem.reason = LostEntriesReason("entry " + std::to_string(entryNumber) +
                                                       " does not follow from the entry before it");
                    return problem;
                }
            }
        }
        const std::string_view rest = page.substr(position);
        for (const bool dummyText : {true, false})
            for (int depth = 0; depth <= kDeepestDepth + 1; ++depth)
                if (IsEnd(rest, MenuClosing(depth), dummyText))
                    return LostEndProblem(position, entryNumber - 1);
        size_t understood = 0;
        for (int depth = 0; depth <= kDeepestDepth; ++depth)
            if (const char* opening = OpeningPiece(previousDepth, depth))
                understood = std::max(understood, CommonPrefixLength(rest, opening));
        for (const bool dummyText : {true, false})
            understood = std::max(understood, CommonPrefixLength(rest, MenuClosing(previousDepth) + PageTail(dummyText)));
        return ProblemAt(page, position + understood);
    }

    // The page that the entries read make must be the page read, byte for byte.
    PageReading Checked()
    {
        StyleSettings settings;
        settings.dummyText = reading.dummyText;
        if (std::optional<ReadProblem> problem =
                FirstDifference(page, BuildIndexPage(ViewEntries(reading.entries), settings)))
            return Failed(*problem);
        return std::move(reading);
    }

    PageReading Failed(ReadProblem problem)
    {
        PageReading failed;
        failed.problem = std::move(problem);
        return failed;
    }

    std::string_view page;
    size_t position = 0;
    int previousDepth = 0;
    PageReading reading;
};

}  // namespace

PageReading ReadIndexPage(std::string_view page)
{
    return PageReader(page).Read();
}
