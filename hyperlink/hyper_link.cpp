#include "hyperlink/hyper_link.h"

#include "hyperlink/desktop_launcher.h"

#include <wx/gdicmn.h>
#include <wx/log.h>

namespace {

// Pairs a URL prefix with the MIME type whose handler opens such URLs.
struct UrlKind {
    const char* prefix;
    const char* mimeType;
};

// Checked in this order, case-sensitively, on the start of the URL.
const UrlKind kUrlKinds[] = {
    {"http://", "text/html"},
    {"ftp://", "text/html"},
    {"file://", "text/html"},
    {"mailto:", "message/rfc822"},
};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wxHyperLink, wxStaticText);

wxBEGIN_EVENT_TABLE(wxHyperLink, wxStaticText)
    EVT_ENTER_WINDOW(wxHyperLink::OnEnterWindow)
    EVT_LEAVE_WINDOW(wxHyperLink::OnLeaveWindow)
    EVT_MOTION(wxHyperLink::OnPointerMotion)
    EVT_LEFT_DCLICK(wxHyperLink::OnLeftClick)
    EVT_LEFT_DOWN(wxHyperLink::OnLeftClick)
    EVT_KEY_DOWN(wxHyperLink::OnKeyDown)
wxEND_EVENT_TABLE()

wxHyperLink::wxHyperLink() = default;

wxHyperLink::wxHyperLink(wxWindow* parent, wxWindowID id, const wxString& label,
                         const wxPoint& pos, const wxSize& size, long style,
                         const wxString& name)
{
    Create(parent, id, label, pos, size, style, name);
}

wxHyperLink::~wxHyperLink()
{
    // Set only when Create succeeded with a parent, so a link that was never created has nothing
    // to unbind.
    if (watchedParent) {
        watchedParent->Unbind(wxEVT_MOTION, &wxHyperLink::OnParentPointerMotion, this);
        watchedParent->Unbind(wxEVT_LEAVE_WINDOW, &wxHyperLink::OnParentPointerLeave, this);
    }
}

bool wxHyperLink::Create(wxWindow* parent, wxWindowID id, const wxString& label,
                         const wxPoint& pos, const wxSize& size, long style,
                         const wxString& name)
{
    const bool created = wxStaticText::Create(parent, id, label, pos, size, style, name);

    url.clear();
    linkColour = wxTheColourDatabase->Find("BLUE");
    visitedColour = wxTheColourDatabase->Find("PURPLE");
    hoverCursor = wxCursor(wxCURSOR_HAND);
    SetForegroundColour(linkColour);
    // SetUnderlined changes just this local copy; SetFont is what puts it on the label.
    wxFont underlined = GetFont();
    underlined.SetUnderlined(true);
    SetFont(underlined);
    savedBackground = GetBackgroundColour();

    if (created)
        MakeFocusable();
    if (created && parent) {
        watchedParent = parent;
        parent->Bind(wxEVT_MOTION, &wxHyperLink::OnParentPointerMotion, this);
        parent->Bind(wxEVT_LEAVE_WINDOW, &wxHyperLink::OnParentPointerLeave, this);
    }
    return created;
}

void wxHyperLink::SetUrl(const wxString& newUrl)
{
    url = newUrl;
}

void wxHyperLink::SetHoverCursor(const wxCursor& cursor)
{
    hoverCursor = cursor;
}

void wxHyperLink::OnEnterWindow(wxMouseEvent& /*event*/)
{
    ShowHover();
}

void wxHyperLink::OnLeaveWindow(wxMouseEvent& /*event*/)
{
    EndHover();
}

void wxHyperLink::OnPointerMotion(wxMouseEvent& event)
{
    // Later motions find the flag set, so the cursor and the repaint are not requested again on
    // every move.
    if (!pointerOver)
        ShowHover();
    event.Skip();
}

void wxHyperLink::OnParentPointerMotion(wxMouseEvent& event)
{
    // The toolkit hands motion over this label's box to the label, so motion that reaches
    // the parent lies outside it; the box is checked all the same.
    if (pointerOver && !GetRect().Contains(event.GetPosition()))
        EndHover();
    // Passes the motion on to the parent's own handling and to other links bound to the same
    // parent, which need it to end their hover.
    event.Skip();
}

void wxHyperLink::OnParentPointerLeave(wxMouseEvent& event)
{
    if (pointerOver)
        EndHover();
    event.Skip();
}

void wxHyperLink::ShowHover()
{
    pointerOver = true;
    SetCursor(hoverCursor);
    Refresh(true);
}

void wxHyperLink::EndHover()
{
    pointerOver = false;
    // The null cursor takes the link's own cursor away, so the default one shows again.
    SetCursor(wxNullCursor);
    Refresh(true);
}

void wxHyperLink::SetLinkColours(const wxColour& link, const wxColour& visited)
{
    linkColour = link;
    visitedColour = visited;
    // Nothing records that a link was followed, so one already in the visited colour goes back to
    // the link colour here.
    SetForegroundColour(linkColour);
    Refresh(true);
}

void wxHyperLink::OnLeftClick(wxMouseEvent& /*event*/)
{
    Follow();
}

void wxHyperLink::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_SPACE:
        Follow();
        break;
    default:
        // Other keys, Tab among them, must travel on or the keyboard could not leave the link.
        event.Skip();
    }
}

void wxHyperLink::Follow()
{
    SetForegroundColour(visitedColour);
    SetBackgroundColour(savedBackground);
    Refresh(true);
    const wxString target = url.empty() ? GetLabel() : url;
    // A click that opens nothing would otherwise look as if the browser were merely slow.
    if (!OpenUrl(target))
        wxLogMessage("%s: no program to open it could be started.", target);
}

bool wxHyperLink::OpenUrl(const wxString& target)
{
    for (const UrlKind& kind : kUrlKinds) {
        if (target.StartsWith(kind.prefix)) {
            // The launcher passes the target as one argument, without a shell, and removes
            // every "file://" so that a local page reaches the browser as a plain path.
            return OpenWithMimeTypeHandler(kind.mimeType, target);
        }
    }
    return false;
}
