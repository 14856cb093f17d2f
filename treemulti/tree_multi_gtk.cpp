// The parts of wxTreeMultiCtrl that talk to GTK directly: following the native focus inside
// composite controls, and the look and the accessible states of the section titles' toggle
// buttons.
#include "treemulti/tree_multi_ctrl.h"

#include <wx/weakref.h>

#ifdef __WXGTK3__
#include <gtk/gtk.h>

wxWindow* InnermostWindowHolding(wxWindow* parent, WXWidget widget)
{
    for (wxWindow* child : parent->GetChildren()) {
        GtkWidget* handle = child->GetHandle();
        if (handle && (handle == widget || gtk_widget_is_ancestor(widget, handle))) {
            wxWindow* inner = InnermostWindowHolding(child, widget);
            return inner ? inner : child;
        }
    }
    return nullptr;
}

namespace {

// GTK calls this on every container between a newly focused widget and the top window.
void OnNativeFocusChild(GtkContainer* /*container*/, GtkWidget* child, gpointer data)
{
    if (!child)
        return;
    GtkWidget* focused = child;
    while (GTK_IS_CONTAINER(focused) && gtk_container_get_focus_child(GTK_CONTAINER(focused)))
        focused = gtk_container_get_focus_child(GTK_CONTAINER(focused));
    auto* tree = static_cast<wxTreeMultiCtrl*>(data);
    wxWindow* window = InnermostWindowHolding(tree, focused);
    if (!window)
        return;
    // After the focus change is complete; the window may be gone by then.
    wxWindowRef target(window);
    tree->CallAfter([tree, target] {
        if (target)
            tree->ScrollIntoView(target);
    });
}

// A button that draws only its label: no frame, fill or padding, so it stands exactly where
// the title text stood; the focus outline hugs the text.
const char* const kTitleButtonCss =
    "button { background: none; border: none; box-shadow: none; padding: 0; margin: 0;"
    " min-height: 0; min-width: 0; outline-offset: 0; }"
    "button label { padding: 0; margin: 0; }";

// Marks the toggle buttons that stand for a section's title.
const char* const kSectionTitleMark = "orrelis-section-title";

// What the toggle buttons' accessible objects reported before the section titles added to it.
AtkStateSet* (*toggleButtonStates)(AtkObject*) = nullptr;

// A section title is a toggle button that is also expandable, and expanded while its section
// is unfolded: a screen reader says both. The toggle button's accessible class gives the
// pressed state only, so its state query is extended for the widgets that carry the mark;
// every other toggle button keeps the class's own answer.
AtkStateSet* SectionTitleStates(AtkObject* object)
{
    AtkStateSet* states = toggleButtonStates(object);
    GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(object));
    if (widget && GTK_IS_TOGGLE_BUTTON(widget) && g_object_get_data(G_OBJECT(widget), kSectionTitleMark)) {
        atk_state_set_add_state(states, ATK_STATE_EXPANDABLE);
        if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget)))
            atk_state_set_add_state(states, ATK_STATE_EXPANDED);
    }
    return states;
}

void TellExpandedState(GtkToggleButton* button, gpointer)
{
    if (AtkObject* accessible = gtk_widget_get_accessible(GTK_WIDGET(button)))
        atk_object_notify_state_change(accessible, ATK_STATE_EXPANDED, gtk_toggle_button_get_active(button));
}

void ExposeAsExpandable(GtkWidget* widget)
{
    AtkObject* accessible = gtk_widget_get_accessible(widget);
    if (!accessible)
        return;
    g_object_set_data(G_OBJECT(widget), kSectionTitleMark, GINT_TO_POINTER(1));
    AtkObjectClass* accessibleClass = ATK_OBJECT_GET_CLASS(accessible);
    if (accessibleClass->ref_state_set != SectionTitleStates) {
        toggleButtonStates = accessibleClass->ref_state_set;
        accessibleClass->ref_state_set = SectionTitleStates;
    }
    g_signal_connect(widget, "toggled", G_CALLBACK(TellExpandedState), nullptr);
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

void wxTreeMultiCtrl::StyleTitleWindow(wxWindow* title)
{
    static GtkCssProvider* provider = [] {
        GtkCssProvider* made = gtk_css_provider_new();
        gtk_css_provider_load_from_data(made, kTitleButtonCss, -1, nullptr);
        return made;
    }();
    GtkWidget* widget = title->GetHandle();
    if (!widget)
        return;
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    ExposeAsExpandable(widget);
    if (GtkWidget* label = gtk_bin_get_child(GTK_BIN(widget)))
        gtk_style_context_add_provider(gtk_widget_get_style_context(label), GTK_STYLE_PROVIDER(provider),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}
#else
// Without GTK only the window whose own handle it is is found.
wxWindow* InnermostWindowHolding(wxWindow* parent, WXWidget widget)
{
    for (wxWindow* child : parent->GetChildren()) {
        if (child->GetHandle() == widget)
            return child;
        if (wxWindow* inner = InnermostWindowHolding(child, widget))
            return inner;
    }
    return nullptr;
}

void wxTreeMultiCtrl::WatchNativeFocus()
{
}

void wxTreeMultiCtrl::StopWatchingNativeFocus()
{
}

void wxTreeMultiCtrl::StyleTitleWindow(wxWindow*)
{
}
#endif
