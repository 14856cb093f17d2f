// The native side of wxHyperLink on GTK: a label becomes a keyboard stop that shows the focus
// and is presented to assistive technologies as a link.
#include "hyperlink/hyper_link.h"

#ifdef __WXGTK3__
#include <gtk/gtk.h>

namespace {

gboolean DrawFocus(GtkWidget* widget, cairo_t* cairo, gpointer)
{
    if (gtk_widget_has_visible_focus(widget)) {
        GtkAllocation box;
        gtk_widget_get_allocation(widget, &box);
        gtk_render_focus(gtk_widget_get_style_context(widget), cairo, 0, 0, box.width, box.height);
    }
    return FALSE;
}

// A label that is neither selectable nor marked up ignores requests for the focus; the
// request is passed to the plain widget's handler, which takes it.
void TakeFocus(GtkWidget* widget, gpointer)
{
    auto* widgetClass = static_cast<GtkWidgetClass*>(g_type_class_peek(GTK_TYPE_WIDGET));
    if (widgetClass && widgetClass->grab_focus && !gtk_widget_has_focus(widget))
        widgetClass->grab_focus(widget);
}

}  // namespace

void wxHyperLink::MakeFocusable()
{
    GtkWidget* widget = GetHandle();
    if (!widget)
        return;
    gtk_widget_set_can_focus(widget, TRUE);
    g_signal_connect(widget, "grab-focus", G_CALLBACK(TakeFocus), nullptr);
    g_signal_connect_after(widget, "draw", G_CALLBACK(DrawFocus), nullptr);
    if (AtkObject* accessible = gtk_widget_get_accessible(widget))
        atk_object_set_role(accessible, ATK_ROLE_LINK);
}
#else
void wxHyperLink::MakeFocusable()
{
}
#endif
