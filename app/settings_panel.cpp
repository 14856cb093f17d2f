// The settings panel: one collapsible section container holding the style, item and generate
// panels with every control the user works with.
#include "app/command_ids.h"
#include "app/accessible_names.h"
#include "app/item_line_description.h"
#include "app/main_frame.h"
#include "app/setting_tooltips.h"
#include "generator/files/output_path.h"
#include "hyperlink/hyper_link.h"
#include "menu/item_line.h"
#include "treemulti/tree_multi_ctrl.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

wxSize WidthOnly(int width)
{
    return wxSize(width, wxDefaultCoord);
}

// The width a control was created with is the least it gets. Where its label or parts need
// more (GTK 3 lays a spin control's entry and both arrow buttons side by side, and its theme
// pads button labels generously) it gets the width the toolkit needs, so nothing is clipped or
// left undrawn. Text fields and the log box are not passed here: they scroll.
void WidenToBestWidth(wxWindow* control)
{
    const wxSize specified = control->GetMinSize();
    // The best size never reports less than the minimum, so it is asked without one.
    control->SetMinSize(wxDefaultSize);
    control->InvalidateBestSize();
    const int needed = control->GetBestSize().x;
    control->SetInitialSize(wxSize(std::max(specified.x, needed), specified.y));
}

// Spin controls start at 0 to 100 with value 0, then get their own range; the value is the
// setting's, shown when the control is bound to it.
wxSpinCtrl* AddSpinControl(wxPanel* panel, wxSizer* sizer, const SettingRange& range)
{
    wxSpinCtrl* spin = new wxSpinCtrl(panel, wxID_ANY, "", wxDefaultPosition, WidthOnly(50),
                                      wxSP_ARROW_KEYS, 0, 100, 0);
    sizer->Add(spin, 0, 0, 0);
    spin->SetRange(range.minimum, range.maximum);
    WidenToBestWidth(spin);
    return spin;
}

wxStaticText* AddLabel(wxPanel* panel, wxSizer* sizer, const wxString& text, int width)
{
    wxStaticText* label = new wxStaticText(panel, wxID_ANY, text, wxDefaultPosition, WidthOnly(width));
    WidenToBestWidth(label);
    sizer->Add(label, 0, 0, 0);
    return label;
}

// The labels stand below their controls.
void AddLabelBelow(wxWindow* control, wxPanel* panel, wxSizer* sizer, const wxString& text, int width)
{
    LabelControl(control, AddLabel(panel, sizer, text, width));
}

// Under a light theme the panel is white, as it always was; under a dark one it takes the
// theme's own background, so the theme's light text stays readable on it.
wxColour PanelBackground()
{
    if (wxSystemSettings::GetAppearance().IsDark())
        return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    return *wxWHITE;
}

void AddButton(wxPanel* panel, wxSizer* sizer, int id, const wxString& label, int width)
{
    wxButton* button = new wxButton(panel, id, label, wxDefaultPosition, WidthOnly(width));
    WidenToBestWidth(button);
    sizer->Add(button, 0, 0, 0);
}

}  // namespace

void MainFrame::BindSettingControl(wxWindow* control, const SettingMember& member)
{
    settingControls.push_back({&SettingRowOf(member), control});
    ShowSettingInControl(settingControls.back(), StyleSettings());
}

void MainFrame::BuildSettingsPanel()
{
    treeCtrl = new wxTreeMultiCtrl(this, -1, wxDefaultPosition, wxDefaultSize, wxSIMPLE_BORDER,
                                   wxDefaultValidator, "wxTreeMultiCtrl");
    // Placing a panel copies the container's colour into it, so this comes first.
    treeCtrl->SetBackgroundColour(PanelBackground());

    wxTreeMultiPlacement placement;
    placement.flags = wxTreeMultiCtrl::AdjustBackground;
    placement.offsetX = 8;
    placement.gapBelow = 0;

    BuildStylePanel(placement);
    BuildItemsPanel(placement);
    BuildGeneratePanel(placement);

    treeCtrl->SetVerticalSpacing(10);
    treeCtrl->RelayoutFrom(nullptr);
    ExplainSettingControls();
}

void MainFrame::ExplainSettingControls()
{
    for (const SettingControl& binding : settingControls) {
        binding.control->SetToolTip(SettingTooltip(*binding.row));
        if (dynamic_cast<wxChoice*>(binding.control))
            ReportFocusOfChoice(binding.control);
    }
    NameLabelsWithoutLineBreaks(treeCtrl);
    DescribeSelectedRow(itemList, [this](int row) { return ItemLineDescription(itemList->GetString(row)); });
}

