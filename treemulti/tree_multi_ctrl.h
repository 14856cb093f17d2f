#pragma once
// wxTreeMultiCtrl: a scrolled window showing a vertical tree of captioned sections, each with a
// small plus/minus button, whose leaves are ordinary toolkit windows. Pressing a section's
// button or double-clicking its title folds it; every window below it is hidden and the rest
// moves up. Each title is also a keyboard stop: Space or Enter on it folds and unfolds it, and
// assistive technologies see it as a toggle button named by the title. The control keeps no
// selection and sends no events of its own.

#include "treemulti/tree_multi_element.h"
#include "treemulti/tree_multi_layout.h"

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/scrolwin.h>
#include <wx/validate.h>

#include <memory>

// How PlaceWindow puts a window into the tree.
struct wxTreeMultiPlacement {
    int flags = 0;     // AdjustBackground and/or AdjustButtons
    int offsetX = 0;   // shift right of the parent section's title start
    int gapBelow = 0;  // extra space below the window
};

// The innermost window below `parent` whose native widget is `widget` or holds it; null when
// none does. GTK puts the keyboard focus on parts of composite controls (a choice's button)
// that have no window of their own: this names the control they belong to.
wxWindow* InnermostWindowHolding(wxWindow* parent, WXWidget widget);

class wxTreeMultiCtrl : public wxScrolledWindow {
public:
    // Background adjustment bits of wxTreeMultiPlacement::flags.
    enum {
        // The placed window and all inside it except buttons. Check boxes, radio buttons and
        // radio boxes always keep the toolkit's background: a colour would hide their state.
        AdjustBackground = 1,
        AdjustButtons = 2  // buttons as well
    };

    // Where a point lies relative to the shown elements (see TreeMultiHitArea).
    enum {
        HitNone = TreeMultiHitNone,
        HitButton = TreeMultiHitButton,
        HitWindow = TreeMultiHitWindow,
        HitSection = TreeMultiHitSection
    };

    wxTreeMultiCtrl();
    wxTreeMultiCtrl(wxWindow* parent, wxWindowID id = wxID_ANY,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = 0, const wxValidator& validator = wxDefaultValidator,
                    const wxString& name = "wxTreeMultiCtrl");
    ~wxTreeMultiCtrl() override;

    // Creates the window; the validator and name are not used. Always returns true.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "wxTreeMultiCtrl");

    // Empties the tree and resets the constants, the images and the title font.
    void InitState();
    // Centres the buttons on the height of a title line.
    void UpdateButtonOffset();

    // Building the tree. Each returns an empty reference and changes nothing when `parent`
    // names no section.
    wxTreeMultiRef AddTopSection(const wxString& title, const wxString& name = wxString());
    wxTreeMultiRef AppendSection(const wxTreeMultiRef& parent, const wxString& title,
                                 const wxString& name = wxString());
    // Takes ownership of `window`, which must already be a child of this control. A non-zero
    // `flags` replaces placement.flags.
    wxTreeMultiRef PlaceWindow(const wxTreeMultiRef& parent, wxWindow* window,
                               const wxString& name, const wxTreeMultiPlacement& placement,
                               int flags = 0);

    // Folding. A window slot's reference acts on its parent section; an empty one does nothing.
    void ExpandSection(const wxTreeMultiRef& item, bool recursive);
    void CollapseSection(const wxTreeMultiRef& item, bool recursive);
    void SetSectionExpanded(const wxTreeMultiRef& item, bool expand);

    // Takes effect at the next relayout.
    void SetVerticalSpacing(int pixels);

    // Shows and hides the placed windows, lays out everything, updates the scrollbars and
    // repaints, unless `element` is hidden under a collapsed section. Null always relayouts.
    void RelayoutFrom(TreeMultiElement* element);

    // Greatest right edge of the shown elements and bottom edge of the last one shown.
    wxSize MeasureExtent() const;

    // The shown element whose row holds the logical point, and where in the row it lies.
    TreeMultiElement* FindElementAt(const wxPoint& point, int& area) const;

    // The keyboard stop and accessible toggle of a section's title; null for the root.
    wxWindow* GetTitleWindow(const wxTreeMultiRef& section) const;

    // Scrolls as little as needed for `window`, a window anywhere inside the control, to lie
    // wholly inside the client area (its top-left part when it is larger than the area).
    void ScrollIntoView(wxWindow* window);
    // Takes the new size of a placed window (its best size, when it has a sizer) and lays the
    // sections out again, for a window whose content grew or shrank.
    void RefitWindow(wxWindow* window);

    // Read-only queries.
    const TreeMultiRoot& GetRoot() const { return root; }
    bool IsCreated() const { return created; }
    int GetButtonGap() const { return metrics.buttonGap; }
    int GetButtonWidth() const { return metrics.buttonWidth; }
    int GetButtonHeight() const { return metrics.buttonHeight; }
    int GetButtonOffsetY() const { return buttonOffsetY; }
    int GetVerticalSpacing() const { return metrics.verticalSpacing; }
    const wxFont& GetTitleFont() const { return titleFont; }
    const wxBitmap& GetExpandedImage() const { return *expandedImage; }
    const wxBitmap& GetCollapsedImage() const { return *collapsedImage; }

protected:
    void OnLeftClick(wxMouseEvent& event);
    void OnPaintSections(wxPaintEvent& event);
    // A window manager resizes the frame after it is shown, and GTK may move the placed
    // windows while the client area is tiny: every new size lays the tree out again.
    void OnSize(wxSizeEvent& event);
    // A control inside that receives the keyboard focus is scrolled into view.
    void OnChildFocus(wxChildFocusEvent& event);
    void DrawSections(wxDC& dc, TreeMultiElement* element);

private:
    // Shows and hides the placed windows and titles, then positions them at the layout's numbers.
    void ApplyAllVisibility();
    void ApplyVisibility(TreeMultiElement* element, bool show);
    void PlaceWindows(TreeMultiElement* element);
    void UpdateVirtualSize();
    void AddTitleWindow(TreeMultiSection* section);
    void OnTitleToggled(wxCommandEvent& event);
    void ToggleSection(TreeMultiSection* section);
    void ApplyBackgroundColour(wxWindow* window, const wxColour& colour, int flags);
    void SetExpandedRecursive(TreeMultiSection* section, bool expand, bool recursive);
    void SetFolding(const wxTreeMultiRef& item, bool expand, bool recursive);
    wxSize MeasureText(const wxString& text) const;
    // GTK moves the focus into parts of composite controls (a choice's button) without telling
    // the toolkit's windows; the native focus notice catches those too (tree_multi_gtk.cpp).
    void WatchNativeFocus();
    void StopWatchingNativeFocus();
    // Makes a title's toggle button look like the plain title text, with a visible focus, and
    // tells assistive technologies that it expands its section.
    static void StyleTitleWindow(wxWindow* title);

    TreeMultiRoot root;
    std::unique_ptr<wxBitmap> expandedImage;
    std::unique_ptr<wxBitmap> collapsedImage;
    TreeMultiMetrics metrics;
    int buttonOffsetY = 2;
    bool created = false;
    bool relayoutPending = false;
    wxFont titleFont;

    wxDECLARE_DYNAMIC_CLASS(wxTreeMultiCtrl);
    wxDECLARE_EVENT_TABLE();
};
