#pragma once
// Answers the toolkit's colour dialog from a test: records what it offered and chooses a
// colour with OK, or cancels.

#include "style/colour_palette.h"
#include "style/style_settings.h"
#include "support/dialog_testing.h"

#include <wx/colordlg.h>

#include <optional>

// Reaches the native dialog's protected copy step: the GTK dialog reads its colour back from
// the widget, so the widget must be given the colour the test chooses.
// The dialog is not a ColourDialogAccess, so it is never cast to one: a pointer to the
// protected member, taken inside the derived class, applies to any wxColourDialog.
class ColourDialogAccess : public wxColourDialog {
public:
    static void CopyColourToWidget(wxColourDialog* dialog)
    {
        (dialog->*&ColourDialogAccess::ColourDataToDialog)();
    }
};

struct SeenColourDialog {
    wxString title;
    bool full = false;
    RgbColour current;
    CustomColourPalette palette;
    wxWindow* parent = nullptr;
};

inline RgbColour ToRgb(const wxColour& colour)
{
    return RgbColour{colour.Red(), colour.Green(), colour.Blue()};
}

class ExpectColourDialog : public wxExpectModalBase<wxColourDialog, ExpectColourDialog> {
public:
    // Chooses `chosen` with OK, or cancels when it is empty; records what the dialog offered.
    ExpectColourDialog(std::optional<RgbColour> chosen, SeenColourDialog* seen)
        : m_chosen(chosen), m_seen(seen)
    {
    }

protected:
    int OnInvoked(wxColourDialog* dialog) const override
    {
        wxColourData& data = dialog->GetColourData();
        m_seen->title = dialog->GetTitle();
        m_seen->full = data.GetChooseFull();
        m_seen->current = ToRgb(data.GetColour());
        m_seen->parent = dialog->GetParent();
        for (int i = 0; i < kCustomColourCount; ++i)
            m_seen->palette[i] = ToRgb(data.GetCustomColour(i));
        if (!m_chosen)
            return wxID_CANCEL;
        data.SetColour(wxColour(m_chosen->red, m_chosen->green, m_chosen->blue));
        ColourDialogAccess::CopyColourToWidget(dialog);
        return wxID_OK;
    }

private:
    std::optional<RgbColour> m_chosen;
    SeenColourDialog* m_seen;
};

