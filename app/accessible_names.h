#pragma once
// What assistive technologies hear for the main window's controls. Each label of the settings
// panel stands below the control it names, and GTK's guess pairs every label with the control
// after it; these calls give each control its own label instead. On GTK this goes through the
// native widget's ATK object, since the toolkit's accessibility classes exist only on Windows.

#include <wx/string.h>

class wxWindow;

// Makes `label` the label of `control`: the control's name becomes the label's text (without
// its trailing line break) and the two are related to each other, and to nothing else.
void LabelControl(wxWindow* control, wxWindow* label);

// Names a control that has no label of its own.
void NameControl(wxWindow* control, const wxString& name);

