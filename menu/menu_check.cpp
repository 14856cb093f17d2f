#include "menu/menu_check.h"

#include "menu/item_line.h"

namespace {

// The reason an entry is left out of the page, or empty when it is written.
std::string LeftOutReason(int previousDepth, int depth)
{
    if (EntryFollows(previousDepth, depth))
        return std::string();
    if (!IsWrittenDepth(depth))
        return "left out of the page: its depth " + std::to_string(depth) + " is above " +
               std::to_string(kDeepestDepth);
    if (!IsWrittenDepth(previousDepth))
        return "left out of the page: it follows an entry deeper than " + std::to_string(kDeepestDepth);
    return "left out of the page: it steps from depth " + std::to_string(previousDepth) + " to " +
           std::to_string(depth) + ", more than one level deeper than the entry before it";
}

// A "+" after the leading ones counts as a level all the same.
bool HasInnerPlus(const std::wstring_view line)
{
    const size_t firstOther = line.find_first_not_of(L'+');
    return firstOther != std::wstring_view::npos && line.find(L'+', firstOther) != std::wstring_view::npos;
}

}  // namespace

bool IsWrittenDepth(int depth)
{
    return depth >= 0 && depth <= kDeepestDepth;
}

bool EntryFollows(int previousDepth, int depth)
{
    return IsWrittenDepth(previousDepth) && IsWrittenDepth(depth) && depth <= previousDepth + 1;
}

std::vector<MenuFinding> CheckItemLines(const std::vector<std::wstring_view>& lines)
{
    std::vector<MenuFinding> findings;
    int previousDepth = 0;
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::wstring_view line = lines[index];
        if (line.find(L'|') == std::wstring_view::npos)
            findings.push_back({index, "has no \"|\" between title and link, so the link loses its first character"});
        if (HasInnerPlus(line))
            findings.push_back({index, "has a \"+\" inside the title or link, which counts as one more level"});
        const int depth = ViewItemLine(line).depth;
        const std::string leftOut = LeftOutReason(previousDepth, depth);
        if (!leftOut.empty())
            findings.push_back({index, leftOut});
        previousDepth = depth;
    }
    return findings;
}

std::vector<MenuFinding> CheckEntriesAsLines(const std::vector<ItemLine>& entries)
{
    std::vector<MenuFinding> findings;
    for (size_t index = 0; index < entries.size(); ++index) {
        const ItemLine& entry = entries[index];
        const wxString both = entry.title + entry.link;
        if (both.find('+') != wxString::npos)
            findings.push_back({index, "a \"+\" in the title or link counts as one more level"});
        if (entry.link.find('|') != wxString::npos)
            findings.push_back({index, "a \"|\" in the link is taken as the one between title and link"});
        if (both.find('\n') != wxString::npos)
            findings.push_back({index, "a line feed in the title or link splits the line"});
        if (entry.link.EndsWith("\r"))
            findings.push_back({index, "a carriage return ending the link is dropped from a menu file"});
    }
    return findings;
}
