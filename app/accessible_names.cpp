#include "app/accessible_names.h"

#include <wx/listbox.h>
#include <wx/stattext.h>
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

wxString WithoutTrailingLineBreaks(const wxString& text)
{
    wxString trimmed = text;
    while (trimmed.EndsWith("\n") || trimmed.EndsWith("\r"))
        trimmed.RemoveLast();
    return trimmed;
}

// Marks a choice whose focus is reported, and points at the widget inside that takes it.
const char* const kChoiceFocusMark = "orrelis-choice-focus";

// What the combo boxes' accessible objects reported before the choices added to it.
AtkStateSet* (*comboBoxStates)(AtkObject*) = nullptr;

// A marked choice is focusable while the widget inside it can take the focus, and focused
// while that widget has it; every other combo box keeps the class's own answer.
AtkStateSet* ChoiceStates(AtkObject* object)
{
    AtkStateSet* states = comboBoxStates(object);
    GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(object));
    auto* inner = widget ? static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(widget), kChoiceFocusMark)) : nullptr;
    if (inner) {
        if (gtk_widget_get_can_focus(inner) && gtk_widget_is_sensitive(inner))
            atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
        if (gtk_widget_has_focus(inner))
            atk_state_set_add_state(states, ATK_STATE_FOCUSED);
    }
    return states;
}

gboolean TellChoiceFocus(GtkWidget*, GdkEventFocus* event, gpointer choice)
{
    if (AtkObject* accessible = gtk_widget_get_accessible(GTK_WIDGET(choice)))
        atk_object_notify_state_change(accessible, ATK_STATE_FOCUSED, event->in != 0);
    return FALSE;  // the widget still handles its focus change
}

void FindFocusable(GtkWidget* widget, gpointer found)
{
    auto** first = static_cast<GtkWidget**>(found);
    if (*first)
        return;
    if (gtk_widget_get_can_focus(widget))
        *first = widget;
    else if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), FindFocusable, found);
}

// The selected row of one list and the description it was given.
struct SelectedRowDescription {
    wxListBox* list;
    std::function<wxString(int row)> describe;
    GtkTreeModel* model;          // both held by us until the handlers on them are gone
    GtkTreeSelection* selection;
    bool pending = false;
    AtkObject* described = nullptr;  // a reference of ours, so it can be cleared later

    ~SelectedRowDescription()
    {
        g_signal_handlers_disconnect_by_data(model, this);
        g_signal_handlers_disconnect_by_data(selection, this);
        g_object_unref(model);
        g_object_unref(selection);
        if (described)
            g_object_unref(described);
    }

    // GTK builds the row objects anew when rows come and go: the description is given once
    // the list's change is complete, to the row object that stands then.
    void Schedule()
    {
        if (pending)
            return;
        pending = true;
        list->CallAfter([this] { Update(); });
    }

    void Update()
    {
        pending = false;
        AtkObject* table = AccessibleOf(list);
        const int row = list->GetSelection();
        AtkObject* cell = table && ATK_IS_TABLE(table) && row != wxNOT_FOUND
                              ? atk_table_ref_at(ATK_TABLE(table), row, 0)
                              : nullptr;
        if (described && described != cell)
            atk_object_set_description(described, "");
        if (described)
            g_object_unref(described);
        described = cell;
        if (cell)
            atk_object_set_description(cell, describe(row).utf8_str());
    }
};

void ScheduleRowDescription(gpointer data)
{
    static_cast<SelectedRowDescription*>(data)->Schedule();
}

void OnRowChange(GtkTreeModel*, GtkTreePath*, gpointer data)
{
    ScheduleRowDescription(data);
}

void OnRowInsertOrChange(GtkTreeModel*, GtkTreePath*, GtkTreeIter*, gpointer data)
{
    ScheduleRowDescription(data);
}

void OnRowsReordered(GtkTreeModel*, GtkTreePath*, GtkTreeIter*, gpointer, gpointer data)
{
    ScheduleRowDescription(data);
}

