// What assistive technology gets from the window, read from the native widgets' ATK objects:
// the choices reached by real Tab presses, the dialogs' roles, the colour buttons' and the
// selected row's descriptions, names without line breaks and a tooltip on every setting.
#include "app/item_line_description.h"
#include "app/setting_tooltips.h"
#include "colour_dialog_expectation.h"
#include "frame_fixture.h"
#include "hyperlink/about_dialog.h"
#include "support/dialog_testing.h"
#include "treemulti/tree_multi_ctrl.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <gtk/gtk.h>

namespace {

// The ATK object a screen reader meets for a control; a list's is inside its scrolled window.
AtkObject* AccessibleOf(wxWindow* window)
{
    GtkWidget* widget = window->GetHandle();
    if (GTK_IS_SCROLLED_WINDOW(widget))
        widget = gtk_bin_get_child(GTK_BIN(widget));
    return gtk_widget_get_accessible(widget);
}

bool HasState(AtkObject* object, AtkStateType state)
{
    AtkStateSet* states = atk_object_ref_state_set(object);
    const bool has = atk_state_set_contains_state(states, state);
    g_object_unref(states);
    return has;
}

wxString NameOf(AtkObject* object)
{
    const char* name = atk_object_get_name(object);
    return name ? wxString::FromUTF8(name) : wxString();
}

wxString DescriptionOf(AtkObject* object)
{
    const char* description = atk_object_get_description(object);
    return description ? wxString::FromUTF8(description) : wxString();
}

void FindTooltip(GtkWidget* widget, gpointer found)
{
    auto* text = static_cast<wxString*>(found);
    if (!text->empty())
        return;
    if (gchar* tip = gtk_widget_get_tooltip_text(widget)) {
        *text = wxString::FromUTF8(tip);
        g_free(tip);
    } else if (GTK_IS_CONTAINER(widget)) {
        gtk_container_forall(GTK_CONTAINER(widget), FindTooltip, found);
    }
}

// The tooltip GTK shows over the control: its own, or, for a radio box, its buttons'.
wxString TooltipOf(wxWindow* window)
{
    wxString text;
    FindTooltip(window->GetHandle(), &text);
    return text;
}

// Calls `visit` on the object and every object below it.
void WalkAccessibles(AtkObject* object, const std::function<void(AtkObject*)>& visit)
{
    visit(object);
    const int count = atk_object_get_n_accessible_children(object);
    for (int at = 0; at < count; ++at) {
        if (AtkObject* child = atk_object_ref_accessible_child(object, at)) {
            WalkAccessibles(child, visit);
            g_object_unref(child);
        }
    }
}

// Every name below `object` that ends in a line break, and whether `expected` was among the
// names at all (so that an empty walk cannot pass).
struct NamesSeen {
    std::vector<wxString> withLineBreak;
    bool sawExpected = false;
};

NamesSeen NamesBelow(AtkObject* object, const wxString& expected)
{
    NamesSeen seen;
    WalkAccessibles(object, [&](AtkObject* node) {
        const wxString name = NameOf(node);
        if (name.EndsWith("\n"))
            seen.withLineBreak.push_back(name);
        if (name == expected)
            seen.sawExpected = true;
    });
    return seen;
}

class AccessibilityTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        WaitUntilPlaced(frame);
    }

    void FocusWithKeyboard(wxWindow* window) { ::FocusWithKeyboard(frame, simulator, window); }

    AtkObject* RowObject(int row) const
    {
        AtkObject* table = AccessibleOf(frame->GetItemList());
        AtkObject* cell = atk_table_ref_at(ATK_TABLE(table), row, 0);
        g_object_unref(cell);  // the table keeps its row objects
        return cell;
    }

    wxUIActionSimulator simulator;
};

// Counts the "focused" state changes an ATK object announces.
struct FocusAnnouncements {
    int gained = 0;
    int lost = 0;
    static void Count(AtkObject*, gchar* state, gboolean on, gpointer data)
    {
        if (g_strcmp0(state, "focused") == 0)
            ++(on ? static_cast<FocusAnnouncements*>(data)->gained : static_cast<FocusAnnouncements*>(data)->lost);
    }
};

