#include "app/window_position.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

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
    // Base 10 makes "0x20" read as 0. A number too long for long long comes back as that type's
    // limit, which the clamp below turns into the int limit.
    const long long value = std::strtoll(start, &end, 10);
    if (end == start)
        return;
    coordinate = static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max()));
}

bool IsNegativeNumber(const wxString& argument)
{
    return argument.length() >= 2 && argument[0] == '-' && wxIsdigit(argument[1]);
}

long long OverlapArea(const wxRect& a, const wxRect& b)
{
    const wxRect overlap = a.Intersect(b);
    // Widened before multiplying, since width times height can exceed an int.
    return overlap.IsEmpty() ? 0 : static_cast<long long>(overlap.width) * overlap.height;
}

int KeepWithin(int start, int length, int areaStart, int areaLength)
{
    // Without this test a window larger than the area would give std::clamp an upper bound below
    // its lower one, which is undefined.
    if (length >= areaLength)
        return areaStart;
    // A window 400 wide at 1800, in an area 1920 wide starting at 0, moves to 1520.
    return std::clamp(start, areaStart, areaStart + areaLength - length);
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

StartRequest ParseStartArguments(const wxArrayString& arguments,
                                 const std::function<bool(const wxString&)>& isFolder)
{
    StartRequest request;
    if (arguments.size() == 1 && isFolder(arguments[0])) {
        request.siteFolder = arguments[0];
    } else if (arguments.size() == 3) {
        request.siteFolder = arguments[0];
        wxArrayString position;
        position.Add(arguments[1]);
        position.Add(arguments[2]);
        request.position = ParseWindowPosition(position);
        request.positionGiven = true;
    } else {
        request.position = ParseWindowPosition(arguments);
        request.positionGiven = arguments.size() == 2;
    }
    return request;
}

wxArrayString WithNegativeNumbersAsArguments(const wxArrayString& commandLine)
{
    wxArrayString result;
    bool optionsEnded = false;
    for (size_t i = 0; i < commandLine.size(); ++i) {
        const wxString& argument = commandLine[i];
        if (i > 0 && !optionsEnded && IsNegativeNumber(argument)) {
            result.Add("--");
            optionsEnded = true;
        }
        if (i > 0 && argument == "--")
            optionsEnded = true;
        result.Add(argument);
    }
    return result;
}

wxPoint KeepOnScreens(const wxRect& window, const std::vector<wxRect>& screens)
{
    if (screens.empty())
        return window.GetTopLeft();
    for (const wxRect& screen : screens) {
        if (screen.Contains(window))
            return window.GetTopLeft();
    }
    const wxRect* best = &screens.front();
    long long bestArea = 0;
    for (const wxRect& screen : screens) {
        const long long area = OverlapArea(window, screen);
        // Strictly greater, so a tie keeps the earlier screen and no overlap keeps the first.
        if (area > bestArea) {
            bestArea = area;
            best = &screen;
        }
    }
    return wxPoint(KeepWithin(window.x, window.width, best->x, best->width),
                   KeepWithin(window.y, window.height, best->y, best->height));
}
