#pragma once
// A fresh folder under /tmp for one test, removed with everything in it afterwards.

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <cstdlib>
#include <string>

class TempFolder {
public:
    // `suffix` lets a test give the folder a name with awkward characters.
    explicit TempFolder(const std::string& suffix = "")
    {
        char pattern[] = "/tmp/orrelis-test-XXXXXX";
        m_base = mkdtemp(pattern);
        m_path = m_base;
        if (!suffix.empty()) {
            m_path = m_base + "/" + suffix;
            wxMkdir(wxString::FromUTF8(m_path), 0777);
        }
    }
    ~TempFolder() { wxFileName::Rmdir(wxString::FromUTF8(m_base), wxPATH_RMDIR_RECURSIVE); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    wxString WxPath() const { return wxString::FromUTF8(m_path); }
    std::string Child(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_base;
    std::string m_path;
};

// Runs code with the process in another working directory and comes back afterwards.
class WorkingDirectoryScope {
public:
    explicit WorkingDirectoryScope(const wxString& directory) : m_previous(wxGetCwd())
    {
        wxSetWorkingDirectory(directory);
    }
    ~WorkingDirectoryScope() { wxSetWorkingDirectory(m_previous); }

private:
    wxString m_previous;
};
