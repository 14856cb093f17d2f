#include "style/colour_chooser.h"

#include <wx/cmndata.h>
#include <wx/colordlg.h>

bool ChooseColour(wxWindow* parent, const wxString& title, const CustomColourPalette& palette,
                  RgbColour& colour)
{
    wxColourData data;
    data.SetChooseFull(true);
    for (int i = 0; i < kCustomColourCount; ++i)
        data.SetCustomColour(i, wxColour(palette[i].red, palette[i].green, palette[i].blue));
    data.SetColour(wxColour(colour.red, colour.green, colour.blue));

    wxColourDialog dialog(parent, &data);
    dialog.SetTitle(title);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const wxColour chosen = dialog.GetColourData().GetColour();
    colour = RgbColour{chosen.Red(), chosen.Green(), chosen.Blue()};
    return true;
}
