// Time of one whole Generate run of the default menu into a temporary folder, through a real
// main window. Needs a display (run it under xvfb-run).
#include <benchmark/benchmark.h>

#include "app/command_ids.h"
#include "app/main_app.h"
#include "app/main_frame.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/textctrl.h>

#include <cstdlib>

namespace {

class BenchmarkApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void GenerateDefaultMenu(benchmark::State& state)
{
    char pattern[] = "/tmp/orrelis-benchmark-XXXXXX";
    const wxString folder = mkdtemp(pattern);
    MainFrame* frame = new MainFrame(kProgramTitle, 50, 50);
    frame->GetOutputDirectoryField()->SetValue(folder);
    for (auto _ : state) {
        wxCommandEvent generate(wxEVT_BUTTON, ID_GENERATE);
        frame->GetEventHandler()->ProcessEvent(generate);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}
BENCHMARK(GenerateDefaultMenu)->Unit(benchmark::kMillisecond);

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchmarkApp);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!wxEntryStart(argc, argv))
        return 1;
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    benchmark::RunSpecifiedBenchmarks();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