TEST_F(AccessibilityTest, BothChoicesAreFocusableAndSayWhenTabReachesAndLeavesThem)
{
    const struct {
        const char* name;
        wxWindow* before;  // the Tab stop before the choice
        wxChoice* choice;
    } cases[] = {
        {"Text Align", frame->GetFontFamilyField(), frame->GetTextAlignChoice()},
        {"Page Style", frame->GetDummyTextBox(), frame->GetPageStyleChoice()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AtkObject* choice = AccessibleOf(c.choice);
        EXPECT_EQ(NameOf(choice), c.name);
        EXPECT_TRUE(HasState(choice, ATK_STATE_FOCUSABLE));
        FocusAnnouncements announced;
        const gulong handler = g_signal_connect(choice, "state-change", G_CALLBACK(FocusAnnouncements::Count),
                                                &announced);
        FocusWithKeyboard(c.before);
        EXPECT_FALSE(HasState(choice, ATK_STATE_FOCUSED));

        simulator.Char(WXK_TAB);
        EXPECT_TRUE(WaitFor([&] { return HasState(choice, ATK_STATE_FOCUSED); })) << "Tab reached the choice";
        EXPECT_EQ(announced.gained, 1);
        simulator.Char(WXK_TAB);
        EXPECT_TRUE(WaitFor([&] { return !HasState(choice, ATK_STATE_FOCUSED); })) << "Tab left the choice";
        EXPECT_EQ(announced.lost, 1);
        g_signal_handler_disconnect(choice, handler);
    }
}

TEST_F(AccessibilityTest, NoNameInTheWindowOrTheAboutBoxEndsInALineBreak)
{
    const NamesSeen window = NamesBelow(gtk_widget_get_accessible(frame->GetHandle()), "Transparency (%)");
    EXPECT_TRUE(window.sawExpected);
    EXPECT_EQ(window.withLineBreak, std::vector<wxString>{});

    class InspectAboutBox : public wxExpectModalBase<AboutDialog, InspectAboutBox> {
    public:
        InspectAboutBox(NamesSeen* names, AtkRole* role) : m_names(names), m_role(role) {}

    protected:
        int OnInvoked(AboutDialog* dialog) const override
        {
            AtkObject* box = gtk_widget_get_accessible(dialog->GetHandle());
            *m_role = atk_object_get_role(box);
            // The credit's text on the screen ends in a line break.
            *m_names = NamesBelow(box, "Thanks to Dastrell for\nhis Article about MS Alpha-Filter");
            return wxID_OK;
        }

    private:
        NamesSeen* m_names;
        AtkRole* m_role;
    };
    NamesSeen about;
    AtkRole role = ATK_ROLE_INVALID;
    wxTEST_DIALOG(ChooseMenu(ID_ABOUT), InspectAboutBox(&about, &role));
    EXPECT_EQ(role, ATK_ROLE_DIALOG);
    EXPECT_TRUE(about.sawExpected);
    EXPECT_EQ(about.withLineBreak, std::vector<wxString>{});
}

// Answers an item dialog with `text` and records its role and the name of its text field.
struct SeenItemDialog {
    AtkRole role = ATK_ROLE_INVALID;
    wxString fieldName;
};

class ExpectItemDialog : public wxExpectModalBase<wxTextEntryDialog, ExpectItemDialog> {
public:
    ExpectItemDialog(const wxString& text, SeenItemDialog* seen) : m_text(text), m_seen(seen) {}

protected:
    int OnInvoked(wxTextEntryDialog* dialog) const override
    {
        m_seen->role = atk_object_get_role(gtk_widget_get_accessible(dialog->GetHandle()));
        for (wxWindow* child : dialog->GetChildren())
            if (auto* field = dynamic_cast<wxTextCtrl*>(child))
                m_seen->fieldName = NameOf(AccessibleOf(field));
        dialog->SetValue(m_text);
        return wxID_OK;
    }

private:
    wxString m_text;
    SeenItemDialog* m_seen;
};

TEST_F(AccessibilityTest, TheItemDialogsAreDialogsWithTheirFieldNamedTitleOrLink)
{
    frame->GetItemList()->SetSelection(0);
    SeenItemDialog title;
    SeenItemDialog link;
    wxTEST_DIALOG(ClickButton(ID_ADD_ITEM), ExpectItemDialog("Shop", &title), ExpectItemDialog("shop.html", &link));
    EXPECT_EQ(title.role, ATK_ROLE_DIALOG);
    EXPECT_EQ(title.fieldName, "Title");
    EXPECT_EQ(link.role, ATK_ROLE_DIALOG);
    EXPECT_EQ(link.fieldName, "Link");
    const std::vector<wxString> lines = ListLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Shop|shop.html"), lines.end());
}

TEST_F(AccessibilityTest, EachColourButtonSaysItsColourOrNotSetBesideItsTooltip)
{
    const struct {
        int id;
        std::optional<RgbColour> atStart;
    } buttons[] = {
        {ID_MENU_COLOUR, kInitialMenuColour}, {ID_HOVER_COLOUR, kInitialHoverColour},
        {ID_BACKGROUND_COLOUR, std::nullopt}, {ID_FONT_COLOUR, std::nullopt},
        {ID_BORDER_COLOUR, std::nullopt}, {ID_DARK_MENU_COLOUR, std::nullopt},
        {ID_DARK_HOVER_COLOUR, std::nullopt}, {ID_DARK_BACKGROUND_COLOUR, std::nullopt},
        {ID_DARK_FONT_COLOUR, std::nullopt}, {ID_DARK_BORDER_COLOUR, std::nullopt},
    };
    const auto expectDescribed = [&](int id, const std::optional<RgbColour>& colour) {
        wxButton* button = frame->GetColourButton(id);
        ASSERT_NE(button, nullptr);
        const wxString tooltip = TooltipOf(button);
        EXPECT_TRUE(tooltip.Contains("#RRGGBB")) << tooltip;
        const wxString description = DescriptionOf(AccessibleOf(button));
        EXPECT_EQ(description, ChosenColourText(colour) + ". " + tooltip);
        EXPECT_TRUE(description.StartsWith(colour ? ColourText(*colour) : wxString("not set"))) << description;
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.id);
        expectDescribed(b.id, b.atStart);
    }

    // Chosen, the colour is said; undone, the button is not set again.
    const RgbColour chosen{0x12, 0x34, 0x56};
    SeenColourDialog seen;
    wxTEST_DIALOG(ClickButton(ID_BORDER_COLOUR), ExpectColourDialog(chosen, &seen));
    expectDescribed(ID_BORDER_COLOUR, chosen);
    EXPECT_EQ(DescriptionOf(AccessibleOf(frame->GetColourButton(ID_BORDER_COLOUR))).Left(8), "#123456.");
    frame->GetEditHistory().Undo();
    expectDescribed(ID_BORDER_COLOUR, std::nullopt);
}

