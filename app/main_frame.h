#pragma once
// The program's single main window: the menus, the command table that routes every menu
// command and button click, the settings panel with all controls, and the writers of a
// generation run.

#include "generator/site_files.h"
#include "style/style_settings.h"

#include <wx/arrstr.h>
#include <wx/frame.h>

#include <string>

class wxCheckBox;
class wxChoice;
class wxListBox;
class wxLog;
class wxPanel;
class wxRadioBox;
class wxSpinCtrl;
class wxTextCtrl;
class wxHyperLink;
class SiteRun;
class wxTreeMultiCtrl;
struct wxTreeMultiPlacement;

class MainFrame : public wxFrame {
public:
    MainFrame(const wxString& title, int x, int y);
    ~MainFrame() override;

    // Every value a run writes, read from the controls and colour members right now.
    StyleSettings GatherStyleSettings() const;
    // The item lines in list order.
    wxArrayString GatherItemLines() const;

    // The controls that tests and the settings panel's users read.
    wxTreeMultiCtrl* GetSectionTree() const { return treeCtrl; }
    wxListBox* GetItemList() const { return itemList; }
    wxTextCtrl* GetLogBox() const { return logBox; }
    wxTextCtrl* GetOutputDirectoryField() const { return outputDirectoryText; }
    wxHyperLink* GetViewLink() const { return viewLink; }
    wxSpinCtrl* GetTransparencyField() const { return transparencySpin; }
    wxSpinCtrl* GetItemWidthField() const { return itemWidthSpin; }
    wxSpinCtrl* GetFontSizeField() const { return fontSizeSpin; }
    wxTextCtrl* GetFontFamilyField() const { return fontFamilyText; }
    wxChoice* GetTextAlignChoice() const { return textAlignChoice; }
    wxRadioBox* GetMenuAlignmentBox() const { return menuAlignmentRadio; }
    wxCheckBox* GetDummyTextBox() const { return dummyTextCheck; }
    wxPanel* GetStylePanel() const { return stylePanel; }
    wxPanel* GetItemsPanel() const { return itemsPanel; }
    wxPanel* GetGeneratePanel() const { return generatePanel; }

    // The writers of a generation run, in the order the run calls them.
    void WriteBrowserDetectScript();
    void WriteMenuScript();
    void WriteIndexPage();
    void WriteStyleSheet();
    void WriteLinkBackgroundJpeg();
    void WriteLinkBackgroundPng();
    void WriteHoverBackgroundJpeg();
    void WriteHoverBackgroundPng();

private:
    void BuildMenus();
    void BuildSettingsPanel();
    void BuildStylePanel(const wxTreeMultiPlacement& placement);
    void BuildItemsPanel(const wxTreeMultiPlacement& placement);
    void BuildGeneratePanel(const wxTreeMultiPlacement& placement);

    void OnExitCommand(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnGenerate(wxCommandEvent& event);
    void OnChooseOutputDir(wxCommandEvent& event);
    void OnMenuColour(wxCommandEvent& event);
    void OnHoverColour(wxCommandEvent& event);
    void OnBackgroundColour(wxCommandEvent& event);
    void OnFontColour(wxCommandEvent& event);
    void OnBorderColour(wxCommandEvent& event);
    void OnAddItem(wxCommandEvent& event);
    void OnAddSubitem(wxCommandEvent& event);
    void OnEditItem(wxCommandEvent& event);
    void OnDeleteItem(wxCommandEvent& event);
    void OnDeleteAll(wxCommandEvent& event);
    void OnDefaultItems(wxCommandEvent& event);

    // Adds a line below the selected one at `depthChange` levels below its depth.
    void InsertItemBelowSelection(int depthChange, const wxString& defaultTitle);
    // Writes one file through the run of the Generate command in progress, or, called on its
    // own, through a run of that one file with the values as they are now.
    void WriteSiteFile(SiteFile file);
    // A run of the item lines and the current settings whose result lines go to the log box.
    SiteRun RunOfCurrentValues(const wxArrayString& itemLines);

    RgbColour menuColour = kInitialMenuColour;
    RgbColour hoverColour = kInitialHoverColour;
    RgbColour backgroundColour = kInitialBackgroundColour;
    RgbColour fontColour = kInitialFontColour;
    RgbColour borderColour = kInitialBorderColour;
    wxString backgroundColourText;
    wxString fontColourText;
    wxString borderColourText;

    wxTreeMultiCtrl* treeCtrl = nullptr;
    wxPanel* stylePanel = nullptr;
    wxPanel* itemsPanel = nullptr;
    wxPanel* generatePanel = nullptr;
    wxListBox* itemList = nullptr;
    wxSpinCtrl* transparencySpin = nullptr;
    wxSpinCtrl* itemWidthSpin = nullptr;
    wxSpinCtrl* fontSizeSpin = nullptr;
    wxTextCtrl* fontFamilyText = nullptr;
    wxChoice* textAlignChoice = nullptr;
    wxRadioBox* menuAlignmentRadio = nullptr;
    wxCheckBox* dummyTextCheck = nullptr;
    wxTextCtrl* outputDirectoryText = nullptr;
    wxHyperLink* viewLink = nullptr;
    wxTextCtrl* logBox = nullptr;
    // The run of the Generate command while its writers are called, null otherwise.
    const SiteRun* activeRun = nullptr;
    // The log target that was active before the log box took over; it comes back when the
    // frame is destroyed, so no message reaches a dead log box.
    wxLog* previousLogTarget = nullptr;

    wxDECLARE_EVENT_TABLE();
};
