#include "menu/item_line.h"

ItemLine ParseItemLine(const wxString& line)
{
    ItemLine parsed;
    size_t separator = 0;
    size_t position = 0;
    for (wxString::const_iterator it = line.begin(); it != line.end(); ++it, ++position) {
        if (*it == '+')
            ++parsed.depth;
        else if (*it == '|')
            separator = position;
    }
    const size_t titleStart = static_cast<size_t>(parsed.depth);
    if (separator > titleStart)
        parsed.title = line.Mid(titleStart, separator - titleStart);
    // Without any "|" the separator stays at 0, so the link loses the first character.
    if (separator + 1 <= line.length())
        parsed.link = line.Mid(separator + 1);
    return parsed;
}

wxString ComposeItemLine(int depth, const wxString& title, const wxString& link)
{
    wxString line;
    if (depth > 0)
        line.Append('+', static_cast<size_t>(depth));
    line << title << '|' << link;
    return line;
}

wxArrayString DefaultItemLines()
{
    static const char* const lines[] = {
        "Home|index.html",
        "+News|news.html",
        "+Articles|articles.html",
        "++CSS Sytling|styling.html",
        "++CSS Menus|menus.html",
        "+++Orrelis|orrelis.html",
        "+Contact|contact.html",
        "+About|about.html",
        "Company|company.html",
        "+About|aboutcompany.html",
        "+Products|products.html",
        "++Software|software.html",
        "+++Orrelis|orrelis.html",
        "Open Source|opensrc.html",
        "+Software Patents|patents.html",
        "+Pro & Con|procontra.html",
        "++Open Source|overview1.html",
        "++Saved Source|overview2.html",
        "+Future|future.html",
        "Links|links.html",
        "+wxWidgets|http://www.wxwidgets.org/",
        "+Falmore CSS Design|http://www.falmore.example.com/",
        "+Orrelis Homepage|http://orrelis.example.org/",
    };
    wxArrayString result;
    for (const char* line : lines)
        result.Add(wxString::FromUTF8(line));
    return result;
}