// The inside of a button's swatch, without its frame.
wxImage SwatchInside(wxButton* button)
{
    const wxImage swatch = button->GetBitmap().ConvertToImage();
    return swatch.GetSubImage(wxRect(1, 1, swatch.GetWidth() - 2, swatch.GetHeight() - 2));
}

TEST_F(AccessibilityTest, TheSwatchOfAColourNeverChosenIsNotTheSwatchOfWhite)
{
    SeenColourDialog seen;
    wxTEST_DIALOG(ClickButton(ID_FONT_COLOUR), ExpectColourDialog(RgbColour{255, 255, 255}, &seen));
    const wxImage white = SwatchInside(frame->GetColourButton(ID_FONT_COLOUR));
    const wxImage unchosen = SwatchInside(frame->GetColourButton(ID_BORDER_COLOUR));
    ASSERT_EQ(white.GetSize(), unchosen.GetSize());
    // Every pixel of the white one is opaque white; the unchosen one has opaque grey marks.
    int differing = 0;
    for (int y = 0; y < white.GetHeight(); ++y) {
        for (int x = 0; x < white.GetWidth(); ++x) {
            EXPECT_EQ(white.GetRed(x, y), 255);
            EXPECT_EQ(white.GetAlpha(x, y), wxIMAGE_ALPHA_OPAQUE);
            if (unchosen.GetAlpha(x, y) == wxIMAGE_ALPHA_OPAQUE && unchosen.GetRed(x, y) < 255)
                ++differing;
        }
    }
    EXPECT_GE(differing, white.GetWidth()) << "the unchosen swatch is marked across its inside";
}

