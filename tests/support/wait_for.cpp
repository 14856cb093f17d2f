#include "support/wait_for.h"

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

namespace {
void PumpOnce()
{
    if (wxTheApp) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
    wxMilliSleep(5);
}
}  // namespace

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    wxStopWatch watch;
    while (!condition()) {
        if (watch.Time() > timeoutMs)
            return condition();
        PumpOnce();
    }
    return true;
}

void PumpEvents(int milliseconds)
{
    wxStopWatch watch;
    while (watch.Time() < milliseconds)
        PumpOnce();
}
