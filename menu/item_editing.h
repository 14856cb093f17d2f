#pragma once
// Rules of the item editing commands that do not depend on the list box.

#include <wx/string.h>

// The prompt shown in every title and link dialog.
extern const char* const kItemDialogPrompt;

// The number of "+" characters anywhere in the line, the depth it parses to.
int ItemLineDepth(const wxString& line);

// Whether a sub-entry may go below a line of this depth. Only the deepest depth exactly is
// refused: a line with more "+" (typed by hand) passes, as it always has.
bool CanNestBelow(int depth);
