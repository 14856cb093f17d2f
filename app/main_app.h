#pragma once
// The application object: names the program, registers the image formats the background
// image writer needs, reads the optional window position and opens the main window.

#include <wx/app.h>
#include <wx/cmdline.h>
#include <wx/gdicmn.h>

class MainApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

private:
    wxArrayString m_positionArguments;
};

// The window position from the plain command-line arguments: exactly two arguments are read
// as "%d" would read them, anything else keeps (50, 50); a coordinate whose argument does not
// start with a number stays 50.
wxPoint ParseWindowPosition(const wxArrayString& arguments);
