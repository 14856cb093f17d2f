#pragma once
// Include this instead of <wx/testing.h>: a dialog that a test did not expect (or an expected
// one that never came) becomes a GoogleTest failure, and the dialog is cancelled instead of
// being shown for real, so a test never hangs on it.

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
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

// What a text-entry dialog showed when it came up.
struct SeenTextEntry {
    wxString caption;
    wxString defaultText;
    wxWindow* parent = nullptr;
};

// Answers a text-entry dialog: keeps its default and confirms it, types a text and confirms
// it, or cancels it. Records what the dialog showed when `seen` is given.
class ExpectTextEntry : public wxExpectModalBase<wxTextEntryDialog, ExpectTextEntry> {
public:
    static ExpectTextEntry ConfirmDefault(SeenTextEntry* seen = nullptr) { return {Answer::Default, "", seen}; }
    static ExpectTextEntry Type(const wxString& text, SeenTextEntry* seen = nullptr)
    {
        return {Answer::Type, text, seen};
    }
    static ExpectTextEntry Cancel(SeenTextEntry* seen = nullptr) { return {Answer::Cancel, "", seen}; }

protected:
    int OnInvoked(wxTextEntryDialog* dialog) const override
    {
        if (m_seen) {
            m_seen->caption = dialog->GetTitle();
            m_seen->defaultText = dialog->GetValue();
            m_seen->parent = dialog->GetParent();
        }
        switch (m_answer) {
        case Answer::Cancel:
            return wxID_CANCEL;
        case Answer::Type:
            dialog->SetValue(m_text);
            return wxID_OK;
        case Answer::Default:
            break;
        }
        return wxID_OK;
    }

private:
    enum class Answer { Default, Type, Cancel };
    ExpectTextEntry(Answer answer, const wxString& text, SeenTextEntry* seen)
        : m_answer(answer), m_text(text), m_seen(seen)
    {
    }

    Answer m_answer;
    wxString m_text;
    SeenTextEntry* m_seen;
};

// Answers a message box with `answer` after checking that its message (or extended message)
// holds `part`; records the whole message when `seen` is given.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
public:
    explicit ExpectMessage(const wxString& part, int answer = wxID_OK, wxString* seen = nullptr)
        : m_part(part), m_answer(answer), m_seen(seen)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        const wxString message = dialog->GetMessage() + "\n" + dialog->GetExtendedMessage();
        if (m_seen)
            *m_seen = message;
        EXPECT_NE(message.Find(m_part), wxNOT_FOUND) << message.ToStdString(wxConvUTF8);
        return m_answer;
    }

private:
    wxString m_part;
    int m_answer;
    wxString* m_seen;
};
