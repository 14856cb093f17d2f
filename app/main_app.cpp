#include "app/main_app.h"

#include "app/main_frame.h"
#include "app/window_position.h"
#include "generator/files/unfinished_file.h"
#include "program_version.h"

#include <wx/display.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <vector>

const char* const kProgramTitle = "Orrelis " ORRELIS_VERSION_TEXT;

namespace {

std::vector<wxRect> ScreenAreas()
{
    std::vector<wxRect> screens;
    for (unsigned int i = 0; i < wxDisplay::GetCount(); ++i)
        screens.push_back(wxDisplay(i).GetGeometry());
    return screens;
}

}  // namespace

bool MainApp::OnInit()
{
    SetAppName(kProgramTitle);
    SetVendorName(kProgramTitle);
    // A signal during Generate leaves no temporary file in the output folder.
    RemoveUnfinishedFileOnSignals();
    wxInitAllImageHandlers();
    // The toolkit's standard processing (usage text on --help, refusal of an unknown switch),
    // run on a command line where a negative coordinate is a plain argument.
    wxArrayString commandLine;
    for (int i = 0; i < argc; ++i)
        commandLine.Add(argv[i]);
    const wxArrayString arguments = WithNegativeNumbersAsArguments(commandLine);
    std::vector<wxChar*> arrayOfArguments;
    for (const wxString& argument : arguments)
        arrayOfArguments.push_back(const_cast<wxChar*>(argument.wc_str()));
    wxCmdLineParser parser(static_cast<int>(arrayOfArguments.size()), arrayOfArguments.data());
    OnInitCmdLine(parser);
    bool proceed = false;
    switch (parser.Parse(false)) {
    case -1: proceed = OnCmdLineHelp(parser); break;
    case 0: proceed = OnCmdLineParsed(parser); break;
    default: proceed = OnCmdLineError(parser); break;
    }
    if (!proceed)
        return false;

    const StartRequest request = ParseStartArguments(
        m_plainArguments, [](const wxString& path) { return wxFileName::DirExists(path); });
    MainFrame* frame = new MainFrame(kProgramTitle, request.position.x, request.position.y,
                                     request.positionGiven ? StartPlace::Given : StartPlace::Kept);
    // A kept place may lie on a screen that is no longer there.
    frame->Move(KeepOnScreens(frame->GetNormalRect(), ScreenAreas()));
    frame->Show(true);
    SetTopWindow(frame);
    if (!request.siteFolder.empty())
        frame->OpenSite(request.siteFolder);
    return true;
}

int MainApp::OnExit()
{
    return 0;
}

void MainApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    // The toolkit's help and verbose switches, plus any number of plain arguments: a site
    // folder and/or the window position.
    wxApp::OnInitCmdLine(parser);
    parser.AddParam("[FOLDER] [x y]", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE);
}

bool MainApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    m_plainArguments.clear();
    for (size_t i = 0; i < parser.GetParamCount(); ++i)
        m_plainArguments.Add(parser.GetParam(i));
    return wxApp::OnCmdLineParsed(parser);
}
