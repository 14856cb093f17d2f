// The five colour buttons: each opens a colour dialog and keeps the chosen colour; background,
// font and border colours also keep the text form that the style sheet uses.
#include "app/main_frame.h"
#include "style/colour_chooser.h"

void MainFrame::OnMenuColour(wxCommandEvent&)
{
    ChooseColour(this, "Choose the menu colour", BlueRamp(), menuColour);
}

void MainFrame::OnHoverColour(wxCommandEvent&)
{
    ChooseColour(this, "Choose the hover colour - OnMouseOver", BlueRamp(), hoverColour);
}

void MainFrame::OnBackgroundColour(wxCommandEvent&)
{
    if (ChooseColour(this, "Choose the background colour", GreyRamp(), backgroundColour))
        backgroundColourText = ColourText(backgroundColour);
}

void MainFrame::OnFontColour(wxCommandEvent&)
{
    if (ChooseColour(this, "Choose the font colour", BlueRamp(), fontColour))
        fontColourText = ColourText(fontColour);
}

void MainFrame::OnBorderColour(wxCommandEvent&)
{
    if (ChooseColour(this, "Choose the border colour", BlueRamp(), borderColour))
        borderColourText = ColourText(borderColour);
}
