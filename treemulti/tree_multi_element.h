#pragma once
// The elements of a wxTreeMultiCtrl: captioned sections that can be folded, the invisible root
// section, and window slots that hold one toolkit window each. The elements know nothing of
// drawing or events; the control writes their positions during layout.

#include <wx/string.h>

#include <memory>
#include <vector>

class wxWindow;
class TreeMultiSection;
class TreeMultiRoot;
class TreeMultiWindowSlot;

// Common part of every element: its name, its measures and the section that holds it.
class TreeMultiElement {
public:
    explicit TreeMultiElement(TreeMultiSection* parent);
    virtual ~TreeMultiElement();

    TreeMultiElement(const TreeMultiElement&) = delete;
    TreeMultiElement& operator=(const TreeMultiElement&) = delete;

    // The kind of an element is asked only through these; each returns null unless the
    // element is of that kind.
    virtual TreeMultiRoot* AsRoot();
    virtual TreeMultiWindowSlot* AsWindowSlot();
    virtual TreeMultiSection* AsSection();

    // True when every section above this element is expanded, i.e. the element is shown.
    bool AncestorsExpanded() const;

    wxString name;
    int x = 0;       // logical left edge: start of a title or of a window
    int y = 0;       // logical top edge
    int width = 0;   // title text width, or window width
    int height = 0;  // title text height, or window height
    TreeMultiSection* parent;  // not owning; null for the root
};

// A captioned element whose children are shown below it while it is expanded.
class TreeMultiSection : public TreeMultiElement {
public:
    TreeMultiSection(TreeMultiSection* parent, const wxString& title, const wxString& name);
    ~TreeMultiSection() override;

    TreeMultiSection* AsSection() override;

    // Appends the element and takes ownership of it; a null element is ignored.
    void AddChild(std::unique_ptr<TreeMultiElement> element);
    int GetChildCount() const;
    // The child at `index`, or null when the index is outside the child list.
    TreeMultiElement* GetChild(int index) const;
    // Destroys every child in order, each with its own subtree or window.
    void DeleteAllChildren();

    std::vector<std::unique_ptr<TreeMultiElement>> children;  // display order, top to bottom
    wxString title;
    bool expanded = true;
    // The window that shows the title and takes the keyboard focus for it; owned, destroyed
    // with the section. Null until the control gives it one.
    wxWindow* titleWindow = nullptr;
};

// The invisible top section of every control; its children are the top-level elements.
class TreeMultiRoot : public TreeMultiSection {
public:
    TreeMultiRoot();

    TreeMultiRoot* AsRoot() override;
};

// A leaf holding one toolkit window, which it owns.
class TreeMultiWindowSlot : public TreeMultiElement {
public:
    TreeMultiWindowSlot(TreeMultiSection* parent, const wxString& name);
    ~TreeMultiWindowSlot() override;

    TreeMultiWindowSlot* AsWindowSlot() override;

    // Destroys any window held so far, takes the new one and records its size: the best size
    // when it has a sizer, else its current size; zero for no window.
    void SetWindow(wxWindow* newWindow);
    // Records the held window's size again, by the same rule.
    void TakeWindowSize();

    wxWindow* window = nullptr;  // owning
    int gapBelow = 0;            // extra space below the window
    int offsetX = 0;             // shift right of the column the layout puts the window in
};

// A copyable handle naming one element of a control; owns nothing.
class wxTreeMultiRef {
public:
    wxTreeMultiRef() = default;
    explicit wxTreeMultiRef(TreeMultiElement* element) : element(element) {}

    TreeMultiElement* GetElement() const { return element; }
    // True when the handle names a section or the root.
    bool IsSection() const;
    bool IsOk() const { return element != nullptr; }

private:
    TreeMultiElement* element = nullptr;
};