void MainFrame::BuildStylePanel(const wxTreeMultiPlacement& placement)
{
    const wxTreeMultiRef section = treeCtrl->AddTopSection("CSS-Styling", "CSSSTYLING");
    stylePanel = new wxPanel(treeCtrl, wxID_ANY);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);

    AddButton(stylePanel, sizer, ID_MENU_COLOUR, "Menu Colour", 80);
    AddButton(stylePanel, sizer, ID_HOVER_COLOUR, "OnMouseOver Colour", 120);
    AddButton(stylePanel, sizer, ID_BACKGROUND_COLOUR, "Background Colour", 120);
    AddButton(stylePanel, sizer, ID_FONT_COLOUR, "Font Colour", 80);
    AddButton(stylePanel, sizer, ID_BORDER_COLOUR, "Border Colour", 80);

    transparencySpin = AddSpinControl(stylePanel, sizer, kTransparencyRange);
    BindSettingControl(transparencySpin, &StyleSettings::transparency);
    AddLabelBelow(transparencySpin, stylePanel, sizer, "Transparency (%)\n", 200);
    itemWidthSpin = AddSpinControl(stylePanel, sizer, kItemWidthRange);
    BindSettingControl(itemWidthSpin, &StyleSettings::itemWidth);
    AddLabelBelow(itemWidthSpin, stylePanel, sizer, "Menu Item Width (px)\n", 200);
    fontSizeSpin = AddSpinControl(stylePanel, sizer, kFontSizeRange);
    BindSettingControl(fontSizeSpin, &StyleSettings::fontSize);
    AddLabelBelow(fontSizeSpin, stylePanel, sizer, "Font Size (px)\n", 200);

    fontFamilyText = new wxTextCtrl(stylePanel, wxID_ANY, "", wxDefaultPosition, WidthOnly(80),
                                    wxTE_PROCESS_ENTER);
    sizer->Add(fontFamilyText, 0, 0, 0);
    BindSettingControl(fontFamilyText, &StyleSettings::fontFamily);
    AddLabelBelow(fontFamilyText, stylePanel, sizer, "Font Family\n", 200);

    const wxString alignments[] = {"Left", "Center", "Right"};
    textAlignChoice = new wxChoice(stylePanel, wxID_ANY, wxDefaultPosition, WidthOnly(80), 3, alignments);
    WidenToBestWidth(textAlignChoice);
    sizer->Add(textAlignChoice, 0, 0, 0);
    BindSettingControl(textAlignChoice, &StyleSettings::textAlign);
    AddLabelBelow(textAlignChoice, stylePanel, sizer, "Text Align\n", 160);

    const wxString layouts[] = {"Horizontally", "Vertically"};
    menuAlignmentRadio = new wxRadioBox(stylePanel, wxID_ANY, "Menu Aligment", wxDefaultPosition,
                                        wxDefaultSize, 2, layouts, 1, wxRA_SPECIFY_COLS);
    sizer->Add(menuAlignmentRadio, 0, 0, 0);
    BindSettingControl(menuAlignmentRadio, &StyleSettings::menuAlignment);

    // The modern page's dark colour scheme; on only while the page style is modern.
    AddButton(stylePanel, sizer, ID_DARK_MENU_COLOUR, "Dark Menu Colour", 80);
    AddButton(stylePanel, sizer, ID_DARK_HOVER_COLOUR, "Dark OnMouseOver Colour", 120);
    AddButton(stylePanel, sizer, ID_DARK_BACKGROUND_COLOUR, "Dark Background Colour", 120);
    AddButton(stylePanel, sizer, ID_DARK_FONT_COLOUR, "Dark Font Colour", 80);
    AddButton(stylePanel, sizer, ID_DARK_BORDER_COLOUR, "Dark Border Colour", 80);

    stylePanel->SetSizer(sizer, true);
    treeCtrl->PlaceWindow(section, stylePanel, "", placement, 0);
}

void MainFrame::BuildItemsPanel(const wxTreeMultiPlacement& placement)
{
    const wxTreeMultiRef section = treeCtrl->AddTopSection("Menu-Items", "MENUITEMS");
    itemsPanel = new wxPanel(treeCtrl, wxID_ANY);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);

    itemList = new wxListBox(itemsPanel, wxID_ANY, wxDefaultPosition, kItemListSize,
                             DefaultItemLines(), wxLB_SINGLE | wxLB_NEEDED_SB | wxLB_HSCROLL);
    sizer->Add(itemList, 0, 0, 0);
    NameControl(itemList, "Menu items");
    AddButton(itemsPanel, sizer, ID_ADD_ITEM, "Add Item", 100);
    AddButton(itemsPanel, sizer, ID_ADD_SUBITEM, "Add Subitem", 100);
    AddButton(itemsPanel, sizer, ID_EDIT_ITEM, "Edit", 100);
    AddButton(itemsPanel, sizer, ID_DELETE_ITEM, "Delete", 100);
    AddButton(itemsPanel, sizer, ID_DELETE_ALL, "Delete All", 100);
    AddButton(itemsPanel, sizer, ID_DEFAULT_ITEMS, "Default Items", 100);

    itemsPanel->SetSizer(sizer, true);
    treeCtrl->PlaceWindow(section, itemsPanel, "", placement, 0);
}

