#include "hyperlink/about_dialog.h"

#include "hyperlink/hyper_link.h"
#include "program_version.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

const int kColumnX = 60;
// Least space between an item and the one above it, as between the first lines.
const int kItemGap = 3;
// Least space kept free right of and below the items.
const int kMargin = 6;

// Each item is created at its own place; with the fonts at hand an item may reach down to the
// next one's place (the credit is three lines high, its last one empty). Then the next item,
// and so everything after it, moves down just far enough: the order stays, nothing overlaps.
void MoveDownWhereItemsOverlap(wxWindow* dialog)
{
    int freeFrom = 0;
    for (wxWindow* item : dialog->GetChildren()) {
        const wxPoint place = item->GetPosition();
        if (place.y < freeFrom)
            item->Move(place.x, freeFrom);
        freeFrom = item->GetRect().GetBottom() + 1 + kItemGap;
    }
}

// Grows the client area where the items need more room than the size given; never shrinks it.
void GrowToHoldItems(wxWindow* dialog)
{
    wxSize needed = dialog->GetClientSize();
    for (wxWindow* item : dialog->GetChildren()) {
        const wxRect rect = item->GetRect();
        needed.IncTo(wxSize(rect.GetRight() + 1 + kMargin, rect.GetBottom() + 1 + kMargin));
    }
    if (needed != dialog->GetClientSize())
        dialog->SetClientSize(needed);
}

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
    new wxStaticText(this, wxID_ANY, "Thanks to Dastrell for\nhis Article about MS Alpha-Filter\n",
                     wxPoint(kColumnX, 110), wxDefaultSize, 0, wxEmptyString);
    // The article lives on the company's media server, not on the host the label shows.
    AddLink(this, "www.falmore.example.com",
            "http://media.falmore.example.com/articles/alpha-filter.html", 140);
    auto* ok = new wxButton(this, wxID_OK, "OK", wxPoint(100, 160), wxDefaultSize, 0, wxDefaultValidator,
                            "button");
    // The links take the keyboard focus too; Return still closes the box, as it always did.
    ok->SetDefault();
    ok->SetFocus();

    MoveDownWhereItemsOverlap(this);
    GrowToHoldItems(this);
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
