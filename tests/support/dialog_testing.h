#pragma once
// Include this instead of <wx/testing.h>: a dialog that a test did not expect (or an expected
// one that never came) becomes a GoogleTest failure, and the dialog is cancelled instead of
// being shown for real, so a test never hangs on it.

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/textdlg.h>

class GTestModalHook;
#define wxTEST_DIALOG_HOOK_CLASS GTestModalHook
#include <wx/testing.h>

class GTestModalHook : public wxTestingModalHook {
public:
    GTestModalHook(const char* file, int line, const char* func)
        : wxTestingModalHook(file, line, func), m_file(file), m_line(line)
    {
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        const int result = wxTestingModalHook::Enter(dialog);
        return result == wxID_NONE ? wxID_CANCEL : result;
    }

    void ReportFailure(const wxString& message) override
    {
        ADD_FAILURE_AT(m_file, m_line) << message.ToStdString();
    }

private:
    const char* m_file;
    int m_line;
};

// Answers a text-entry dialog: fills in `text` and closes it with OK, or cancels it.
class ExpectTextEntry : public wxExpectModalBase<wxTextEntryDialog, ExpectTextEntry> {
public:
    ExpectTextEntry(const wxString& text, bool confirm = true,
                    wxString* seenCaption = nullptr, wxString* seenDefault = nullptr)
        : m_text(text), m_confirm(confirm), m_seenCaption(seenCaption), m_seenDefault(seenDefault)
    {
    }

protected:
    int OnInvoked(wxTextEntryDialog* dialog) const override
    {
        if (m_seenCaption)
            *m_seenCaption = dialog->GetTitle();
        if (m_seenDefault)
            *m_seenDefault = dialog->GetValue();
        if (!m_confirm)
            return wxID_CANCEL;
        dialog->SetValue(m_text);
        return wxID_OK;
    }

private:
    wxString m_text;
    bool m_confirm;
    wxString* m_seenCaption;
    wxString* m_seenDefault;
};
