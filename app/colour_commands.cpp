// The five colour buttons: each opens a colour dialog and keeps the chosen colour; background,
// font and border colours also keep the text form that the style sheet uses. Each button shows
// its colour in a swatch, an empty one for a colour never chosen.
#include "app/command_ids.h"
#include "app/main_frame.h"
#include "style/colour_chooser.h"

#include <wx/button.h>
#include <wx/image.h>
#include <wx/panel.h>

#include <optional>

namespace {

const int kSwatchSize = 12;

// A square with a grey frame, filled with the colour or left clear.
wxBitmap Swatch(const std::optional<RgbColour>& colour)
{
    wxImage image(kSwatchSize, kSwatchSize);
    image.InitAlpha();
    for (int y = 0; y < kSwatchSize; ++y) {
        for (int x = 0; x < kSwatchSize; ++x) {
            const bool frame = x == 0 || y == 0 || x == kSwatchSize - 1 || y == kSwatchSize - 1;
            if (frame)
                image.SetRGB(x, y, 96, 96, 96);
            else if (colour)
                image.SetRGB(x, y, colour->red, colour->green, colour->blue);
            image.SetAlpha(x, y, frame || colour ? wxIMAGE_ALPHA_OPAQUE : wxIMAGE_ALPHA_TRANSPARENT);
        }
    }
    return wxBitmap(image);
}

std::optional<RgbColour> ChosenColour(const wxString& text)
{
    RgbColour colour;
    if (!ParseColourText(text, colour))
        return std::nullopt;
    return colour;
}

}  // namespace

wxButton* MainFrame::GetColourButton(int id) const
{
    return stylePanel ? dynamic_cast<wxButton*>(stylePanel->FindWindow(id)) : nullptr;
}

void MainFrame::ShowColourSwatches()
{
    // The menu and hover colours paint the backgrounds from the start, so theirs always shows.
    const std::pair<int, std::optional<RgbColour>> swatches[] = {
        {ID_MENU_COLOUR, menuColour},
        {ID_HOVER_COLOUR, hoverColour},
        {ID_BACKGROUND_COLOUR, ChosenColour(backgroundColourText)},
        {ID_FONT_COLOUR, ChosenColour(fontColourText)},
        {ID_BORDER_COLOUR, ChosenColour(borderColourText)},
    };
    for (const auto& [id, colour] : swatches) {
        if (wxButton* button = GetColourButton(id))
            button->SetBitmap(Swatch(colour), wxLEFT);
    }
}

void MainFrame::OnMenuColour(wxCommandEvent&)
{
    if (ChooseColour(this, "Choose the menu colour", BlueRamp(), menuColour))
        RecordChange("Menu Colour");
    ShowColourSwatches();
}

void MainFrame::OnHoverColour(wxCommandEvent&)
{
    if (ChooseColour(this, "Choose the hover colour - OnMouseOver", BlueRamp(), hoverColour))
        RecordChange("OnMouseOver Colour");
    ShowColourSwatches();
}

void MainFrame::OnBackgroundColour(wxCommandEvent&)
{
    if (ChooseColour(this, "Choose the background colour", GreyRamp(), backgroundColour)) {
        backgroundColourText = ColourText(backgroundColour);
        RecordChange("Background Colour");
    }
    ShowColourSwatches();
}

void MainFrame::OnFontColour(wxCommandEvent&)
{
    if (ChooseColour(this, "Choose the font colour", BlueRamp(), fontColour)) {
        fontColourText = ColourText(fontColour);
        RecordChange("Font Colour");
    }
    ShowColourSwatches();
}

void MainFrame::OnBorderColour(wxCommandEvent&)
{
    if (ChooseColour(this, "Choose the border colour", BlueRamp(), borderColour)) {
        borderColourText = ColourText(borderColour);
        RecordChange("Border Colour");
    }
    ShowColourSwatches();
}
