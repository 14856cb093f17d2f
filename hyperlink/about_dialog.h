#pragma once
// The About box: program name and version, a notice, the toolkit version, a credit and three
// links, closed with its OK button, the close box or a close request.

#include <wx/dialog.h>

class AboutDialog : public wxDialog {
public:
    AboutDialog(wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxString& title = "About this cool tool",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(280, 225),
                long style = wxDEFAULT_DIALOG_STYLE);

private:
    void OnOkButton(wxCommandEvent& event);
    void OnOkMenu(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
