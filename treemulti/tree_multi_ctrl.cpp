#include "treemulti/tree_multi_ctrl.h"

#include "treemulti/tree_multi_images.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/tglbtn.h>


#include <algorithm>
#include <cstdlib>

namespace {

// Shared by every instance: while one control relays out, any further relayout request (for
// example from a resize that the layout itself triggers) is dropped.
int relayoutDepth = 0;

// Pixels per scroll unit, both directions.
const int kScrollUnit = 10;

// A background colour on a GTK check box or radio button is painted over its tick or dot, so a
// checked box would look unchecked; the parent's colour shows around them anyway.
bool KeepsToolkitBackground(const wxWindow* window)
{
    return window->IsKindOf(wxCLASSINFO(wxCheckBox)) || window->IsKindOf(wxCLASSINFO(wxRadioButton)) ||
           window->IsKindOf(wxCLASSINFO(wxRadioBox));
}

// The scroll, in whole units, that brings the span [start, start + length) of a client area
// `visible` pixels long wholly into it; a span longer than the area gets its start shown.
int UnitsToShow(int start, int length, int visible, int unit)
{
    if (unit <= 0)
        return 0;
    if (start < 0 || length > visible)
        return start >= 0 ? start / unit : -((-start + unit - 1) / unit);
    const int overhang = start + length - visible;
    return overhang > 0 ? (overhang + unit - 1) / unit : 0;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wxTreeMultiCtrl, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(wxTreeMultiCtrl, wxScrolledWindow)
    EVT_LEFT_DOWN(wxTreeMultiCtrl::OnLeftClick)
    EVT_LEFT_DCLICK(wxTreeMultiCtrl::OnLeftClick)
    EVT_PAINT(wxTreeMultiCtrl::OnPaintSections)
    EVT_CHILD_FOCUS(wxTreeMultiCtrl::OnChildFocus)
    EVT_SIZE(wxTreeMultiCtrl::OnSize)
wxEND_EVENT_TABLE()

wxTreeMultiCtrl::wxTreeMultiCtrl()
{
    InitState();
}

wxTreeMultiCtrl::wxTreeMultiCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style, const wxValidator& validator,
                                 const wxString& name)
{
    Create(parent, id, pos, size, style, validator, name);
}

wxTreeMultiCtrl::~wxTreeMultiCtrl()
{
    // Focus moves while the placed windows go must not reach a half-destroyed control.
    StopWatchingNativeFocus();
    // The placed windows are still children of this window here; they go with the tree.
    root.DeleteAllChildren();
}

bool wxTreeMultiCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style, const wxValidator& /*validator*/,
                             const wxString& /*name*/)
{
    // Tab traversal lets the keyboard move among the controls of the placed panels.
    wxScrolledWindow::Create(parent, id, pos, size, style | wxTAB_TRAVERSAL, "panel");
    created = true;
    WatchNativeFocus();
    InitState();
    return true;
}

void wxTreeMultiCtrl::InitState()
{
    root.DeleteAllChildren();

    metrics = TreeMultiMetrics();
    buttonOffsetY = 2;

    expandedImage = std::make_unique<wxBitmap>(kExpandedButtonXpm);
    collapsedImage = std::make_unique<wxBitmap>(kCollapsedButtonXpm);
    metrics.buttonWidth = expandedImage->GetWidth();
    metrics.buttonHeight = expandedImage->GetHeight();

    if (created) {
        wxClientDC dc(this);
        DoPrepareDC(dc);
        titleFont = dc.GetFont();
    }
    // Without a window (default construction) or when the context carries no font, titles use
    // the system's default font.
    if (!titleFont.IsOk())
        titleFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);

    UpdateButtonOffset();
}

wxSize wxTreeMultiCtrl::MeasureText(const wxString& text) const
{
    wxCoord width = 0;
    wxCoord height = 0;
    if (created) {
        wxClientDC dc(const_cast<wxTreeMultiCtrl*>(this));
        dc.SetFont(titleFont);
        dc.GetTextExtent(text, &width, &height);
    } else {
        wxScreenDC dc;
        dc.SetFont(titleFont);
        dc.GetTextExtent(text, &width, &height);
    }
    return wxSize(width, height);
}

