#include "treemulti/tree_multi_ctrl.h"

#include "treemulti/tree_multi_images.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/weakref.h>

#ifdef __WXGTK3__
#include <gtk/gtk.h>
#endif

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

void ExtendExtent(TreeMultiElement& element, int& right, int& bottom)
{
    right = std::max(right, element.x + element.width);
    bottom = element.y + element.height;
    const TreeMultiSection* section = element.AsSection();
    if (!section || !section->expanded)
        return;
    for (const auto& child : section->children)
        ExtendExtent(*child, right, bottom);
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wxTreeMultiCtrl, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(wxTreeMultiCtrl, wxScrolledWindow)
    EVT_LEFT_DOWN(wxTreeMultiCtrl::OnLeftClick)
    EVT_LEFT_DCLICK(wxTreeMultiCtrl::OnLeftClick)
    EVT_PAINT(wxTreeMultiCtrl::OnPaintSections)
    EVT_CHILD_FOCUS(wxTreeMultiCtrl::OnChildFocus)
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

    buttonGap = 6;
    buttonWidth = 11;
    buttonHeight = 11;
    buttonOffsetY = 2;
    verticalSpacing = 10;

    expandedImage = std::make_unique<wxBitmap>(kExpandedButtonXpm);
    collapsedImage = std::make_unique<wxBitmap>(kCollapsedButtonXpm);
    buttonWidth = expandedImage->GetWidth();
    buttonHeight = expandedImage->GetHeight();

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
    buttonOffsetY = std::max(1, std::abs(buttonHeight - textHeight) / 2 + 1);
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
    if (!recursive)
        return;
    for (const auto& child : section->children)
        SetExpandedRecursive(child->AsSection(), expand, true);
}

void wxTreeMultiCtrl::SetVerticalSpacing(int pixels)
{
    verticalSpacing = pixels;
}

void wxTreeMultiCtrl::RelayoutFrom(TreeMultiElement* element)
{
    if (relayoutDepth > 0)
        return;
    ++relayoutDepth;
    if (!element || element->AncestorsExpanded()) {
        ApplyAllVisibility();
        LayoutAll();
        UpdateVirtualSize();
        Refresh(true);
    }
    --relayoutDepth;
}

int wxTreeMultiCtrl::LayoutElement(TreeMultiElement* element, int top, int level)
{
    if (!element || !element->AncestorsExpanded())
        return 0;

    element->y = top;
    int bottom = top + element->height;
    const int base = buttonWidth + 2 * buttonGap;
    const int step = buttonGap + buttonWidth;
    int gapBelow = 0;

    if (TreeMultiSection* section = element->AsSection()) {
        section->x = base + step * level;
        for (const auto& child : section->children)
            bottom += LayoutElement(child.get(), bottom + verticalSpacing, level + 1);
    } else if (TreeMultiWindowSlot* slot = element->AsWindowSlot()) {
        // Either way the window starts offsetX right of its parent section's title.
        slot->x = level == 0 ? base + slot->offsetX : step * level + slot->offsetX + buttonGap;
        if (slot->window) {
            int deviceX = 0;
            int deviceY = 0;
            CalcScrolledPosition(slot->x, slot->y, &deviceX, &deviceY);
            slot->window->SetSize(deviceX, deviceY, slot->width, slot->height);
        }
        gapBelow = slot->gapBelow;
    }

    if (bottom <= 0)
        return 0;
    return (bottom - top) + verticalSpacing + gapBelow;
}

void wxTreeMultiCtrl::LayoutAll()
{
    int y = verticalSpacing;
    for (const auto& element : root.children)
        y += LayoutElement(element.get(), y, 0);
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
        for (const auto& child : section->children)
            ApplyVisibility(child.get(), show);
    }
}

wxSize wxTreeMultiCtrl::MeasureExtent() const
{
    int right = 0;
    int bottom = 0;
    // The kind queries are not const; nothing is changed here.
    ExtendExtent(const_cast<TreeMultiRoot&>(root), right, bottom);
    return wxSize(right, bottom);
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

void wxTreeMultiCtrl::OnChildFocus(wxChildFocusEvent& event)
{
    ScrollIntoView(event.GetWindow());
    // The panels and the frame keep track of the focus through this event as well.
    event.Skip();
}

#ifdef __WXGTK3__
namespace {

// The innermost window below `parent` whose native widget is or holds `widget`.
wxWindow* WindowHolding(wxWindow* parent, GtkWidget* widget)
{
    for (wxWindow* child : parent->GetChildren()) {
        GtkWidget* handle = child->GetHandle();
        if (handle && (handle == widget || gtk_widget_is_ancestor(widget, handle))) {
            wxWindow* inner = WindowHolding(child, widget);
            return inner ? inner : child;
        }
    }
    return nullptr;
}

// GTK calls this on every container between a newly focused widget and the top window.
void OnNativeFocusChild(GtkContainer* /*container*/, GtkWidget* child, gpointer data)
{
    if (!child)
        return;
    GtkWidget* focused = child;
    while (GTK_IS_CONTAINER(focused) && gtk_container_get_focus_child(GTK_CONTAINER(focused)))
        focused = gtk_container_get_focus_child(GTK_CONTAINER(focused));
    auto* tree = static_cast<wxTreeMultiCtrl*>(data);
    wxWindow* window = WindowHolding(tree, focused);
    if (!window)
        return;
    // After the focus change is complete; the window may be gone by then.
    wxWindowRef target(window);
    tree->CallAfter([tree, target] {
        if (target)
            tree->ScrollIntoView(target);
    });
}

}  // namespace

void wxTreeMultiCtrl::WatchNativeFocus()
{
    if (m_wxwindow)
        g_signal_connect(m_wxwindow, "set-focus-child", G_CALLBACK(OnNativeFocusChild), this);
}

void wxTreeMultiCtrl::StopWatchingNativeFocus()
{
    if (m_wxwindow)
        g_signal_handlers_disconnect_by_data(m_wxwindow, this);
}
#else
void wxTreeMultiCtrl::WatchNativeFocus()
{
}

void wxTreeMultiCtrl::StopWatchingNativeFocus()
{
}
#endif

TreeMultiElement* wxTreeMultiCtrl::FindElementAt(const wxPoint& point, int& area) const
{
    for (const auto& element : root.children) {
        if (TreeMultiElement* found = HitTestElement(element.get(), point, area))
            return found;
    }
    area = HitNone;
    return nullptr;
}

TreeMultiElement* wxTreeMultiCtrl::HitTestElement(TreeMultiElement* element, const wxPoint& point,
                                                  int& area) const
{
    if (!element || !element->AncestorsExpanded())
        return nullptr;
    if (point.y >= element->y && point.y < element->y + element->height) {
        if (point.x < element->x)
            area = HitButton;
        else
            area = element->AsSection() ? HitSection : HitWindow;
        return element;
    }
    if (TreeMultiSection* section = element->AsSection()) {
        for (const auto& child : section->children) {
            if (TreeMultiElement* found = HitTestElement(child.get(), point, area))
                return found;
        }
    }
    return nullptr;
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
    TreeMultiSection* section = element->AsSection();
    if (!section)
        return;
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
    dc.DrawBitmap(button, section->x - buttonWidth - buttonGap, section->y + buttonOffsetY, true);
    for (const auto& child : section->children)
        DrawSections(dc, child.get());
}
