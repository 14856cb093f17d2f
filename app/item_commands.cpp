// The buttons beside the item list: add, nest, edit and delete menu entries.
#include "app/main_frame.h"
#include "menu/item_editing.h"
#include "menu/item_line.h"

#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

namespace {

// Asks for one text in a small dialog without a parent. A dialog closed any other way than
// with OK gives the empty text; the command goes on with it.
wxString AskForText(const wxString& caption, const wxString& defaultText)
{
    wxTextEntryDialog dialog(nullptr, kItemDialogPrompt, caption, defaultText, wxOK | wxCANCEL);
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    return dialog.GetValue();
}

wxString SelectedText(const wxListBox* list)
{
    const int selected = list->GetSelection();
    return selected == wxNOT_FOUND ? wxString() : list->GetString(selected);
}

}  // namespace

void MainFrame::InsertItemBelowSelection(int depthChange, const wxString& defaultTitle)
{
    const int depth = ItemLineDepth(SelectedText(itemList)) + depthChange;
    const wxString title = AskForText("Item Title", defaultTitle);
    const wxString link = AskForText("Item Link", "index.html");
    const int position = itemList->GetSelection() + 1;  // 0 when nothing is selected
    itemList->Insert(ComposeItemLine(depth, title, link), position);
    itemList->SetSelection(position);
}

void MainFrame::OnAddItem(wxCommandEvent&)
{
    InsertItemBelowSelection(0, "New Item");
}

void MainFrame::OnAddSubitem(wxCommandEvent&)
{
    if (!CanNestBelow(ItemLineDepth(SelectedText(itemList)))) {
        wxMessageDialog message(nullptr, "No more Sublevel can be added.", "", wxOK | wxICON_INFORMATION);
        message.ShowModal();
        return;
    }
    InsertItemBelowSelection(1, "New Subitem");
}

void MainFrame::OnEditItem(wxCommandEvent&)
{
    const ItemLine item = ParseItemLine(SelectedText(itemList));
    const wxString title = AskForText("Item Title", item.title);
    const wxString link = AskForText("Item Link", item.link);
    const int selected = itemList->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    itemList->SetString(selected, ComposeItemLine(item.depth, title, link));
    itemList->SetSelection(selected);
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
}

void MainFrame::OnDeleteAll(wxCommandEvent&)
{
    itemList->Clear();
}