void wxTreeMultiCtrl::UpdateButtonOffset()
{
    const int textHeight = MeasureText("jG").y;
    buttonOffsetY = std::max(1, std::abs(metrics.buttonHeight - textHeight) / 2 + 1);
}

wxTreeMultiRef wxTreeMultiCtrl::AddTopSection(const wxString& title, const wxString& name)
{
    return AppendSection(wxTreeMultiRef(&root), title, name);
}

wxTreeMultiRef wxTreeMultiCtrl::AppendSection(const wxTreeMultiRef& parent, const wxString& title,
                                              const wxString& name)
{
    if (!parent.IsSection())
        return wxTreeMultiRef();
    TreeMultiSection* parentSection = parent.GetElement()->AsSection();

    auto section = std::make_unique<TreeMultiSection>(parentSection, title, name);
    TreeMultiSection* added = section.get();
    parentSection->AddChild(std::move(section));

    // Measured once: later font changes do not reach the stored size.
    const wxSize extent = MeasureText(title);
    added->width = extent.x;
    added->height = extent.y;
    AddTitleWindow(added);

    RelayoutFrom(parentSection);
    return wxTreeMultiRef(added);
}

wxTreeMultiRef wxTreeMultiCtrl::PlaceWindow(const wxTreeMultiRef& parent, wxWindow* window,
                                            const wxString& name,
                                            const wxTreeMultiPlacement& placement, int flags)
{
    const int effectiveFlags = flags != 0 ? flags : placement.flags;
    if (!parent.IsSection())
        return wxTreeMultiRef();
    TreeMultiSection* parentSection = parent.GetElement()->AsSection();

    auto slot = std::make_unique<TreeMultiWindowSlot>(parentSection, name);
    TreeMultiWindowSlot* added = slot.get();
    parentSection->AddChild(std::move(slot));

    if (window && (effectiveFlags & (AdjustBackground | AdjustButtons)))
        ApplyBackgroundColour(window, GetBackgroundColour(), effectiveFlags);

    added->gapBelow = placement.gapBelow;
    added->offsetX = placement.offsetX;
    added->SetWindow(window);
    if (window)
        window->Show(added->AncestorsExpanded());

    RelayoutFrom(parentSection);
    return wxTreeMultiRef(added);
}

void wxTreeMultiCtrl::AddTitleWindow(TreeMultiSection* section)
{
    if (!created || section->AsRoot())
        return;
    auto* title = new wxToggleButton(this, wxID_ANY, section->title, wxDefaultPosition,
                                     wxSize(section->width, section->height), wxBU_EXACTFIT);
    title->SetValue(section->expanded);
    StyleTitleWindow(title);
    // The pointer keeps the title's own rules: a single press on the text does nothing (the
    // button column left of it folds), a double click toggles. Keys toggle through the button.
    title->Bind(wxEVT_LEFT_DOWN, [](wxMouseEvent&) {});
    title->Bind(wxEVT_LEFT_UP, [](wxMouseEvent&) {});
    title->Bind(wxEVT_LEFT_DCLICK, [this, section](wxMouseEvent&) { ToggleSection(section); });
    title->Bind(wxEVT_TOGGLEBUTTON, [this, section](wxCommandEvent& event) {
        SetSectionExpanded(wxTreeMultiRef(section), event.IsChecked());
    });
    section->titleWindow = title;
}

wxWindow* wxTreeMultiCtrl::GetTitleWindow(const wxTreeMultiRef& section) const
{
    const TreeMultiSection* found = section.IsSection() ? section.GetElement()->AsSection() : nullptr;
    return found ? found->titleWindow : nullptr;
}

void wxTreeMultiCtrl::ApplyBackgroundColour(wxWindow* window, const wxColour& colour, int flags)
{
    const bool isButton = window->IsKindOf(wxCLASSINFO(wxButton));
    if (!KeepsToolkitBackground(window) && (!isButton || (flags & AdjustButtons)))
        window->SetBackgroundColour(colour);
    for (wxWindow* child : window->GetChildren())
        ApplyBackgroundColour(child, colour, flags);
}

