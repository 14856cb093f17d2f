#include "app/accessible_names.h"

#include <wx/window.h>

#ifdef __WXGTK3__
#include <gtk/gtk.h>

namespace {

// The widget a screen reader meets: a list or a multi-line field sits inside a scrolled window,
// and its accessible object is the one inside.
AtkObject* AccessibleOf(wxWindow* window)
{
    GtkWidget* widget = window ? window->GetHandle() : nullptr;
    if (widget && GTK_IS_SCROLLED_WINDOW(widget) && gtk_bin_get_child(GTK_BIN(widget)))
        widget = gtk_bin_get_child(GTK_BIN(widget));
    return widget ? gtk_widget_get_accessible(widget) : nullptr;
}

// Removes every relation of this kind, whatever its targets.
void DropRelations(AtkObject* object, AtkRelationType type)
{
    AtkRelationSet* relations = atk_object_ref_relation_set(object);
    if (!relations)
        return;
    while (AtkRelation* relation = atk_relation_set_get_relation_by_type(relations, type))
        atk_relation_set_remove(relations, relation);
    g_object_unref(relations);
}

}  // namespace

void LabelControl(wxWindow* control, wxWindow* label)
{
    AtkObject* controlObject = AccessibleOf(control);
    AtkObject* labelObject = AccessibleOf(label);
    if (!controlObject || !labelObject)
        return;
    DropRelations(controlObject, ATK_RELATION_LABELLED_BY);
    DropRelations(labelObject, ATK_RELATION_LABEL_FOR);
    atk_object_add_relationship(controlObject, ATK_RELATION_LABELLED_BY, labelObject);
    atk_object_add_relationship(labelObject, ATK_RELATION_LABEL_FOR, controlObject);
    wxString text = label->GetLabel();
    text.Trim();
    atk_object_set_name(controlObject, text.utf8_str());
}

void NameControl(wxWindow* control, const wxString& name)
{
    if (AtkObject* object = AccessibleOf(control)) {
        DropRelations(object, ATK_RELATION_LABELLED_BY);
        atk_object_set_name(object, name.utf8_str());
    }
}

#else
void LabelControl(wxWindow*, wxWindow*)
{
}

void NameControl(wxWindow*, const wxString&)
{
}

#endif
