// Test entry point with a live toolkit: the tests create real windows under an X server.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class TestApp : public wxApp {
public:
    // The base would parse the test runner's own arguments, so it is not called.
    bool OnInit() override { return true; }
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.ToStdString().c_str(), line)
        << "toolkit assertion in " << func.ToStdString() << ": " << cond.ToStdString() << " "
        << msg.ToStdString();
}

// Catches any modal dialog that no test expected: fails and cancels it instead of hanging.
class StrayDialogHook : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle().ToStdString() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The program keeps its recent sites in the user's configuration folder: the tests keep
    // theirs in a folder of their own, never in the user's.
    char configPattern[] = "/tmp/orrelis-test-config-XXXXXX";
    const char* configFolder = mkdtemp(configPattern);
    if (configFolder)
        setenv("XDG_CONFIG_HOME", configFolder, 1);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit (is there a display?)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    wxSetAssertHandler(FailOnAssert);
    // Messages go to stderr, never to a message box that would block the run.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxInitAllImageHandlers();
    // GTK reads the MIME database (which tells its image loaders a PNG from an SVG) and the
    // icon folders once, from the data folders of the moment. Read now, before any test points
    // the data folders at a sandbox that is gone again afterwards.
    wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX);
    wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_OTHER, wxSize(16, 16));

    StrayDialogHook strayDialogs;
    strayDialogs.Register();
    const int result = RUN_ALL_TESTS();
    strayDialogs.Unregister();

    wxTheApp->OnExit();
    wxEntryCleanup();
    if (configFolder)
        std::system((std::string("rm -rf '") + configFolder + "'").c_str());
    return result;
}