void wxTreeMultiCtrl::ExpandSection(const wxTreeMultiRef& item, bool recursive)
{
    SetFolding(item, true, recursive);
}

void wxTreeMultiCtrl::CollapseSection(const wxTreeMultiRef& item, bool recursive)
{
    SetFolding(item, false, recursive);
}

void wxTreeMultiCtrl::SetSectionExpanded(const wxTreeMultiRef& item, bool expand)
{
    SetFolding(item, expand, false);
}

void wxTreeMultiCtrl::SetFolding(const wxTreeMultiRef& item, bool expand, bool recursive)
{
    TreeMultiElement* element = item.GetElement();
    if (!element)
        return;
    TreeMultiSection* section = element->AsSection();
    TreeMultiSection* target = section ? section : element->parent;
    SetExpandedRecursive(target, expand, recursive);
    // Through a window slot the relayout always runs, even when the section is hidden.
    RelayoutFrom(section);
}

void wxTreeMultiCtrl::SetExpandedRecursive(TreeMultiSection* section, bool expand, bool recursive)
{
    if (!section)
        return;
    section->expanded = expand;
    if (auto* title = dynamic_cast<wxToggleButton*>(section->titleWindow))
        title->SetValue(expand);
    if (!recursive)
        return;
    for (const auto& child : section->children)
        SetExpandedRecursive(child->AsSection(), expand, true);
}

void wxTreeMultiCtrl::SetVerticalSpacing(int pixels)
{
    metrics.verticalSpacing = pixels;
}

void wxTreeMultiCtrl::RelayoutFrom(TreeMultiElement* element)
{
    if (relayoutDepth > 0)
        return;
    ++relayoutDepth;
    if (!element || element->AncestorsExpanded()) {
        ApplyAllVisibility();
        LayOutTree(root, metrics);
        for (const auto& child : root.children)
            PlaceWindows(child.get());
        UpdateVirtualSize();
        Refresh(true);
    }
    --relayoutDepth;
}

void wxTreeMultiCtrl::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // After the toolkit has finished with the new size; one relayout for a burst of sizes.
    if (relayoutPending)
        return;
    relayoutPending = true;
    CallAfter([this] {
        relayoutPending = false;
        RelayoutFrom(nullptr);
    });
}

void wxTreeMultiCtrl::PlaceWindows(TreeMultiElement* element)
{
    if (!element || !element->AncestorsExpanded())
        return;
    int deviceX = 0;
    int deviceY = 0;
    CalcScrolledPosition(element->x, element->y, &deviceX, &deviceY);
    if (TreeMultiWindowSlot* slot = element->AsWindowSlot()) {
        if (slot->window)
            slot->window->SetSize(deviceX, deviceY, slot->width, slot->height);
    } else if (TreeMultiSection* section = element->AsSection()) {
        if (section->titleWindow)
            section->titleWindow->SetSize(deviceX, deviceY, section->width, section->height);
        for (const auto& child : section->children)
            PlaceWindows(child.get());
    }
}

void wxTreeMultiCtrl::ApplyAllVisibility()
{
    for (const auto& element : root.children)
        ApplyVisibility(element.get(), true);
}

void wxTreeMultiCtrl::ApplyVisibility(TreeMultiElement* element, bool show)
{
    if (!element)
        return;
    if (show)
        show = element->AncestorsExpanded();
    if (TreeMultiWindowSlot* slot = element->AsWindowSlot()) {
        if (slot->window)
            slot->window->Show(show);
    } else if (TreeMultiSection* section = element->AsSection()) {
        if (section->titleWindow)
            section->titleWindow->Show(show);
        for (const auto& child : section->children)
            ApplyVisibility(child.get(), show);
    }
}

wxSize wxTreeMultiCtrl::MeasureExtent() const
{
    return MeasureTreeExtent(root);
}

