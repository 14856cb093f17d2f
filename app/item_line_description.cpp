#include "app/item_line_description.h"

#include "menu/item_line.h"

wxString ItemLineDescription(const wxString& line)
{
    const ItemLine entry = ParseItemLine(line);
    const wxString link = entry.link.empty() ? wxString("no link") : "link " + entry.link;
    return wxString::Format("title %s, %s, level %d", entry.title, link, entry.depth + 1);
}
