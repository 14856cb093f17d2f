// Dragging a row of the item list with the pointer: the entry and its sub-tree land before the
// row under the pointer, at that row's depth (below the last row: at the end, top level). While
// the pointer is held, GTK's own drop line marks the landing place. The pointer stays with the
// list through the press's own grab: a second grab of the toolkit's (CaptureMouse) would be
// broken by the tree view's at once.
#include "app/main_frame.h"
#include "menu/item_editing.h"

#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <cstdlib>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

#ifdef __WXGTK__
// Draws GTK's drop line before row `place` (after the last row when `place` is the row count),
// or none when `place` is wxNOT_FOUND.
void ShowDropPlace(wxListBox* list, int place)
{
    GtkTreeView* view = GTK_TREE_VIEW(list->m_treeview);
    const int count = static_cast<int>(list->GetCount());
    if (place == wxNOT_FOUND || count == 0) {
        gtk_tree_view_set_drag_dest_row(view, nullptr, GTK_TREE_VIEW_DROP_BEFORE);
        return;
    }
    const bool atEnd = place >= count;
    GtkTreePath* path = gtk_tree_path_new_from_indices(atEnd ? count - 1 : place, -1);
    gtk_tree_view_set_drag_dest_row(view, path, atEnd ? GTK_TREE_VIEW_DROP_AFTER : GTK_TREE_VIEW_DROP_BEFORE);
    gtk_tree_path_free(path);
}
#else
void ShowDropPlace(wxListBox*, int) {}
#endif

}  // namespace

int MainFrame::ItemListDropPlace(const wxPoint& position) const
{
    const int hit = itemList->HitTest(position);
    if (hit != wxNOT_FOUND)
        return hit;
    // Inside the list but below its rows: the end. Outside the list: no place at all.
    if (wxRect(itemList->GetClientSize()).Contains(position))
        return static_cast<int>(itemList->GetCount());
    return wxNOT_FOUND;
}

void MainFrame::OnItemListMouseDown(wxMouseEvent& event)
{
    dragFrom = itemList->HitTest(event.GetPosition());
    dragStart = event.GetPosition();
    // The list still selects the row pressed on.
    event.Skip();
}

void MainFrame::OnItemListMouseMove(wxMouseEvent& event)
{
    if (dragFrom == wxNOT_FOUND || !event.LeftIsDown()) {
        event.Skip();
        return;
    }
    if (!dragging) {
        const wxPoint moved = event.GetPosition() - dragStart;
        if (std::abs(moved.x) < wxSystemSettings::GetMetric(wxSYS_DRAG_X, itemList) &&
            std::abs(moved.y) < wxSystemSettings::GetMetric(wxSYS_DRAG_Y, itemList)) {
            event.Skip();
            return;
        }
        dragging = true;
    }
    ShowDropPlace(itemList, ItemListDropPlace(event.GetPosition()));
}

void MainFrame::OnItemListMouseUp(wxMouseEvent& event)
{
    const int from = dragFrom;
    dragFrom = wxNOT_FOUND;
    event.Skip();
    if (!dragging)
        return;
    dragging = false;
    ShowDropPlace(itemList, wxNOT_FOUND);
    const int place = ItemListDropPlace(event.GetPosition());
    if (place == wxNOT_FOUND)
        return;  // let go outside the list: no move
    const std::optional<ListEdit> edit = MoveEntryBefore(itemList->GetStrings(), from, place);
    if (!edit) {
        if (place != from)
            wxBell();
        return;
    }
    itemList->Set(edit->lines);
    itemList->SetSelection(edit->selection);
    RecordChange("Move");
}
