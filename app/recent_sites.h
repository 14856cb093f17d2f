#pragma once
// The sites last opened or generated, newest first, shown under File > Open Recent and kept
// between runs in the user's configuration folder ($XDG_CONFIG_HOME/orrelis, or
// ~/.config/orrelis), under a name without the version so that an update keeps them. The
// window's other state is kept in the same file, through Configuration().

#include <wx/filehistory.h>

#include <memory>

class wxConfigBase;
class wxFileConfig;
class wxMenu;

class RecentSites {
public:
    // Reads the list kept so far; a missing or unreadable file gives an empty list.
    RecentSites();
    ~RecentSites();

    // The submenu that lists the sites; its entries send wxID_FILE1 onwards.
    void ShowIn(wxMenu* menu);
    // Puts the folder first and keeps the list at once.
    void Add(const wxString& folder);
    // The folder of entry `index` (0 for wxID_FILE1), empty when there is none.
    wxString Get(size_t index) const;
    size_t Count() const;

    // Where the list is kept.
    static wxString ConfigurationFile();

    // The whole configuration, for the window's other state; Keep() writes it to the file.
    wxConfigBase& Configuration();
    void Keep();

private:

    std::unique_ptr<wxFileConfig> config;
    wxFileHistory history;
};
