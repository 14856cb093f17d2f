#include "treemulti/tree_multi_element.h"

#include <wx/window.h>

TreeMultiElement::TreeMultiElement(TreeMultiSection* parent) : parent(parent) {}

TreeMultiElement::~TreeMultiElement() = default;

TreeMultiRoot* TreeMultiElement::AsRoot()
{
    return nullptr;
}

TreeMultiWindowSlot* TreeMultiElement::AsWindowSlot()
{
    return nullptr;
}

TreeMultiSection* TreeMultiElement::AsSection()
{
    return nullptr;
}

bool TreeMultiElement::AncestorsExpanded() const
{
    // The walk starts at the parent, so a section's own fold state does not count; for the root
    // the loop never runs and the result is true.
    for (const TreeMultiSection* section = parent; section; section = section->parent) {
        if (!section->expanded)
            return false;
    }
    return true;
}

TreeMultiSection::TreeMultiSection(TreeMultiSection* parent, const wxString& title,
                                   const wxString& name)
    : TreeMultiElement(parent), title(title)
{
    this->name = name;
}

TreeMultiSection::~TreeMultiSection()
{
    DeleteAllChildren();
    if (titleWindow)
        titleWindow->Destroy();
}

TreeMultiSection* TreeMultiSection::AsSection()
{
    return this;
}

void TreeMultiSection::AddChild(std::unique_ptr<TreeMultiElement> element)
{
    // The parent pointer is not set here, so the element must have been constructed with this
    // section as its parent.
    if (element)
        children.push_back(std::move(element));
}

int TreeMultiSection::GetChildCount() const
{
    return static_cast<int>(children.size());
}

TreeMultiElement* TreeMultiSection::GetChild(int index) const
{
    if (index < 0 || index >= GetChildCount())
        return nullptr;
    return children[static_cast<size_t>(index)].get();
}

void TreeMultiSection::DeleteAllChildren()
{
    // In index order, so that the windows of a subtree go in the order they were placed.
    for (auto& child : children)
        child.reset();
    // Only emptied pointers are left by now; dropping them brings the child count back to zero.
    children.clear();
}

TreeMultiRoot::TreeMultiRoot() : TreeMultiSection(nullptr, wxString(), wxString()) {}

TreeMultiRoot* TreeMultiRoot::AsRoot()
{
    return this;
}

TreeMultiWindowSlot::TreeMultiWindowSlot(TreeMultiSection* parent, const wxString& name)
    : TreeMultiElement(parent)
{
    this->name = name;
}

TreeMultiWindowSlot::~TreeMultiWindowSlot()
{
    if (window)
        window->Destroy();
}

TreeMultiWindowSlot* TreeMultiWindowSlot::AsWindowSlot()
{
    return this;
}

void TreeMultiWindowSlot::SetWindow(wxWindow* newWindow)
{
    if (window)
        window->Destroy();
    window = newWindow;
    TakeWindowSize();
}

void TreeMultiWindowSlot::TakeWindowSize()
{
    if (!window) {
        width = 0;
        height = 0;
        return;
    }
    // A window with a sizer wants its sizer's minimum; any other keeps the size it was given.
    const wxSize size = window->GetSizer() ? window->GetBestSize() : window->GetSize();
    width = size.x;
    height = size.y;
}

bool wxTreeMultiRef::IsSection() const
{
    // A handle that names nothing yields false before a kind query runs.
    return element && (element->AsSection() || element->AsRoot());
}
