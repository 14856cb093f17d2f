#include "menu/item_editing.h"

#include "menu/item_line.h"
#include "menu/menu_depth.h"

#include <algorithm>

namespace {

int Depth(const wxArrayString& lines, int index)
{
    return ItemLineDepth(lines[static_cast<size_t>(index)]);
}

bool IsLine(const wxArrayString& lines, int index)
{
    return index >= 0 && index < static_cast<int>(lines.size());
}

// The start of the previous sibling's sub-tree, or -1 when the entry is the first child of its
// parent (or the first line).
int PreviousSibling(const wxArrayString& lines, int index)
{
    const int depth = Depth(lines, index);
    for (int at = index - 1; at >= 0; --at) {
        const int atDepth = Depth(lines, at);
        if (atDepth == depth)
            return at;
        if (atDepth < depth)
            return -1;
    }
    return -1;
}

// The start of the entry's parent, or -1 at the top level.
int Parent(const wxArrayString& lines, int index)
{
    const int depth = Depth(lines, index);
    for (int at = index - 1; at >= 0; --at) {
        if (Depth(lines, at) < depth)
            return at;
    }
    return -1;
}

// The line with `change` levels more (or fewer, when negative). The "+" signs lead the line,
// so the text after them stays exactly as it was.
wxString WithDepthChange(const wxString& line, int change)
{
    if (change >= 0)
        return wxString('+', static_cast<size_t>(change)) + line;
    size_t removed = 0;
    while (removed < static_cast<size_t>(-change) && removed < line.length() && line[removed] == '+')
        ++removed;
    return line.Mid(removed);
}

// The lines [first, last) taken out and put back in at `to`, an index into the lines that
// remain; each moved line's depth changes by `depthChange`.
ListEdit MoveBlock(const wxArrayString& lines, int first, int last, int to, int depthChange)
{
    wxArrayString block;
    wxArrayString rest;
    for (int at = 0; at < static_cast<int>(lines.size()); ++at) {
        if (at >= first && at < last)
            block.Add(WithDepthChange(lines[static_cast<size_t>(at)], depthChange));
        else
            rest.Add(lines[static_cast<size_t>(at)]);
    }
    ListEdit edit;
    for (int at = 0; at < to; ++at)
        edit.lines.Add(rest[static_cast<size_t>(at)]);
    for (const wxString& line : block)
        edit.lines.Add(line);
    for (int at = to; at < static_cast<int>(rest.size()); ++at)
        edit.lines.Add(rest[static_cast<size_t>(at)]);
    edit.selection = to;
    return edit;
}

}  // namespace

int ItemLineDepth(const wxString& line)
{
    return ParseItemLine(line).depth;
}

int SubtreeEnd(const wxArrayString& lines, int index)
{
    const int size = static_cast<int>(lines.size());
    if (!IsLine(lines, index))
        return std::clamp(index + 1, 0, size);
    const int depth = Depth(lines, index);
    int end = index + 1;
    while (end < size && Depth(lines, end) > depth)
        ++end;
    return end;
}

int SiblingInsertPosition(const wxArrayString& lines, int selected)
{
    return IsLine(lines, selected) ? SubtreeEnd(lines, selected) : 0;
}

std::optional<ListEdit> MoveEntryUp(const wxArrayString& lines, int index)
{
    if (!IsLine(lines, index))
        return std::nullopt;
    const int previous = PreviousSibling(lines, index);
    if (previous < 0)
        return std::nullopt;
    return MoveBlock(lines, index, SubtreeEnd(lines, index), previous, 0);
}

std::optional<ListEdit> MoveEntryDown(const wxArrayString& lines, int index)
{
    if (!IsLine(lines, index))
        return std::nullopt;
    const int end = SubtreeEnd(lines, index);
    if (end >= static_cast<int>(lines.size()) || Depth(lines, end) != Depth(lines, index))
        return std::nullopt;
    // The next sibling's sub-tree moves up in front of this one.
    const int nextEnd = SubtreeEnd(lines, end);
    ListEdit edit = MoveBlock(lines, end, nextEnd, index, 0);
    edit.selection = index + (nextEnd - end);
    return edit;
}

std::optional<ListEdit> IndentEntry(const wxArrayString& lines, int index)
{
    if (!IsLine(lines, index) || PreviousSibling(lines, index) < 0)
        return std::nullopt;
    const int end = SubtreeEnd(lines, index);
    int deepest = 0;
    for (int at = index; at < end; ++at)
        deepest = std::max(deepest, Depth(lines, at));
    if (deepest + 1 > kDeepestDepth)
        return std::nullopt;
    // Directly after the previous sibling's sub-tree, one level deeper, it is its last child.
    return MoveBlock(lines, index, end, index, 1);
}

std::optional<ListEdit> OutdentEntry(const wxArrayString& lines, int index)
{
    if (!IsLine(lines, index))
        return std::nullopt;
    const int parent = Parent(lines, index);
    if (parent < 0)
        return std::nullopt;
    const int end = SubtreeEnd(lines, index);
    const int parentEnd = SubtreeEnd(lines, parent);
    // After the block is taken out, the parent's sub-tree ends that much earlier.
    return MoveBlock(lines, index, end, parentEnd - (end - index), -1);
}

std::optional<ListEdit> MoveEntryBefore(const wxArrayString& lines, int from, int to)
{
    const int size = static_cast<int>(lines.size());
    if (!IsLine(lines, from) || to < 0 || to > size)
        return std::nullopt;
    const int end = SubtreeEnd(lines, from);
    if (to > from && to < end)
        return std::nullopt;  // into its own sub-tree
    const int depth = Depth(lines, from);
    const int newDepth = to == size ? 0 : Depth(lines, to);
    const int depthChange = newDepth - depth;
    for (int at = from; at < end; ++at) {
        if (!IsWrittenDepth(Depth(lines, at) + depthChange))
            return std::nullopt;
    }
    // The line that will stand before the moved entry; the first line must be at the top level.
    const int before = to <= from ? to - 1 : (to == end ? from - 1 : to - 1);
    const bool follows = before < 0 ? newDepth == 0 : EntryFollows(Depth(lines, before), newDepth);
    if (!follows)
        return std::nullopt;
    // Taken out first, the block's lines no longer count before `to`.
    const int position = to <= from ? to : to - (end - from);
    ListEdit edit = MoveBlock(lines, from, end, position, depthChange);
    if (edit.lines == lines)
        return std::nullopt;
    return edit;
}

std::optional<wxString> ItemTextProblem(ItemText kind, const wxString& text)
{
    const bool title = kind == ItemText::Title;
    if (text.Find('|') != wxNOT_FOUND) {
        return wxString(title ? "The title" : "The link") +
               " cannot contain \"|\": it separates the title from the link in an item line.";
    }
    if (text.Find('+') != wxNOT_FOUND) {
        if (title)
            return wxString("The title cannot contain \"+\": it marks a sub-entry in an item line.");
        return wxString("The link cannot contain \"+\": it marks a sub-entry in an item line. "
                        "Write it as %2B, which a browser reads as \"+\".");
    }
    return std::nullopt;
}
