// The buttons beside the item list and the Edit menu's entry moves: add, nest, edit, move and
// delete menu entries. Each change is one undoable step.
#include "app/command_ids.h"
#include "app/item_text_dialog.h"
#include "app/main_frame.h"
#include "menu/item_editing.h"
#include "menu/item_line.h"
#include "menu/menu_depth.h"

#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace {

// Gives an empty text when nothing is selected, since GetString needs a valid index.
wxString SelectedText(const wxListBox* list)
{
    const int selected = list->GetSelection();
    return selected == wxNOT_FOUND ? wxString() : list->GetString(selected);
}

}  // namespace

// Shared by both add commands: depthChange is 0 for a sibling and 1 for a sub-entry. Both
// questions come before the list is touched, so cancelling either one leaves the entries as they
// were and records no step.
void MainFrame::InsertItem(int depthChange, const wxString& defaultTitle, const wxString& stepName)
{
    const int selected = itemList->GetSelection();
    const int depth = ItemLineDepth(SelectedText(itemList)) + depthChange;
    const std::optional<wxString> title = AskForItemText(ItemText::Title, "Item Title", defaultTitle);
    if (!title)
        return;
    const std::optional<wxString> link = AskForItemText(ItemText::Link, "Item Link", "index.html");
    if (!link)
        return;
    // A sibling goes after the selected entry's sub-tree, a sub-entry directly below it (as its
    // first child); with nothing selected either goes to the top.
    const int position = depthChange == 0 ? SiblingInsertPosition(itemList->GetStrings(), selected) : selected + 1;
    itemList->Insert(ComposeItemLine(depth, *title, *link), position);
    // The new line is selected before the change is recorded, so redo selects it too, and the next
    // add works from it.
    itemList->SetSelection(position);
    RecordChange(stepName);
}

void MainFrame::OnAddItem(wxCommandEvent&)
{
    InsertItem(0, "New Item", "Add Item");
}

void MainFrame::OnAddSubitem(wxCommandEvent&)
{
    // Checked before InsertItem, so the user is not asked for a title and link that could not be
    // placed.
    if (!CanNestBelow(ItemLineDepth(SelectedText(itemList)))) {
        wxMessageDialog message(nullptr, "No more Sublevel can be added.", "", wxOK | wxICON_INFORMATION);
        message.ShowModal();
        return;
    }
    InsertItem(1, "New Subitem", "Add Subitem");
}

void MainFrame::OnEditItem(wxCommandEvent&)
{
    // Without a selected line there is nothing to edit (the command is off then; the list's
    // keys reach here regardless).
    const int selected = itemList->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    const ItemLine item = ParseItemLine(itemList->GetString(selected));
    const std::optional<wxString> title = AskForItemText(ItemText::Title, "Item Title", item.title);
    if (!title)
        return;
    const std::optional<wxString> link = AskForItemText(ItemText::Link, "Item Link", item.link);
    if (!link)
        return;
    itemList->SetString(selected, ComposeItemLine(item.depth, *title, *link));
    itemList->SetSelection(selected);
    RecordChange("Edit");
}

void MainFrame::OnDeleteItem(wxCommandEvent&)
{
    const int selected = itemList->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    itemList->Delete(selected);
    if (selected >= 1)
        itemList->SetSelection(selected - 1);
    else
        itemList->SetSelection(wxNOT_FOUND);
    RecordChange("Delete");
}

void MainFrame::OnDeleteAll(wxCommandEvent&)
{
    itemList->Clear();
    // On a list that was already empty, RecordChange finds no difference and adds no step.
    RecordChange("Delete All");
}

void MainFrame::OnDefaultItems(wxCommandEvent&)
{
    // Clearing first makes the defaults replace the entries. Only the end result is recorded, so
    // one undo brings the former list back.
    itemList->Clear();
    itemList->InsertItems(DefaultItemLines(), 0);
    RecordChange("Default Items");
}