TEST_F(AccessibilityTest, EverySettingsControlHasATooltipSayingWhatItTakes)
{
    int seen = 0;
    for (wxPanel* panel : {frame->GetStylePanel(), frame->GetGeneratePanel()}) {
        for (wxWindow* child : panel->GetChildren()) {
            const bool isSetting = dynamic_cast<wxSpinCtrl*>(child) || dynamic_cast<wxChoice*>(child) ||
                                   dynamic_cast<wxRadioBox*>(child) || dynamic_cast<wxCheckBox*>(child) ||
                                   (dynamic_cast<wxTextCtrl*>(child) && child != frame->GetLogBox()) ||
                                   (dynamic_cast<wxButton*>(child) && child->GetId() >= ID_MENU_COLOUR &&
                                    child->GetId() <= ID_BORDER_COLOUR);
            if (!isSetting)
                continue;
            ++seen;
            SCOPED_TRACE(child->GetClassInfo()->GetClassName());
            const wxString tooltip = TooltipOf(child);
            EXPECT_FALSE(tooltip.empty());
            // The range the tooltip gives is the one the control has.
            if (auto* spin = dynamic_cast<wxSpinCtrl*>(child)) {
                EXPECT_TRUE(tooltip.Contains(wxString::Format(": %d to %d.", spin->GetMin(), spin->GetMax())))
                    << tooltip;
            }
            wxArrayString shown;
            if (auto* choice = dynamic_cast<wxChoice*>(child))
                shown = choice->GetStrings();
            for (const wxString& entry : shown)
                EXPECT_TRUE(tooltip.Contains(entry.Lower())) << tooltip << " lacks " << entry;
        }
    }
    // The five colour buttons, three spin controls, the font family, the choices, the layout
    // box, the folder field and the dummy text box at least.
    EXPECT_GE(seen, 14);
    EXPECT_TRUE(TooltipOf(frame->GetFontFamilyField()).Contains("may not hold")) << TooltipOf(frame->GetFontFamilyField());
}

TEST_F(AccessibilityTest, TheSelectedRowIsDescribedByItsTitleLinkAndLevelAfterEveryChange)
{
    wxListBox* list = frame->GetItemList();
    const wxString news = list->GetString(1);
    ASSERT_EQ(news, "+News|news.html");
    list->SetSelection(1);
    ASSERT_TRUE(WaitFor([&] { return DescriptionOf(RowObject(1)) == "title News, link news.html, level 2"; }))
        << DescriptionOf(RowObject(1));
    EXPECT_EQ(NameOf(RowObject(1)), news);

    // Moved down past the Articles sub-tree with the real keys, then indented: the row object
    // where it lands says so, and the row it left no longer does.
    FocusWithKeyboard(list);
    simulator.Char(WXK_DOWN, wxMOD_ALT);
    ASSERT_TRUE(WaitFor([&] { return list->GetSelection() == 5 && list->GetString(5) == news; }));
    EXPECT_TRUE(WaitFor([&] { return DescriptionOf(RowObject(5)) == "title News, link news.html, level 2"; }))
        << DescriptionOf(RowObject(5));
    EXPECT_EQ(NameOf(RowObject(5)), news);
    EXPECT_EQ(DescriptionOf(RowObject(1)), "");

    simulator.Char(WXK_RIGHT, wxMOD_ALT);
    ASSERT_TRUE(WaitFor([&] { return list->GetString(5) == "++News|news.html"; }));
    EXPECT_TRUE(WaitFor([&] { return DescriptionOf(RowObject(5)) == "title News, link news.html, level 3"; }))
        << DescriptionOf(RowObject(5));
    EXPECT_EQ(NameOf(RowObject(5)), "++News|news.html");

    // Undone, the rows are as they were: the row that held News no longer says so, and the
    // row the undo selects (if any) is described by its own line.
    frame->GetEditHistory().Undo();
    frame->GetEditHistory().Undo();
    ASSERT_EQ(list->GetString(1), news);
    EXPECT_TRUE(WaitFor([&] { return DescriptionOf(RowObject(5)) == ""; })) << DescriptionOf(RowObject(5));
    const int selected = list->GetSelection();
    for (int row = 0; row < static_cast<int>(list->GetCount()); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(DescriptionOf(RowObject(row)), row == selected ? ItemLineDescription(list->GetString(row)) : "");
    }
}

TEST(ItemLineDescription, SaysTitleLinkAndLevelCountedFromOne)
{
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"Home|index.html", "title Home, link index.html, level 1"},
        {"+++Deep|a/b.html?x=1", "title Deep, link a/b.html?x=1, level 4"},
        {"+Pro & Con|procontra.html", "title Pro & Con, link procontra.html, level 2"},
        {"Nowhere|", "title Nowhere, no link, level 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemLineDescription(c.line), c.expected) << c.line;
}

}  // namespace