void wxTreeMultiCtrl::UpdateVirtualSize()
{
    const wxSize extent = MeasureExtent();
    SetVirtualSize(extent);
    int positionX = 0;
    int positionY = 0;
    GetViewStart(&positionX, &positionY);
    SetScrollbars(kScrollUnit, kScrollUnit, (extent.x + 12) / kScrollUnit,
                  (extent.y + 12) / kScrollUnit, positionX, positionY, true);
}

void wxTreeMultiCtrl::ScrollIntoView(wxWindow* window)
{
    if (!window || window == this || !IsDescendant(window))
        return;
    const wxSize visible = GetClientSize();
    const wxRect rect(ScreenToClient(window->GetScreenPosition()), window->GetSize());
    int unitX = 0;
    int unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    const int stepX = UnitsToShow(rect.x, rect.width, visible.x, unitX);
    const int stepY = UnitsToShow(rect.y, rect.height, visible.y, unitY);
    if (stepX == 0 && stepY == 0)
        return;
    int startX = 0;
    int startY = 0;
    GetViewStart(&startX, &startY);
    Scroll(std::max(0, startX + stepX), std::max(0, startY + stepY));
}

namespace {
TreeMultiWindowSlot* FindSlotOf(TreeMultiSection& section, const wxWindow* window)
{
    for (const auto& child : section.children) {
        if (TreeMultiWindowSlot* slot = child->AsWindowSlot()) {
            if (slot->window == window)
                return slot;
        } else if (TreeMultiSection* inner = child->AsSection()) {
            if (TreeMultiWindowSlot* found = FindSlotOf(*inner, window))
                return found;
        }
    }
    return nullptr;
}
}  // namespace

void wxTreeMultiCtrl::RefitWindow(wxWindow* window)
{
    TreeMultiWindowSlot* slot = window ? FindSlotOf(root, window) : nullptr;
    if (!slot)
        return;
    slot->TakeWindowSize();
    RelayoutFrom(nullptr);
}

void wxTreeMultiCtrl::OnChildFocus(wxChildFocusEvent& event)
{
    ScrollIntoView(event.GetWindow());
    // The panels and the frame keep track of the focus through this event as well.
    event.Skip();
}


TreeMultiElement* wxTreeMultiCtrl::FindElementAt(const wxPoint& point, int& area) const
{
    return FindTreeElementAt(root, point, area);
}

void wxTreeMultiCtrl::OnLeftClick(wxMouseEvent& event)
{
    const bool doubleClick = event.LeftDClick();
    if (!doubleClick && !event.LeftDown())
        return;

    int logicalX = 0;
    int logicalY = 0;
    CalcUnscrolledPosition(event.GetX(), event.GetY(), &logicalX, &logicalY);
    int area = HitNone;
    TreeMultiElement* element = FindElementAt(wxPoint(logicalX, logicalY), area);

    // A press folds only left of the title, a double click only on it, so a double click on
    // the button toggles once (its first press) and not twice.
    const int wanted = doubleClick ? HitSection : HitButton;
    if (!element || area != wanted)
        return;
    ToggleSection(element->AsSection());
}

void wxTreeMultiCtrl::ToggleSection(TreeMultiSection* section)
{
    if (section)
        SetSectionExpanded(wxTreeMultiRef(section), !section->expanded);
}

void wxTreeMultiCtrl::OnPaintSections(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    DoPrepareDC(dc);
    dc.SetFont(titleFont);
    for (const auto& element : root.children)
        DrawSections(dc, element.get());
}

void wxTreeMultiCtrl::DrawSections(wxDC& dc, TreeMultiElement* element)
{
    if (!element || !element->AncestorsExpanded())
        return;
    TreeMultiSection* section = element->AsSection();
    if (!section)
        return;
    dc.DrawText(section->title, section->x, section->y);
    const wxBitmap& button = section->expanded ? *expandedImage : *collapsedImage;
    dc.DrawBitmap(button, section->x - metrics.buttonWidth - metrics.buttonGap, section->y + buttonOffsetY, true);
    for (const auto& child : section->children)
        DrawSections(dc, child.get());
}
