#include "hyperlink/about_dialog.h"

#include "hyperlink/hyper_link.h"
#include "program_version.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

const int kColumnX = 60;

// The credit's trailing line break gives it a third, empty line that reaches over the link
// below it. A static text on GTK has no window of its own: the toolkit hands a click to the
// first child whose box holds the point, so the credit would swallow the link's clicks. It
// lets them through instead.
class CreditText : public wxStaticText {
public:
    using wxStaticText::wxStaticText;
#ifdef __WXGTK__
    bool GTKIsTransparentForMouse() const override { return true; }
#endif
};

// Adds a link whose label shows the host of its target's site.
void AddLink(wxWindow* parent, const wxString& label, const wxString& target, int y)
{
    auto* link = new wxHyperLink(parent, wxID_ANY, label, wxPoint(kColumnX, y), wxDefaultSize, 0,
                                 wxEmptyString);
    link->SetUrl(target);
    link->SetHoverCursor(wxCursor(wxCURSOR_HAND));
}

}  // namespace

wxBEGIN_EVENT_TABLE(AboutDialog, wxDialog)
    EVT_BUTTON(wxID_OK, AboutDialog::OnOkButton)
    EVT_MENU(wxID_OK, AboutDialog::OnOkMenu)
wxEND_EVENT_TABLE()

AboutDialog::AboutDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog")
{
    new wxStaticText(this, wxID_ANY, "Orrelis " ORRELIS_VERSION_TEXT " beta", wxPoint(kColumnX, 10), wxDefaultSize,
                     0, "statictextlink1");
    new wxStaticText(this, wxID_ANY, "Free to use, share and change.",
                     wxPoint(kColumnX, 30), wxDefaultSize, 0, "statictextlink1");
    AddLink(this, "corvath.example.com", "http://corvath.example.com/", 50);
    new wxStaticText(this, wxID_ANY,
                     wxString::Format("Build with %s",
                                      wxGetLibraryVersionInfo().GetVersionString()),
                     wxPoint(kColumnX, 70), wxDefaultSize, 0, "statictextlink1");
    AddLink(this, "www.wxwidgets.org", "http://www.wxwidgets.org/", 90);
    new CreditText(this, wxID_ANY, "Thanks to Dastrell for\nhis Article about MS Alpha-Filter\n",
                     wxPoint(kColumnX, 110), wxDefaultSize, 0, wxEmptyString);
    // The article lives on the company's media server, not on the host the label shows.
    AddLink(this, "www.falmore.example.com",
            "http://media.falmore.example.com/articles/alpha-filter.html", 140);
    new wxButton(this, wxID_OK, "OK", wxPoint(100, 160), wxDefaultSize, 0, wxDefaultValidator,
                 "button");
}

void AboutDialog::OnOkButton(wxCommandEvent& event)
{
    // The dialog base's OK processing validates, transfers and ends the modal loop.
    event.Skip();
}

void AboutDialog::OnOkMenu(wxCommandEvent& /*event*/)
{
    Close(false);
}
