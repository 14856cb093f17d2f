#include "style/style_settings.h"

wxString ColourText(const RgbColour& colour)
{
    return wxString::Format("#%02X%02X%02X", colour.red, colour.green, colour.blue);
}