void OnSelectionChange(GtkTreeSelection*, gpointer data)
{
    ScheduleRowDescription(data);
}

void ForgetRowDescription(gpointer data)
{
    delete static_cast<SelectedRowDescription*>(data);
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

void DescribeControl(wxWindow* control, const wxString& description)
{
    if (AtkObject* object = AccessibleOf(control))
        atk_object_set_description(object, description.utf8_str());
}

void NameLabelsWithoutLineBreaks(wxWindow* parent)
{
    for (wxWindow* child : parent->GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child)) {
            const wxString text = label->GetLabel();
            const wxString trimmed = WithoutTrailingLineBreaks(text);
            if (trimmed != text)
                if (AtkObject* object = AccessibleOf(label))
                    atk_object_set_name(object, trimmed.utf8_str());
        }
        NameLabelsWithoutLineBreaks(child);
    }
}

void PresentAsDialog(wxWindow* dialog)
{
    if (AtkObject* object = AccessibleOf(dialog))
        atk_object_set_role(object, ATK_ROLE_DIALOG);
    NameLabelsWithoutLineBreaks(dialog);
}

void ReportFocusOfChoice(wxWindow* choice)
{
    GtkWidget* widget = choice->GetHandle();
    AtkObject* accessible = widget ? gtk_widget_get_accessible(widget) : nullptr;
    if (!accessible || !GTK_IS_CONTAINER(widget))
        return;
    GtkWidget* inner = nullptr;
    gtk_container_forall(GTK_CONTAINER(widget), FindFocusable, &inner);
    if (!inner)
        return;
    g_object_set_data(G_OBJECT(widget), kChoiceFocusMark, inner);
    AtkObjectClass* accessibleClass = ATK_OBJECT_GET_CLASS(accessible);
    if (accessibleClass->ref_state_set != ChoiceStates) {
        comboBoxStates = accessibleClass->ref_state_set;
        accessibleClass->ref_state_set = ChoiceStates;
    }
    g_signal_connect(inner, "focus-in-event", G_CALLBACK(TellChoiceFocus), widget);
    g_signal_connect(inner, "focus-out-event", G_CALLBACK(TellChoiceFocus), widget);
}

void DescribeSelectedRow(wxListBox* list, std::function<wxString(int row)> describe)
{
    GtkWidget* widget = list->GetHandle();
    if (widget && GTK_IS_SCROLLED_WINDOW(widget))
        widget = gtk_bin_get_child(GTK_BIN(widget));
    if (!widget || !GTK_IS_TREE_VIEW(widget))
        return;
    GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(widget));
    if (!model)
        return;
    GtkTreeSelection* selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(widget));
    auto* description = new SelectedRowDescription{list, std::move(describe), GTK_TREE_MODEL(g_object_ref(model)),
                                                   GTK_TREE_SELECTION(g_object_ref(selection))};
    // Freed with the list's native widget, which also ends the handlers below.
    g_object_set_data_full(G_OBJECT(widget), "orrelis-selected-row-description", description, ForgetRowDescription);
    g_signal_connect(model, "row-inserted", G_CALLBACK(OnRowInsertOrChange), description);
    g_signal_connect(model, "row-changed", G_CALLBACK(OnRowInsertOrChange), description);
    g_signal_connect(model, "row-deleted", G_CALLBACK(OnRowChange), description);
    g_signal_connect(model, "rows-reordered", G_CALLBACK(OnRowsReordered), description);
    g_signal_connect(selection, "changed", G_CALLBACK(OnSelectionChange), description);
    description->Schedule();
}

#else
void LabelControl(wxWindow*, wxWindow*)
{
}

void NameControl(wxWindow*, const wxString&)
{
}

void DescribeControl(wxWindow*, const wxString&)
{
}

void NameLabelsWithoutLineBreaks(wxWindow*)
{
}

void PresentAsDialog(wxWindow*)
{
}

void ReportFocusOfChoice(wxWindow*)
{
}

void DescribeSelectedRow(wxListBox*, std::function<wxString(int)>)
{
}

#endif
