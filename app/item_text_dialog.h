#pragma once
// The small dialog that asks for an entry's title or link. OK is refused, with a message that
// names the character, while the text holds one that an item line cannot keep; the dialog
// then stays open with the text as typed.

#include "menu/item_editing.h"

#include <wx/textdlg.h>

#include <optional>

class ItemTextDialog : public wxTextEntryDialog {
public:
    ItemTextDialog(ItemText kind, const wxString& caption, const wxString& defaultText);

    bool Validate() override;

private:
    ItemText kind;
};

// Shows a title or link dialog until it is cancelled or closed with a text an item line can
// keep; nothing when it was cancelled.
std::optional<wxString> AskForItemText(ItemText kind, const wxString& caption, const wxString& defaultText);
