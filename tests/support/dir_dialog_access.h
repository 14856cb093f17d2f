#pragma once
// Reaches the directory chooser's stored path, which the native dialog would set on OK (its
// SetPath() only moves the GTK widget). The dialog is not a DirDialogAccess, so it is never
// cast to one: pointers to the protected members, taken inside the derived class, apply to any
// wxDirDialog.

#include <wx/dirdlg.h>

class DirDialogAccess : public wxDirDialog {
public:
    static void Choose(wxDirDialog* dialog, const wxString& path)
    {
        dialog->*&DirDialogAccess::m_path = path;
        dialog->*&DirDialogAccess::m_paths = wxArrayString(1, &path);
    }
};
