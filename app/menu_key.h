#pragma once
// A key shown beside a menu entry without becoming the window's accelerator. The item list's
// keys (Delete, Insert, Enter) act only while the list has the focus; bound window-wide they
// would also fire from a button or field that does not use the key itself.

#include <wx/string.h>

class wxMenuItem;

enum class MenuKey { Insert, ShiftInsert, Enter, Delete };

// Shows `key` in the entry's accelerator column; pressing it does nothing through the menu.
void ShowKeyBeside(wxMenuItem* item, MenuKey key);

// The key text the entry shows in its accelerator column; empty when it shows none.
wxString KeyShownBeside(const wxMenuItem* item);