void MainFrame::BuildGeneratePanel(const wxTreeMultiPlacement& placement)
{
    const wxTreeMultiRef section = treeCtrl->AddTopSection("Generate...", "GENERATE");
    generatePanel = new wxPanel(treeCtrl, wxID_ANY);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);

    wxStaticText* outputLabel = AddLabel(generatePanel, sizer, "Output Directory\n", 160);

    // A working directory that cannot be read (it was deleted, say) leaves the field and the
    // link empty, rather than pointing them at a folder in the root; nobody is asked about it.
    wxString workingDirectory;
    {
        wxLogNull quiet;
        workingDirectory = wxGetCwd();
    }
    const wxString outputDirectory = DefaultOutputDirectory(workingDirectory);
    const wxString pageAddress = outputDirectory.empty() ? wxString() : PageAddress(outputDirectory);

    outputDirectoryText = new wxTextCtrl(generatePanel, wxID_ANY, outputDirectory,
                                         wxDefaultPosition, WidthOnly(240), wxTE_PROCESS_ENTER);
    sizer->Add(outputDirectoryText, 0, 0, 0);
    LabelControl(outputDirectoryText, outputLabel);
    settingControls.push_back({&SettingRowOf(&StyleSettings::outputDirectory), outputDirectoryText});
    AddButton(generatePanel, sizer, ID_CHOOSE_OUTPUT_DIR, "...", 25);
    dummyTextCheck = new wxCheckBox(generatePanel, wxID_ANY, "Dummy Text", wxDefaultPosition, WidthOnly(120));
    WidenToBestWidth(dummyTextCheck);
    sizer->Add(dummyTextCheck, 0, 0, 0);
    BindSettingControl(dummyTextCheck, &StyleSettings::dummyText);

    // Which set of files Generate writes: the classic page or the modern one.
    const wxString pageStyles[] = {"Classic", "Modern"};
    pageStyleChoice = new wxChoice(generatePanel, wxID_ANY, wxDefaultPosition, WidthOnly(100), 2, pageStyles);
    WidenToBestWidth(pageStyleChoice);
    sizer->Add(pageStyleChoice, 0, 0, 0);
    BindSettingControl(pageStyleChoice, &StyleSettings::pageStyle);
    AddLabelBelow(pageStyleChoice, generatePanel, sizer, "Page Style\n", 160);

    AddButton(generatePanel, sizer, ID_GENERATE, "Generate", 80);

    viewLink = new wxHyperLink(generatePanel, wxID_ANY, "View generated Menu", wxDefaultPosition,
                               WidthOnly(160), 0, "");
    WidenToBestWidth(viewLink);
    sizer->Add(viewLink, 0, 0, 0);
    viewLink->SetUrl(pageAddress);
    viewLink->SetHoverCursor(wxCursor(wxCURSOR_HAND));
    if (wxSystemSettings::GetAppearance().IsDark())
        viewLink->SetLinkColours(wxColour(0x99, 0xC1, 0xF1), wxColour(0xDC, 0x8A, 0xDD));

    // The log is read, not typed into; Tab stops at it so that its lines can be read with the
    // keyboard and a screen reader.
    logBox = new wxTextCtrl(generatePanel, wxID_ANY, "", wxDefaultPosition, wxSize(435, 150),
                            wxTE_MULTILINE | wxTE_READONLY);
    sizer->Add(logBox, 0, 0, 0);
    previousLogTarget = wxLog::SetActiveTarget(new wxLogTextCtrl(logBox));

    generatePanel->SetSizer(sizer, true);
    treeCtrl->PlaceWindow(section, generatePanel, "", placement, 0);
    // Placing made the panel's windows white (buttons, check boxes and radio buttons keep the
    // toolkit's own); the log box keeps its own colour, with dark text under any theme.
    logBox->SetBackgroundColour(wxTheColourDatabase->Find("WHEAT"));
    logBox->SetForegroundColour(*wxBLACK);
    NameControl(logBox, "Log");
    NameControl(generatePanel->FindWindow(ID_CHOOSE_OUTPUT_DIR), "Choose the output directory");
}
