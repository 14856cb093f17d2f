/*
 * Keeps the toolkit's events running while a test waits, since windows change only as events are
 * handled. The waits share PumpOnce, which also sleeps briefly to spare the processor.
 */
#include "support/wait_for.h"

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/window.h>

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
        // Asks once more when time is up, as the condition may have come true since the loop's
        // test.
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

bool WaitUntilPlaced(wxWindow* window, int quietMs, int timeoutMs)
{
    wxStopWatch watch;
    wxRect last = window->GetScreenRect();
    // Any move restarts the quiet time: after a last change at 200 ms, a quietMs of 300 is met at
    // 500 ms at the earliest.
    long stillSince = 0;
    while (watch.Time() < timeoutMs) {
        PumpOnce();
        const wxRect now = window->GetScreenRect();
        if (now != last) {
            last = now;
            stillSince = watch.Time();
        } else if (watch.Time() - stillSince >= quietMs) {
            return true;
        }
    }
    return false;
}
