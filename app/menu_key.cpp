#include "app/menu_key.h"

#include <wx/menuitem.h>

#ifdef __WXGTK3__
#include <gtk/gtk.h>

namespace {

// GTK's menu entries draw their text with an accelerator label, which can show a key that no
// accelerator group knows about.
GtkAccelLabel* AcceleratorLabelOf(const wxMenuItem* item)
{
    GtkWidget* widget = item ? item->GetMenuItem() : nullptr;
    GtkWidget* child = widget && GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    return child && GTK_IS_ACCEL_LABEL(child) ? GTK_ACCEL_LABEL(child) : nullptr;
}

}  // namespace

void ShowKeyBeside(wxMenuItem* item, MenuKey key)
{
    GtkAccelLabel* label = AcceleratorLabelOf(item);
    if (!label)
        return;
    switch (key) {
    case MenuKey::Insert: gtk_accel_label_set_accel(label, GDK_KEY_Insert, GdkModifierType(0)); break;
    case MenuKey::ShiftInsert: gtk_accel_label_set_accel(label, GDK_KEY_Insert, GDK_SHIFT_MASK); break;
    case MenuKey::Enter: gtk_accel_label_set_accel(label, GDK_KEY_Return, GdkModifierType(0)); break;
    case MenuKey::Delete: gtk_accel_label_set_accel(label, GDK_KEY_Delete, GdkModifierType(0)); break;
    }
}

wxString KeyShownBeside(const wxMenuItem* item)
{
    GtkAccelLabel* label = AcceleratorLabelOf(item);
    if (!label)
        return wxString();
    guint key = 0;
    GdkModifierType modifiers = GdkModifierType(0);
    gtk_accel_label_get_accel(label, &key, &modifiers);
    if (key == 0)
        return wxString();
    gchar* text = gtk_accelerator_get_label(key, modifiers);
    const wxString shown = wxString::FromUTF8(text);
    g_free(text);
    return shown;
}

#else
void ShowKeyBeside(wxMenuItem*, MenuKey)
{
}

wxString KeyShownBeside(const wxMenuItem*)
{
    return wxString();
}
#endif
