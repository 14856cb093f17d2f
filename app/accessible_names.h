#pragma once
// What assistive technologies hear for the main window's controls. Each label of the settings
// panel stands below the control it names, and GTK's guess pairs every label with the control
// after it; these calls give each control its own label instead. On GTK this goes through the
// native widget's ATK object, since the toolkit's accessibility classes exist only on Windows.

#include <wx/string.h>

#include <functional>

class wxListBox;
class wxWindow;

// Makes `label` the label of `control`: the control's name becomes the label's text (without
// its trailing line break) and the two are related to each other, and to nothing else.
void LabelControl(wxWindow* control, wxWindow* label);

// Names a control that has no label of its own.
void NameControl(wxWindow* control, const wxString& name);


// The text a screen reader reads after the control's name.
void DescribeControl(wxWindow* control, const wxString& description);

// Every static text below `parent` whose text ends in a line break is named without it: the
// labels keep their line breaks on the screen, a screen reader does not read them.
void NameLabelsWithoutLineBreaks(wxWindow* parent);

// A top-level window that GTK presents as a frame is presented as the dialog it is, and its
// labels named without their line breaks.
void PresentAsDialog(wxWindow* dialog);

// A choice (a GTK combo box) gives the keyboard focus to a button inside it that assistive
// technology never meets: the choice itself then says it is focusable and focused.
void ReportFocusOfChoice(wxWindow* choice);

// After every change of the list's rows or selection, once the change is done, the selected
// row's accessible description becomes `describe(row)`; a row no longer selected loses it.
void DescribeSelectedRow(wxListBox* list, std::function<wxString(int row)> describe);
