#include "app/item_text_dialog.h"

#include "app/accessible_names.h"

#include <wx/msgdlg.h>
#include <wx/textctrl.h>

namespace {

// The prompt shown in every title and link dialog.
const char* const kItemDialogPrompt = "Don't use + or |";

void ShowTextProblem(wxWindow* parent, const wxString& caption, const wxString& problem)
{
    wxMessageDialog message(parent, problem, caption, wxOK | wxICON_WARNING);
    message.ShowModal();
}

}  // namespace

ItemTextDialog::ItemTextDialog(ItemText kind, const wxString& caption, const wxString& defaultText)
    : wxTextEntryDialog(nullptr, kItemDialogPrompt, caption, defaultText, wxOK | wxCANCEL), kind(kind)
{
    PresentAsDialog(this);
    // The prompt is the same in both dialogs; the field is named by what it asks for.
    NameControl(m_textctrl, kind == ItemText::Title ? "Title" : "Link");
}

bool ItemTextDialog::Validate()
{
    // Returning false is what keeps the dialog open. The base class validates only a text that has
    // passed this check.
    if (const std::optional<wxString> problem = ItemTextProblem(kind, GetValue())) {
        ShowTextProblem(this, GetTitle(), *problem);
        return false;
    }
    return wxTextEntryDialog::Validate();
}

std::optional<wxString> AskForItemText(ItemText kind, const wxString& caption, const wxString& defaultText)
{
    wxString text = defaultText;
    for (;;) {
        // Each round opens a new dialog with the text last entered, so a refused text can be
        // corrected instead of typed again from the default.
        ItemTextDialog dialog(kind, caption, text);
        if (dialog.ShowModal() != wxID_OK)
            return std::nullopt;
        text = dialog.GetValue();
        // The dialog's own OK refuses such a text; this catches an OK that bypassed it.
        const std::optional<wxString> problem = ItemTextProblem(kind, text);
        if (!problem)
            return text;
        ShowTextProblem(nullptr, caption, *problem);
    }
}