// The editing functions work on a copy of the lines and return either a complete new list with its
// selection or nothing when the move is impossible. The list box changes only in the first case;
// in the second the bell sounds and no step is recorded.
void MainFrame::OnMoveEntry(wxCommandEvent& event)
{
    const wxArrayString lines = itemList->GetStrings();
    const int selected = itemList->GetSelection();
    std::optional<ListEdit> edit;
    wxString stepName;
    switch (event.GetId()) {
    case ID_MOVE_UP: edit = MoveEntryUp(lines, selected); stepName = "Move Up"; break;
    case ID_MOVE_DOWN: edit = MoveEntryDown(lines, selected); stepName = "Move Down"; break;
    case ID_INDENT: edit = IndentEntry(lines, selected); stepName = "Indent"; break;
    case ID_OUTDENT: edit = OutdentEntry(lines, selected); stepName = "Outdent"; break;
    default: return;
    }
    if (!edit) {
        wxBell();
        return;
    }
    itemList->Set(edit->lines);
    // Set drops the selection, so it is restored from the edit, whose index refers to the new
    // order.
    itemList->SetSelection(edit->selection);
    RecordChange(stepName);
}

// Tries the same edit as OnMoveEntry and throws the result away, so a command is enabled exactly
// when it would succeed. The toolkit calls this repeatedly, so it must not change the list or
// record anything.
void MainFrame::OnUpdateMoveEntry(wxUpdateUIEvent& event)
{
    const wxArrayString lines = itemList->GetStrings();
    const int selected = itemList->GetSelection();
    switch (event.GetId()) {
    case ID_MOVE_UP: event.Enable(MoveEntryUp(lines, selected).has_value()); break;
    case ID_MOVE_DOWN: event.Enable(MoveEntryDown(lines, selected).has_value()); break;
    case ID_INDENT: event.Enable(IndentEntry(lines, selected).has_value()); break;
    case ID_OUTDENT: event.Enable(OutdentEntry(lines, selected).has_value()); break;
    default: break;
    }
}

void MainFrame::OnUpdateSelectedEntryCommand(wxUpdateUIEvent& event)
{
    event.Enable(itemList->GetSelection() != wxNOT_FOUND);
}

void MainFrame::RunItemCommand(int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(this);
    ProcessWindowEvent(command);
}

void MainFrame::OnItemListKey(wxKeyEvent& event)
{
    const int modifiers = event.GetModifiers();
    int command = wxID_NONE;
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_F2:
        command = modifiers == wxMOD_NONE ? static_cast<int>(ID_EDIT_ITEM) : static_cast<int>(wxID_NONE);
        break;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        command = modifiers == wxMOD_NONE ? static_cast<int>(ID_DELETE_ITEM) : static_cast<int>(wxID_NONE);
        break;
    case WXK_INSERT:
    case WXK_NUMPAD_INSERT:
        if (modifiers == wxMOD_NONE)
            command = ID_ADD_ITEM;
        else if (modifiers == wxMOD_SHIFT)
            command = ID_ADD_SUBITEM;
        break;
    default:
        break;
    }
    if (command == wxID_NONE) {
        event.Skip();
        return;
    }
    RunItemCommand(command);
}

void MainFrame::OnItemListDoubleClick(wxCommandEvent&)
{
    RunItemCommand(ID_EDIT_ITEM);
}

void MainFrame::OnItemListContextMenu(wxContextMenuEvent& event)
{
    // A right click acts on the line under the pointer, as in every list.
    const wxPoint position = event.GetPosition();
    // A menu opened from the keyboard has no pointer position and keeps the current selection, as
    // does a click below the last line.
    if (position != wxDefaultPosition) {
        const int hit = itemList->HitTest(itemList->ScreenToClient(position));
        if (hit != wxNOT_FOUND)
            itemList->SetSelection(hit);
    }
    wxMenu menu;
    // The selection has to be settled by now, because the moves act on it. PopupMenu returns once
    // the menu is closed, so a local menu lives long enough.
    AppendEntryMoves(&menu);
    PopupMenu(&menu);
}
