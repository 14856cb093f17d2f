// The colour buttons: each opens a colour dialog and keeps the chosen colour; background,
// font and border colours also keep the text form that the style sheet uses. Each button shows
// its colour in a swatch, a crossed one for a colour never chosen, and says it to assistive
// technology.
#include "app/accessible_names.h"
#include "app/command_ids.h"
#include "app/main_frame.h"
#include "app/setting_tooltips.h"
#include "style/colour_chooser.h"

#include <wx/button.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/settings.h>

#include <optional>

namespace {

const int kSwatchSize = 12;

// A square with a grey frame, filled with the colour; a colour never chosen leaves it clear
// and crossed, so that it cannot be taken for a white one. Under a dark theme the grey is
// lighter, so the frame and cross stand out from the dark button.
wxBitmap Swatch(const std::optional<RgbColour>& colour)
{
    const unsigned char grey = wxSystemSettings::GetAppearance().IsDark() ? 176 : 96;
    wxImage image(kSwatchSize, kSwatchSize);
    image.InitAlpha();
    for (int y = 0; y < kSwatchSize; ++y) {
        for (int x = 0; x < kSwatchSize; ++x) {
            const bool frame = x == 0 || y == 0 || x == kSwatchSize - 1 || y == kSwatchSize - 1;
            const bool cross = !colour && (x == y || x + y == kSwatchSize - 1);
            if (frame || cross)
                image.SetRGB(x, y, grey, grey, grey);
            else if (colour)
                image.SetRGB(x, y, colour->red, colour->green, colour->blue);
            image.SetAlpha(x, y, frame || cross || colour ? wxIMAGE_ALPHA_OPAQUE : wxIMAGE_ALPHA_TRANSPARENT);
        }
    }
    return wxBitmap(image);
}

// A colour button: the setting it chooses, its dialog's title and custom colours, and the colour
// its dialog starts at while a colour written as text was never chosen.
struct ColourButton {
    int id;
    SettingMember member;
    const char* dialogTitle;
    CustomColourPalette (*palette)();
    RgbColour unchosen;
};

const ColourButton kColourButtons[] = {
    {ID_MENU_COLOUR, &StyleSettings::menuColour, "Choose the menu colour", BlueRamp, kInitialMenuColour},
    {ID_HOVER_COLOUR, &StyleSettings::hoverColour, "Choose the hover colour - OnMouseOver", BlueRamp,
     kInitialHoverColour},
    {ID_BACKGROUND_COLOUR, &StyleSettings::backgroundColourText, "Choose the background colour", GreyRamp,
     kInitialBackgroundColour},
    {ID_FONT_COLOUR, &StyleSettings::fontColourText, "Choose the font colour", BlueRamp, kInitialFontColour},
    {ID_BORDER_COLOUR, &StyleSettings::borderColourText, "Choose the border colour", BlueRamp,
     kInitialBorderColour},
};

// The button's colour in the settings: a colour that paints from the start always has one; a
// colour written as text has one once it was chosen.
std::optional<RgbColour> ChosenColour(const ColourButton& button, const StyleSettings& settings)
{
    if (const auto* member = std::get_if<RgbColour StyleSettings::*>(&button.member))
        return settings.**member;
    RgbColour colour;
    if (!ParseColourText(settings.*std::get<wxString StyleSettings::*>(button.member), colour))
        return std::nullopt;
    return colour;
}

void SetColour(const ColourButton& button, const RgbColour& colour, StyleSettings& settings)
{
    if (const auto* member = std::get_if<RgbColour StyleSettings::*>(&button.member))
        settings.**member = colour;
    else
        settings.*std::get<wxString StyleSettings::*>(button.member) = ColourText(colour);
}

}  // namespace

wxButton* MainFrame::GetColourButton(int id) const
{
    return stylePanel ? dynamic_cast<wxButton*>(stylePanel->FindWindow(id)) : nullptr;
}

void MainFrame::ShowColourSwatches()
{
    for (const ColourButton& colourButton : kColourButtons) {
        wxButton* button = GetColourButton(colourButton.id);
        if (!button)
            continue;
        const std::optional<RgbColour> colour = ChosenColour(colourButton, otherSettings);
        button->SetBitmap(Swatch(colour), wxLEFT);
        const wxString tooltip = SettingTooltip(SettingRowOf(colourButton.member));
        if (button->GetToolTipText() != tooltip)
            button->SetToolTip(tooltip);
        DescribeControl(button, ColourButtonDescription(colour, tooltip));
    }
}

void MainFrame::ChooseSettingColour(int id)
{
    for (const ColourButton& button : kColourButtons) {
        if (button.id != id)
            continue;
        RgbColour colour = ChosenColour(button, otherSettings).value_or(button.unchosen);
        if (ChooseColour(this, button.dialogTitle, button.palette(), colour)) {
            SetColour(button, colour, otherSettings);
            RecordChange(SettingRowOf(button.member).stepName);
        }
    }
    ShowColourSwatches();
}

void MainFrame::OnMenuColour(wxCommandEvent&)
{
    ChooseSettingColour(ID_MENU_COLOUR);
}

void MainFrame::OnHoverColour(wxCommandEvent&)
{
    ChooseSettingColour(ID_HOVER_COLOUR);
}

void MainFrame::OnBackgroundColour(wxCommandEvent&)
{
    ChooseSettingColour(ID_BACKGROUND_COLOUR);
}

void MainFrame::OnFontColour(wxCommandEvent&)
{
    ChooseSettingColour(ID_FONT_COLOUR);
}

void MainFrame::OnBorderColour(wxCommandEvent&)
{
    ChooseSettingColour(ID_BORDER_COLOUR);
}
