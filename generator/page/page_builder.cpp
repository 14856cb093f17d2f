#include "generator/page/page_builder.h"

#include "generator/base/latin1_text.h"
#include "generator/page/page_texts.h"
#include "menu/item_line.h"
#include "menu/menu_depth.h"

#include <algorithm>
#include <cstring>

namespace {

// A generous guess of the page's length, so that the page grows in one allocation.
size_t EstimatedPageLength(const std::vector<ItemLineView>& entries)
{
    const size_t longestFragment =
        LongestOpeningPiece() + std::strlen(kAfterLink) + std::strlen(EntryEnd(0));
    size_t length = ClassicPageHead().size() + std::strlen(kMenuStart) +
                    std::strlen(MenuClosing(kDeepestDepth)) + std::strlen(kDummyText) +
                    std::strlen(kPageEnd);
    for (const ItemLineView& entry : entries)
        length += entry.title.units() + entry.link.units() + longestFragment;
    return length;
}

// Appends the page to `page`, handing it to flush(page) whenever it holds pieceSize bytes or
// more (flush empties it); the rest stays in `page`. False when flush failed.
template <typename Flush>
bool AppendIndexPage(const std::vector<ItemLineView>& entries, const StyleSettings& settings, std::string& page,
                     size_t pieceSize, Flush flush)
{
    page += ClassicPageHead();
    page += kMenuStart;

    int previousDepth = 0;
    for (const ItemLineView& entry : entries) {
        if (const char* opening = OpeningPiece(previousDepth, entry.depth)) {
            page += opening;
            AppendHtmlLatin1(page, entry.link);
            page += kAfterLink;
            AppendHtmlLatin1(page, entry.title);
            page += EntryEnd(entry.depth);
        }
        // Skipped entries still count as the previous depth of the next one.
        previousDepth = entry.depth;
        if (page.size() >= pieceSize && !flush(page))
            return false;
    }

    // previousDepth now holds the last line's depth, or 0 for an empty list.
    if (const char* closing = MenuClosing(previousDepth))
        page += closing;

    if (settings.dummyText)
        page += kDummyText;
    page += kPageEnd;
    return true;
}

}  // namespace

bool ProduceIndexPage(const std::vector<ItemLineView>& entries, const StyleSettings& settings, const ByteSink& sink,
                      size_t pieceSize)
{
    std::string piece;
    piece.reserve(std::min(EstimatedPageLength(entries), pieceSize + pieceSize / 8));
    const auto flush = [&sink](std::string& full) {
        const bool taken = sink(full);
        full.clear();
        return taken;
    };
    return AppendIndexPage(entries, settings, piece, pieceSize, flush) && sink(piece);
}

std::string BuildIndexPage(const std::vector<ItemLineView>& entries, const StyleSettings& settings)
{
    std::string page;
    page.reserve(EstimatedPageLength(entries));
    AppendIndexPage(entries, settings, page, std::string::npos, [](std::string&) { return true; });
    return page;
}
