#include "app/main_app.h"

#include "app/command_ids.h"
#include "app/main_frame.h"

#include <wx/image.h>

#include <cstdio>

const char* const kProgramTitle = "Orrelis 0.1.4";

namespace {
const int kDefaultCoordinate = 50;

void ReadCoordinate(const wxString& argument, int& coordinate)
{
    int value = 0;
    if (std::sscanf(argument.utf8_str().data(), "%d", &value) == 1)
        coordinate = value;
}
}  // namespace

wxPoint ParseWindowPosition(const wxArrayString& arguments)
{
    wxPoint position(kDefaultCoordinate, kDefaultCoordinate);
    if (arguments.size() == 2) {
        ReadCoordinate(arguments[0], position.x);
        ReadCoordinate(arguments[1], position.y);
    }
    return position;
}

bool MainApp::OnInit()
{
    SetAppName(kProgramTitle);
    SetVendorName(kProgramTitle);
    wxInitAllImageHandlers();
    // The standard processing shows the usage text and refuses on --help or an unknown switch.
    if (!wxApp::OnInit())
        return false;

    const wxPoint position = ParseWindowPosition(m_positionArguments);
    MainFrame* frame = new MainFrame(kProgramTitle, position.x, position.y);
    frame->Show(true);
    SetTopWindow(frame);
    return true;
}

int MainApp::OnExit()
{
    return 0;
}

void MainApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    // The toolkit's help and verbose switches, plus up to any number of plain arguments; only
    // exactly two of them are used as the position.
    wxApp::OnInitCmdLine(parser);
    parser.AddParam("x y", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE);
}

bool MainApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    m_positionArguments.clear();
    for (size_t i = 0; i < parser.GetParamCount(); ++i)
        m_positionArguments.Add(parser.GetParam(i));
    return wxApp::OnCmdLineParsed(parser);
}
