#include "app/recent_sites.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

namespace {
const char* const kConfigurationName = "orrelis";
const char* const kHistoryGroup = "/RecentSites";
}  // namespace

wxString RecentSites::ConfigurationFile()
{
    wxStandardPaths& paths = wxStandardPaths::Get();
    // Without this layout, GetUserConfigDir gives the home folder itself.
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    wxFileName file(paths.GetUserConfigDir(), wxString(kConfigurationName) + ".conf");
    file.AppendDir(kConfigurationName);
    return file.GetFullPath();
}

RecentSites::RecentSites()
{
    wxLogNull quiet;  // a first start has no file yet; that is no error worth a message
    const wxString file = ConfigurationFile();
    config = std::make_unique<wxFileConfig>(kConfigurationName, wxEmptyString, file, wxEmptyString,
                                            wxCONFIG_USE_LOCAL_FILE);
    config->SetPath(kHistoryGroup);
    history.Load(*config);
    config->SetPath("/");
}

// Defined here because unique_ptr needs the complete wxFileConfig to delete it.
RecentSites::~RecentSites() = default;

void RecentSites::ShowIn(wxMenu* menu)
{
    // Attached first, so that later additions also reach this menu.
    history.UseMenu(menu);
    history.AddFilesToMenu(menu);
}

void RecentSites::Add(const wxString& folder)
{
    // A folder already listed moves to the top instead of appearing twice.
    history.AddFileToHistory(folder);
    Keep();
}

wxString RecentSites::Get(size_t index) const
{
    return index < history.GetCount() ? history.GetHistoryFile(index) : wxString();
}

size_t RecentSites::Count() const
{
    return history.GetCount();
}

wxConfigBase& RecentSites::Configuration()
{
    return *config;
}

void RecentSites::Keep()
{
    wxLogNull quiet;  // a configuration folder that cannot be written costs only the list
    // wxFileConfig does not create missing folders, so this precedes the flush.
    wxFileName::Mkdir(wxFileName(ConfigurationFile()).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    config->SetPath(kHistoryGroup);
    history.Save(*config);
    config->SetPath("/");
    config->Flush();
}
