/*
 * Computes positions in one recursive walk, then reads them back to measure the tree and to find
 * the element under a point. Both readers rely on the x and y the layout wrote, so it must run
 * again after a size, fold or metric change. Folded sections below the root are not descended
 * into, which keeps the old numbers of hidden elements out of the results.
 */
#include "treemulti/tree_multi_layout.h"

#include <algorithm>

namespace {

// Returns the vertical space the element and its shown children take, spacing included.
int LayOutElement(TreeMultiElement& element, int top, int level, const TreeMultiMetrics& metrics)
{
    element.y = top;
    int bottom = top + element.height;
    const int base = metrics.buttonWidth + 2 * metrics.buttonGap;
    const int step = metrics.buttonGap + metrics.buttonWidth;
    int gapBelow = 0;

    if (TreeMultiSection* section = element.AsSection()) {
        // With the default metrics, titles start at 23, 40 and 57 for levels 0, 1 and 2.
        section->x = base + step * level;
        if (section->expanded) {
            // The returned height includes one spacing, which pays for the space added above the
            // child. With spacing 10, a title at 10 of height 20 puts a window of height 30 and
            // gap 5 at 40; that call returns 45, bottom becomes 75 and the next element starts at
            // 85.
            for (const auto& child : section->children)
                bottom += LayOutElement(*child, bottom + metrics.verticalSpacing, level + 1, metrics);
        }
    } else if (TreeMultiWindowSlot* slot = element.AsWindowSlot()) {
        // Either way the window starts offsetX right of its parent section's title.
        slot->x = level == 0 ? base + slot->offsetX : step * level + slot->offsetX + metrics.buttonGap;
        gapBelow = slot->gapBelow;
    }

    if (bottom <= 0)
        return 0;
    return (bottom - top) + metrics.verticalSpacing + gapBelow;
}

void ExtendExtent(const TreeMultiElement& element, int& right, int& bottom)
{
    right = std::max(right, element.x + element.width);
    // Needs no maximum: the walk follows display order, so the last element visited supplies the
    // bottom edge.
    bottom = element.y + element.height;
    // The kind queries are not const; nothing is changed here.
    const TreeMultiSection* section = const_cast<TreeMultiElement&>(element).AsSection();
    if (!section || !section->expanded)
        return;
    for (const auto& child : section->children)
        ExtendExtent(*child, right, bottom);
}

TreeMultiElement* HitTest(TreeMultiElement& element, const wxPoint& point, int& area)
{
    // The lower edge is exclusive, and the spacing between rows belongs to no element.
    if (point.y >= element.y && point.y < element.y + element.height) {
        if (point.x < element.x)
            area = TreeMultiHitButton;
        else
            area = element.AsSection() ? TreeMultiHitSection : TreeMultiHitWindow;
        return &element;
    }
    if (TreeMultiSection* section = element.AsSection()) {
        if (!section->expanded)
            return nullptr;
        for (const auto& child : section->children) {
            if (TreeMultiElement* found = HitTest(*child, point, area))
                return found;
        }
    }
    return nullptr;
}

}  // namespace

void LayOutTree(TreeMultiRoot& root, const TreeMultiMetrics& metrics)
{
    int y = metrics.verticalSpacing;
    for (const auto& element : root.children)
        y += LayOutElement(*element, y, 0, metrics);
}

wxSize MeasureTreeExtent(const TreeMultiRoot& root)
{
    int right = 0;
    int bottom = 0;
    ExtendExtent(root, right, bottom);
    return wxSize(right, bottom);
}

TreeMultiElement* FindTreeElementAt(const TreeMultiRoot& root, const wxPoint& point, int& area)
{
    for (const auto& element : root.children) {
        if (TreeMultiElement* found = HitTest(*element, point, area))
            return found;
    }
    area = TreeMultiHitNone;
    return nullptr;
}
