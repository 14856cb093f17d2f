#pragma once
// The program's main window: the menus, the command table that routes every menu command and
// button click, the settings panel with all controls, the undo history of the user's edits,
// the generation run, and the Preview window that it keeps beside itself.

#include "app/editor_state.h"
#include "app/into_site_target.h"
#include "app/setting_controls.h"
#include "generator/base/site_files.h"
#include "style/style_settings.h"

#include <wx/arrstr.h>
#include <wx/cmdproc.h>
#include <wx/frame.h>

#include <memory>
#include <string>
#include <vector>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxListBox;
class wxLog;
class wxMenu;
class wxPanel;
class wxRadioBox;
class wxSpinCtrl;
class wxTextCtrl;
class wxHyperLink;
class wxInfoBar;
class PreviewFrame;
class RecentSites;
class SiteRun;
class wxTreeMultiCtrl;
struct wxTreeMultiPlacement;

// The window's size when nothing else was kept, and the item list's size at that window size
// and below; a larger window gives the list its extra height.
inline const wxSize kDefaultWindowSize(500, 530);
inline const wxSize kItemListSize(290, 290);

// Where the window opens when a size and place were kept from the last run: at the kept place,
// or at the place the command line gave (the kept size and maximised state apply either way).
enum class StartPlace { Kept, Given };

class MainFrame : public wxFrame {
public:
    MainFrame(const wxString& title, int x, int y, StartPlace startPlace = StartPlace::Kept);
    ~MainFrame() override;

    // Every value a run writes, read from the controls and the chosen colours right now.
    StyleSettings GatherStyleSettings() const;
    // The item lines in list order.
    wxArrayString GatherItemLines() const;

    // Reads a site that Orrelis wrote into the window: entries, every setting and the output
    // folder become the site's, as one undoable step. A site that cannot be read is refused
    // with the reader's message in a message box and changes nothing. True when it was read.
    bool OpenSite(const wxString& folder);

    // The controls that tests and the settings panel's users read.
    wxTreeMultiCtrl* GetSectionTree() const { return treeCtrl; }
    wxListBox* GetItemList() const { return itemList; }
    wxTextCtrl* GetLogBox() const { return logBox; }
    wxTextCtrl* GetOutputDirectoryField() const { return outputDirectoryText; }
    wxHyperLink* GetViewLink() const { return viewLink; }
    wxInfoBar* GetResultBar() const { return resultBar; }
    wxSpinCtrl* GetTransparencyField() const { return transparencySpin; }
    wxSpinCtrl* GetItemWidthField() const { return itemWidthSpin; }
    wxSpinCtrl* GetFontSizeField() const { return fontSizeSpin; }
    wxTextCtrl* GetFontFamilyField() const { return fontFamilyText; }
    wxChoice* GetTextAlignChoice() const { return textAlignChoice; }
    wxRadioBox* GetMenuAlignmentBox() const { return menuAlignmentRadio; }
    wxCheckBox* GetDummyTextBox() const { return dummyTextCheck; }
    wxChoice* GetPageStyleChoice() const { return pageStyleChoice; }
    wxPanel* GetStylePanel() const { return stylePanel; }
    wxPanel* GetItemsPanel() const { return itemsPanel; }
    wxPanel* GetGeneratePanel() const { return generatePanel; }
    wxButton* GetColourButton(int id) const;
    wxCommandProcessor& GetEditHistory() { return editHistory; }
    RecentSites& GetRecentSites() { return *recentSites; }
    // The Preview window, or null before it was first shown.
    PreviewFrame* GetPreview() const { return preview; }
    // Shows or hides the Preview window (View > Preview); it is made on its first showing.
    void ShowPreview(bool show);
    // The window's size and place when not maximised (at the start: where it is asked to open).
    wxRect GetNormalRect() const { return normalRect; }
    // Whether the entries or settings differ from what was last generated or opened.
    bool HasUngeneratedChanges() const;

    // The writers of a generation run, in the order the run calls them; each writes its one
    // file with the values as they are now.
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
    void AppendEntryMoves(wxMenu* menu);
    // Add, nest, edit and delete, with the list's keys shown beside them.
    void AppendEntryEdits(wxMenu* menu);
    void BuildSettingsPanel();
    // The bar above the sections that says what the last run achieved; hidden until then, so
    // the sections fill the window as before.
    void BuildResultBar();
    void BuildStylePanel(const wxTreeMultiPlacement& placement);
    void BuildItemsPanel(const wxTreeMultiPlacement& placement);
    void BuildGeneratePanel(const wxTreeMultiPlacement& placement);
    // Each control's change becomes an undoable step when the user is done with it.
    void WatchSettingChanges();
    // Binds a control to the setting of `member` and shows the setting's start value in it.
    void BindSettingControl(wxWindow* control, const SettingMember& member);
    // What assistive technology and tooltips tell of the settings' controls and the list:
    // each control's tooltip from its setting's row, the choices' focus, the labels' names
    // without line breaks and the selected row's description.
    void ExplainSettingControls();
    // Each colour button's swatch, tooltip and description show its colour, or that it was
    // never chosen.
    void ShowColourSwatches();
    // The Undo and Redo entries name the steps they would take, and are off without one.
    void ShowUndoSteps();

    // Takes the size, place and maximised state kept from the last run, if any.
    void RestoreKeptPlacement(const wxPoint& givenPlace, StartPlace startPlace);
    void KeepWindowPlacement();
    // Remembers the size and place while not maximised, and gives the item list the height the
    // window has beyond its default size.
    void OnWindowSize(wxSizeEvent& event);
    void OnWindowMove(wxMoveEvent& event);
    void OnWindowMaximise(wxMaximizeEvent& event);
    void NoteNormalRect();
    void FitItemListToWindow();

