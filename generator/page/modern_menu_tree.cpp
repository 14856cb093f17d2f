#include "generator/page/modern_menu_tree.h"
#include "menu/menu_depth.h"

#include <algorithm>

namespace {

// Calls `visit(index, depth, classic, written)` for each entry in list order: `classic` when the
// classic page writes the entry, `written` when the modern page does too.
template <typename Visit>
void WalkEntries(const std::vector<ItemLineView>& entries, Visit visit)
{
    int previousDepth = 0;
    int lastWrittenDepth = -1;
    for (size_t index = 0; index < entries.size(); ++index) {
        const int depth = entries[index].depth;
        const bool classic = EntryFollows(previousDepth, depth);
        const bool written = classic && depth <= lastWrittenDepth + 1;
        visit(index, depth, classic, written);
        if (written)
            lastWrittenDepth = depth;
        previousDepth = depth;
    }
}

}  // namespace

std::vector<ModernMenuItem> ModernMenuItems(const std::vector<ItemLineView>& entries)
{
    std::vector<ModernMenuItem> items;
    WalkEntries(entries, [&items](size_t index, int depth, bool, bool written) {
        if (!written)
            return;
        if (!items.empty() && depth == items.back().depth + 1)
            items.back().hasSubMenu = true;
        items.push_back({index, depth, false});
    });
    return items;
}

std::vector<bool> ModernWrittenEntries(const std::vector<ItemLineView>& entries)
{
    std::vector<bool> written(entries.size());
    WalkEntries(entries, [&written](size_t index, int, bool, bool isWritten) { written[index] = isWritten; });
    return written;
}

std::vector<MenuFinding> CheckModernMenu(const std::vector<ItemLineView>& entries)
{
    std::vector<MenuFinding> findings;
    WalkEntries(entries, [&findings](size_t index, int, bool classic, bool written) {
        if (classic && !written)
            findings.push_back({index, "left out of the modern page: it stands more than one level below the "
                                       "entry written before it"});
    });
    return findings;
}

int ModernMenuColumns(const std::vector<ModernMenuItem>& items, bool vertical)
{
    int deepest = 0;
    for (const ModernMenuItem& item : items)
        deepest = std::max(deepest, item.depth);
    if (vertical)
        return 1 + deepest;
    // A first level drops below its entry; each deeper one stands beside the one that holds it.
    const int chain = 1 + std::max(0, deepest - 1);
    const auto topLevel = std::count_if(items.begin(), items.end(),
                                        [](const ModernMenuItem& item) { return item.depth == 0; });
    return std::max({1, static_cast<int>(topLevel), chain});
}
