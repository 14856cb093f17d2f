#pragma once
// Lets the user pick one colour in the toolkit's colour dialog, opened with its custom-colour
// part expanded and a fixed palette of custom colours that is not kept afterwards.

#include "style/colour_palette.h"

class wxWindow;

// Shows the dialog modally with `colour` as its current colour. On OK stores the chosen colour
// in `colour` and returns true; on Cancel leaves it and returns false.
bool ChooseColour(wxWindow* parent, const wxString& title, const CustomColourPalette& palette,
                  RgbColour& colour);
