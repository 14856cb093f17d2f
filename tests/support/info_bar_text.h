#pragma once
// What a GTK info bar shows: the text of the visible label in the native bar's content area.

#include <gtk/gtk.h>
#include <wx/infobar.h>

inline wxString ShownInfoBarText(wxInfoBar* bar)
{
    GtkWidget* content = gtk_info_bar_get_content_area(GTK_INFO_BAR(bar->GetHandle()));
    wxString shown;
    GList* children = gtk_container_get_children(GTK_CONTAINER(content));
    for (GList* child = children; child; child = child->next) {
        if (GTK_IS_LABEL(child->data) && gtk_widget_get_visible(GTK_WIDGET(child->data)))
            shown = wxString::FromUTF8(gtk_label_get_text(GTK_LABEL(child->data)));
    }
    g_list_free(children);
    return shown;
}

// The native bar's message type, which the icon passed to ShowMessage chose.
inline GtkMessageType ShownInfoBarType(wxInfoBar* bar)
{
    return gtk_info_bar_get_message_type(GTK_INFO_BAR(bar->GetHandle()));
}