    void OnExitCommand(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnGenerate(wxCommandEvent& event);
    void OnOpenSite(wxCommandEvent& event);
    void OnOpenRecent(wxCommandEvent& event);
    void OnWriteIntoSite(wxCommandEvent& event);
    // Writes the menu into the marked pages of the user's own site, which becomes the site the
    // command offers next.
    void WriteIntoSite(const wxString& site);
    void OnChooseOutputDir(wxCommandEvent& event);
    void OnMenuColour(wxCommandEvent& event);
    void OnHoverColour(wxCommandEvent& event);
    void OnBackgroundColour(wxCommandEvent& event);
    void OnFontColour(wxCommandEvent& event);
    void OnBorderColour(wxCommandEvent& event);
    // The dark scheme's five buttons, told apart by their ids.
    void OnDarkColour(wxCommandEvent& event);
    // A colour button of a modern-only setting is on only while the page style is modern.
    void OnUpdateColourButton(wxUpdateUIEvent& event);
    // Opens the colour dialog of the colour button `id` and keeps the colour chosen.
    void ChooseSettingColour(int id);
    void OnAddItem(wxCommandEvent& event);
    void OnAddSubitem(wxCommandEvent& event);
    void OnEditItem(wxCommandEvent& event);
    void OnDeleteItem(wxCommandEvent& event);
    void OnDeleteAll(wxCommandEvent& event);
    void OnDefaultItems(wxCommandEvent& event);
    void OnMoveEntry(wxCommandEvent& event);
    void OnUpdateMoveEntry(wxUpdateUIEvent& event);
    // Edit and Delete act on the selected line: off while none is selected.
    void OnUpdateSelectedEntryCommand(wxUpdateUIEvent& event);
    // The list's own keys: Enter and F2 edit, Delete deletes, Insert and Shift+Insert add.
    void OnItemListKey(wxKeyEvent& event);
    void OnItemListDoubleClick(wxCommandEvent& event);
    // Runs the item command `id` as its menu entry would.
    void RunItemCommand(int id);
    void OnItemListContextMenu(wxContextMenuEvent& event);
    // A row dragged with the pointer moves with its sub-tree (see MoveEntryBefore).
    void OnItemListMouseDown(wxMouseEvent& event);
    void OnItemListMouseMove(wxMouseEvent& event);
    void OnItemListMouseUp(wxMouseEvent& event);
    // The row a drag at this list position lands before: the row count below the last row,
    // wxNOT_FOUND outside the list.
    int ItemListDropPlace(const wxPoint& position) const;
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnPreview(wxCommandEvent& event);
    void OnPreviewClose(wxCloseEvent& event);
    // Gives the shown preview the site of the present entries and settings.
    void UpdatePreview();
    // Selects the entry of the menu link at this position among the page's menu links.
    void SelectEntryOfLink(int linkIndex);
    // Keeps the preview's place and whether it is shown with the window's other state.
    void KeepPreviewPlacement();

    // Adds a line at `depthChange` levels below the selected one's depth: a sibling after the
    // selected entry's sub-tree, a sub-entry directly below it.
    void InsertItem(int depthChange, const wxString& defaultTitle, const wxString& stepName);
    // Generates the site; true when every file was written whole.
    bool Generate();
    // A run of the state's lines and settings whose result lines go to the log box. The
    // state must outlive the run.
    SiteRun RunOf(const EditorState& state);
    // The check before a run: entries the page leaves out or reads differently, and colours
    // that read poorly, as warnings in the log. Returns how many warnings it gave.
    size_t LogRunFindings(const EditorState& state);
    // The spin controls show the values a run will use (see generate_commands.cpp).
    void ShowSpinValuesInUse();
    void WriteSiteFile(SiteFile file);

    // The state the controls show now, and putting a state into them.
    EditorState CurrentState() const;
    void ShowState(const EditorState& state);
    // Makes the difference between the last recorded state and the present one an undoable
    // step named `stepName`; nothing when there is no difference.
    void RecordChange(const wxString& stepName);

    // The settings without a control of their own: the colours, which their buttons choose,
    // and those the window does not show, as the last opened site had them.
    StyleSettings otherSettings;
    // Every control that shows a setting, with the setting's row.
    std::vector<SettingControl> settingControls;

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
    wxChoice* pageStyleChoice = nullptr;
    wxTextCtrl* outputDirectoryText = nullptr;
    wxHyperLink* viewLink = nullptr;
    wxTextCtrl* logBox = nullptr;
    wxInfoBar* resultBar = nullptr;
    wxRect normalRect;  // the window's size and place when last neither maximised nor iconised
    std::vector<wxRect> earlierRects;  // the few normal rectangles before it, newest last
    int itemListExtraHeight = 0;
    int dragFrom = wxNOT_FOUND;  // the row a pointer drag started on
    bool dragging = false;       // moved far enough from the press to be a drag
    wxPoint dragStart;
    // The log target that was active before the log box took over; it comes back when the
    // frame is destroyed, so no message reaches a dead log box.
    wxLog* previousLogTarget = nullptr;

    wxCommandProcessor editHistory;
    EditorState recordedState;   // the state after the last recorded step
    EditorState generatedState;  // the state last generated or opened
    IntoSiteTarget intoSiteTarget;  // the user's own site last opened or written into
    std::unique_ptr<RecentSites> recentSites;
    PreviewFrame* preview = nullptr;  // a child window: destroyed with this one

    wxDECLARE_EVENT_TABLE();
};
