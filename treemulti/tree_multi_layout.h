#pragma once
// Where a wxTreeMultiCtrl puts its elements: plain functions over the element tree, with no
// window involved, so the numbers can be checked without a display. The control places its
// windows at the positions these give, whatever size its frame has at that moment.

#include "treemulti/tree_multi_element.h"

#include <wx/gdicmn.h>

// The measures the layout uses; the defaults are the control's start values.
struct TreeMultiMetrics {
    int buttonWidth = 11;
    int buttonHeight = 11;
    int buttonGap = 6;        // between the button column and the title, and left of the button
    int verticalSpacing = 10; // above every shown element and below the last
};

// Where in a row a point lies (see FindTreeElementAt).
enum TreeMultiHitArea {
    TreeMultiHitNone = 0,     // in no element's row
    TreeMultiHitButton = 1,   // in a row, left of the element's x
    TreeMultiHitWindow = 2,   // in a window slot's row, at or right of its x
    TreeMultiHitSection = 3   // in a section's title row, at or right of the title
};

// Gives every shown element its logical x and y, top to bottom: each shown element stands the
// vertical spacing below the one before (plus a window's own gap below it); a section's title
// starts one button column and two gaps in, one step further per level; a window starts its
// offset right of its parent section's title. Hidden elements keep their old numbers.
void LayOutTree(TreeMultiRoot& root, const TreeMultiMetrics& metrics);

// The greatest right edge of the shown elements and the bottom edge of the last one shown.
wxSize MeasureTreeExtent(const TreeMultiRoot& root);

// The shown element whose row holds the logical point, and where in the row it lies; null and
// TreeMultiHitNone when no row holds it.
TreeMultiElement* FindTreeElementAt(const TreeMultiRoot& root, const wxPoint& point, int& area);
