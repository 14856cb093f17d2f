#pragma once
// Rules of the item editing commands that do not depend on the list box: where a new entry
// goes, how an entry moves with its sub-tree, and which titles and links a line can hold.
// Every function takes the item lines and returns the changed lines; none touches a window.

#include <wx/arrstr.h>
#include <wx/string.h>

#include <optional>

// The number of "+" characters anywhere in the line, the depth it parses to.
int ItemLineDepth(const wxString& line);

// One past the last line of the sub-tree that starts at `index`: the first later line that
// is not deeper than it, or the size of the list.
int SubtreeEnd(const wxArrayString& lines, int index);

// Where Add Item puts its line: after the selected entry's whole sub-tree, so no entry changes
// its parent; at the top of the list when nothing is selected (`selected` < 0).
int SiblingInsertPosition(const wxArrayString& lines, int selected);

// The lines after an edit and the position of the entry that was moved.
struct ListEdit {
    wxArrayString lines;
    int selection = -1;
};

// Each moves the entry at `index` together with its sub-tree; no other entry changes its
// parent. Empty when the move is refused (see each) or `index` names no line.
//
// Swaps the sub-tree with the previous sibling's; refused at the first sibling.
std::optional<ListEdit> MoveEntryUp(const wxArrayString& lines, int index);
// Swaps the sub-tree with the next sibling's; refused at the last sibling.
std::optional<ListEdit> MoveEntryDown(const wxArrayString& lines, int index);
// Makes the entry the last child of its previous sibling; refused without one, or when the
// sub-tree would go deeper than the deepest depth.
std::optional<ListEdit> IndentEntry(const wxArrayString& lines, int index);
// Moves the entry one level up, to directly after its parent's sub-tree, so the siblings that
// followed it keep their parent; refused at the top level.
std::optional<ListEdit> OutdentEntry(const wxArrayString& lines, int index);
// Where a dragged row lands: the entry at `from` with its sub-tree goes before the line `to`
// (an index into `lines`) at that line's depth, or to the end at the top level when `to` is
// the size of the list. Refused when `to` lies inside the moved sub-tree, when the sub-tree
// would go deeper than the deepest depth or follow its new previous line by more than one
// level, and when nothing would change.
std::optional<ListEdit> MoveEntryBefore(const wxArrayString& lines, int from, int to);

// Which text of an entry a dialog asks for.
enum class ItemText { Title, Link };

// Why this text cannot go into an item line (it would be read back as another entry or
// another link), or nothing when it can.
std::optional<wxString> ItemTextProblem(ItemText kind, const wxString& text);
