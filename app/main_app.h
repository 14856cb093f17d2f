#pragma once
// The application object: names the program, registers the image formats the background
// image writer needs, reads the optional site folder and window position and opens the main
// window.

#include <wx/app.h>
#include <wx/cmdline.h>

// The program's name and version: window title, application and vendor name.
extern const char* const kProgramTitle;

class MainApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

private:
    wxArrayString m_plainArguments;
};
