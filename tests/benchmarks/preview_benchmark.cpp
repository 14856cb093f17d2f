// How soon the Preview shows a change: three quick changes of the entries (Delete All, Undo,
// Redo, Undo of the default menu), then the time from the last of them until the preview has
// loaded the page they make. The preview's own timer runs as it does for a user. Needs a
// display (run it under xvfb-run); scripts/bench-generate.sh reports the median.
#include "app/command_ids.h"
#include "app/main_app.h"
#include "app/main_frame.h"
#include "app/preview_frame.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

class BenchmarkApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

using Clock = std::chrono::steady_clock;

// Runs the toolkit's events until `done` holds or ten seconds have passed.
bool PumpUntil(const std::function<bool()>& done)
{
    const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (Clock::now() > end)
            return false;
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(1);
    }
    return true;
}

void Command(MainFrame* frame, wxEventType type, int id)
{
    wxCommandEvent event(type, id);
    frame->GetEventHandler()->ProcessEvent(event);
}

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchmarkApp);

int main(int argc, char** argv)
{
    // WebKit under a virtual display without a GPU, in a container.
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0);
    setenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1", 0);
    char configuration[] = "/tmp/orrelis-preview-benchmark-XXXXXX";
    setenv("XDG_CONFIG_HOME", mkdtemp(configuration), 1);
    if (!wxEntryStart(argc, argv))
        return 1;
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    delete wxLog::SetActiveTarget(new wxLogStderr);

    MainFrame* frame = new MainFrame(kProgramTitle, 20, 20);
    frame->Show();
    Command(frame, wxEVT_MENU, ID_PREVIEW);
    PreviewFrame* preview = frame->GetPreview();
    const auto drawn = [preview] { return preview && preview->LoadedCount() == preview->RedrawCount() &&
                                          !preview->GetRedrawTimer().IsRunning(); };
    if (!preview || !PumpUntil(drawn)) {
        std::fprintf(stderr, "preview benchmark: the preview did not draw its first page\n");
        return 2;
    }
    std::vector<double> milliseconds;
    for (int round = 0; round < 15; ++round) {
        const int redraws = preview->RedrawCount();
        Command(frame, wxEVT_BUTTON, ID_DELETE_ALL);
        Command(frame, wxEVT_MENU, ID_UNDO);
        Command(frame, wxEVT_MENU, ID_REDO);
        Command(frame, wxEVT_MENU, ID_UNDO);
        const Clock::time_point last = Clock::now();
        if (!PumpUntil([&] { return preview->RedrawCount() > redraws && drawn(); })) {
            std::fprintf(stderr, "preview benchmark: a change was not drawn\n");
            return 2;
        }
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - last).count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("preview redraw after the last of quick changes: median %.0f ms, slowest %.0f ms "
                "(target <= 300)\n",
                milliseconds[milliseconds.size() / 2], milliseconds.back());
    frame->Destroy();
    wxTheApp->ProcessIdle();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
