#pragma once
// wxHyperLink: a static text that behaves like a web link. It is drawn underlined in the link
// colour, shows a hand cursor while the pointer is over it, and on a left click turns to the
// visited colour and opens its URL with the desktop's handler for the URL's kind of content.

#include <wx/colour.h>
#include <wx/cursor.h>
#include <wx/stattext.h>

class wxHyperLink : public wxStaticText {
public:
    // Creates nothing; Create follows (creation by class name).
    wxHyperLink();
    wxHyperLink(wxWindow* parent, wxWindowID id, const wxString& label,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxString& name = wxStaticTextNameStr);
    ~wxHyperLink() override;

    // Returns whether the underlying static text was created; the link set-up runs either way.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxString& name = wxStaticTextNameStr);

    // The target; when empty, the label's text is used. Changes neither colours nor text.
    void SetUrl(const wxString& newUrl);
    // Used from the next time the pointer enters.
    void SetHoverCursor(const wxCursor& cursor);
    // The colours before and after the first click (blue and purple unless set); the link
    // shows the first at once.
    void SetLinkColours(const wxColour& link, const wxColour& visited);

    // The link is a keyboard stop: Enter or Space on it opens it as a click does.
    bool AcceptsFocus() const override { return true; }
    bool AcceptsFocusFromKeyboard() const override { return true; }

    // Opens a "http://", "ftp://" or "file://" URL with the "text/html" handler and a "mailto:"
    // URL with the "message/rfc822" handler; the prefixes are case-sensitive and anything else
    // is ignored. False when no handler for the URL could be started; a click then says so in
    // the log.
    bool OpenUrl(const wxString& target);

    const wxString& GetUrl() const { return url; }
    const wxCursor& GetHoverCursor() const { return hoverCursor; }
    const wxColour& GetLinkColour() const { return linkColour; }
    const wxColour& GetVisitedColour() const { return visitedColour; }

protected:
#ifdef __WXGTK__
    // A link names no other control: the toolkit would make it the label of the next focusable
    // control (the log box), and a screen reader would read that control by the link's text.
    bool GTKWidgetNeedsMnemonic() const override { return false; }
#endif
    void OnEnterWindow(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);
    void OnLeftClick(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

private:
    // A GTK label has no window of its own and gets no enter or leave events from a real
    // pointer; the toolkit does hand it the motion over its box. So the first motion over the
    // label counts as entering, and the parent's motion outside the label's box, or the
    // pointer leaving the parent, counts as leaving.
    void OnPointerMotion(wxMouseEvent& event);
    void OnParentPointerMotion(wxMouseEvent& event);
    void OnParentPointerLeave(wxMouseEvent& event);
    void ShowHover();
    void EndHover();
    void Follow();
    // GTK labels take no focus and draw none; the native widget is told to do both.
    void MakeFocusable();

    wxString url;
    wxCursor hoverCursor;
    wxColour linkColour;
    wxColour visitedColour;
    wxColour savedBackground;  // re-applied on every click
    bool pointerOver = false;
    wxWindow* watchedParent = nullptr;  // whose motion and leave events end the hover

    wxDECLARE_DYNAMIC_CLASS(wxHyperLink);
    wxDECLARE_EVENT_TABLE();
};
