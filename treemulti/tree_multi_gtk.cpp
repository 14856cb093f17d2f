// The parts of wxTreeMultiCtrl that talk to GTK directly: following the native focus inside
// composite controls, and the look of the section titles' toggle buttons.
#include "treemulti/tree_multi_ctrl.h"

#include <wx/weakref.h>

#ifdef __WXGTK3__
#include <gtk/gtk.h>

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

// A button that draws only its label: no frame, fill or padding, so it stands exactly where
// the title text stood; the focus outline hugs the text.
const char* const kTitleButtonCss =
    "button { background: none; border: none; box-shadow: none; padding: 0; margin: 0;"
    " min-height: 0; min-width: 0; outline-offset: 0; }"
    "button label { padding: 0; margin: 0; }";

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
    if (GtkWidget* label = gtk_bin_get_child(GTK_BIN(widget)))
        gtk_style_context_add_provider(gtk_widget_get_style_context(label), GTK_STYLE_PROVIDER(provider),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}
#else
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
