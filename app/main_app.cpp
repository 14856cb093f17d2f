#include "app/main_app.h"

#include "app/command_ids.h"
#include "app/main_frame.h"
#include "program_version.h"

#include <wx/image.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

const char* const kProgramTitle = "Orrelis " ORRELIS_VERSION_TEXT;

namespace {
const int kDefaultCoordinate = 50;

// Reads a leading decimal integer the way "%d" does: blanks skipped, an optional sign, digits
// up to the first other character. A number beyond the int range is clamped to it, where "%d"
// would be undefined.
void ReadCoordinate(const wxString& argument, int& coordinate)
{
    const wxScopedCharBuffer text = argument.utf8_str();
    const char* start = text.data();
    while (std::isspace(static_cast<unsigned char>(*start)))
        ++start;
    char* end = nullptr;
    const long long value = std::strtoll(start, &end, 10);
    if (end == start)
        return;
    coordinate = static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max()));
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
