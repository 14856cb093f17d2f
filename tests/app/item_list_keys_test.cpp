// The item list as a keyboard editor, with real key presses and clicks: its own keys act on the
// selected row only while the list has the focus, the Edit menu shows them, and the commands
// that need a selected row are off without one.
#include "app/menu_key.h"
#include "frame_fixture.h"
#include "support/dialog_testing.h"
#include "treemulti/tree_multi_ctrl.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <functional>
#include <gtk/gtk.h>

namespace {

class ItemListKeysTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // A window manager may still move the frame after it is shown; clicks aim at the screen.
        WaitUntilPlaced(frame);
    }

    wxListBox* List() const { return frame->GetItemList(); }

    void FocusWithKeyboard(wxWindow* window) { ::FocusWithKeyboard(frame, simulator, window); }

    // Presses the key and waits until the list shows `expected`; a second dialog the key may
    // have started shows up as an unexpected one.
    bool PressAndWaitForLines(int key, int modifiers, const std::vector<wxString>& expected)
    {
        simulator.Char(key, modifiers);
        const bool reached = WaitFor([&] { return ListLines() == expected; });
        PumpEvents(100);
        return reached;
    }

    wxUIActionSimulator simulator;
};

std::vector<wxString> Replaced(std::vector<wxString> lines, int position, const wxString& line)
{
    lines[position] = line;
    return lines;
}

std::vector<wxString> Inserted(std::vector<wxString> lines, int position, const wxString& line)
{
    lines.insert(lines.begin() + position, line);
    return lines;
}

std::vector<wxString> Removed(std::vector<wxString> lines, int position)
{
    lines.erase(lines.begin() + position);
    return lines;
}

TEST_F(ItemListKeysTest, EachKeyOnASelectedRowRunsItsCommand)
{
    const std::vector<wxString> defaults = ListLines();
    enum class Dialogs { None, TitleAndLink };
    const struct {
        const char* name;
        int key;
        int modifiers;
        int row;
        Dialogs dialogs;
        std::vector<wxString> expected;
        int selectedAfter;
    } cases[] = {
        {"Enter edits", WXK_RETURN, wxMOD_NONE, 1, Dialogs::TitleAndLink,
         Replaced(defaults, 1, "+Typed|typed.html"), 1},
        {"F2 edits", WXK_F2, wxMOD_NONE, 9, Dialogs::TitleAndLink, Replaced(defaults, 9, "+Typed|typed.html"), 9},
        {"Delete deletes", WXK_DELETE, wxMOD_NONE, 4, Dialogs::None, Removed(defaults, 4), 3},
        {"Insert adds an item after the sub-tree", WXK_INSERT, wxMOD_NONE, 8, Dialogs::TitleAndLink,
         Inserted(defaults, 13, "Typed|typed.html"), 13},
        {"Shift+Insert adds a subitem", WXK_INSERT, wxMOD_SHIFT, 0, Dialogs::TitleAndLink,
         Inserted(defaults, 1, "+Typed|typed.html"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickButton(ID_DEFAULT_ITEMS);
        List()->SetSelection(c.row);
        FocusWithKeyboard(List());
        if (c.dialogs == Dialogs::None) {
            EXPECT_TRUE(PressAndWaitForLines(c.key, c.modifiers, c.expected));
        } else {
            wxTEST_DIALOG(EXPECT_TRUE(PressAndWaitForLines(c.key, c.modifiers, c.expected)),
                          ExpectTextEntry::Type("Typed"), ExpectTextEntry::Type("typed.html"));
        }
        EXPECT_EQ(List()->GetSelection(), c.selectedAfter);
    }
}

TEST_F(ItemListKeysTest, ADoubleClickOnARowEditsThatRow)
{
    FocusWithKeyboard(List());
    const wxPoint row = RowOnScreen(List(), 2);
    ASSERT_NE(row, wxDefaultPosition);
    simulator.MouseMove(row);
    PumpEvents(50);
    SeenTextEntry title;
    wxTEST_DIALOG(
        {
            simulator.MouseDblClick();
            EXPECT_TRUE(WaitFor([&] { return List()->GetString(2) == "+Typed|typed.html"; }));
            PumpEvents(100);
        },
        ExpectTextEntry::Type("Typed", &title), ExpectTextEntry::Type("typed.html"));
    EXPECT_EQ(title.defaultText, "Articles") << "the row under the pointer is the one edited";
    EXPECT_EQ(List()->GetSelection(), 2);
}

TEST_F(ItemListKeysTest, TheListsKeysElsewhereLeaveTheListAlone)
{
    // The list has a selected row all along: a key that reached the list's commands from the
    // field or the button would change it or bring up a dialog (a stray dialog fails the test).
    List()->SetSelection(4);
    const std::vector<wxString> before = ListLines();
    const struct {
        int key;
        int modifiers;
    } keys[] = {{WXK_DELETE, wxMOD_NONE}, {WXK_INSERT, wxMOD_NONE}, {WXK_INSERT, wxMOD_SHIFT}, {WXK_F2, wxMOD_NONE}};

    wxTextCtrl* fontFamily = frame->GetFontFamilyField();
    wxWindow* colourButton = frame->FindWindow(ID_MENU_COLOUR);
    ASSERT_NE(colourButton, nullptr);
    for (wxWindow* target : {static_cast<wxWindow*>(fontFamily), colourButton}) {
        for (const auto& k : keys) {
            SCOPED_TRACE(testing::Message() << target->GetClassInfo()->GetClassName() << ", key " << k.key << "+"
                                            << k.modifiers);
            fontFamily->ChangeValue("serif");
            fontFamily->SetInsertionPoint(0);
            FocusWithKeyboard(target);
            fontFamily->SetInsertionPoint(0);
            simulator.Char(k.key, k.modifiers);
            if (target == fontFamily && k.key == WXK_DELETE) {
                EXPECT_TRUE(WaitFor([&] { return fontFamily->GetValue() == "erif"; }))
                    << "Delete in the field deletes a character: " << fontFamily->GetValue();
            } else {
                PumpEvents(200);
            }
            EXPECT_EQ(ListLines(), before);
            EXPECT_EQ(List()->GetSelection(), 4);
        }
    }
}

TEST_F(ItemListKeysTest, TheEditMenuListsTheListCommandsWithTheirKeys)
{
    wxMenu* menu = frame->GetMenuBar()->GetMenu(frame->GetMenuBar()->FindMenu("Edit"));
    ASSERT_NE(menu, nullptr);
    const struct {
        int id;
        const char* label;
        const char* key;
    } entries[] = {{ID_ADD_ITEM, "&Add Item", "Insert"},
                   {ID_ADD_SUBITEM, "Add &Subitem", "Shift+Insert"},
                   {ID_EDIT_ITEM, "&Edit", "Return"},
                   {ID_DELETE_ITEM, "De&lete", "Delete"}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.label);
        const wxMenuItem* item = menu->FindItem(entry.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItemLabel(), entry.label) << "the key is shown, not bound";
        EXPECT_EQ(KeyShownBeside(item), entry.key);
    }

    // Chosen from the menu, each runs its command on the selected row.
    List()->SetSelection(3);
    const std::vector<wxString> defaults = ListLines();
    ChooseMenu(ID_DELETE_ITEM);
    EXPECT_EQ(ListLines(), Removed(defaults, 3));
    wxTEST_DIALOG(ChooseMenu(ID_EDIT_ITEM), ExpectTextEntry::Type("Typed"), ExpectTextEntry::Type("typed.html"));
    EXPECT_EQ(List()->GetString(2), "+Typed|typed.html");
}

TEST_F(ItemListKeysTest, CommandsThatNeedARowAreOffWithoutOneOrWhenTheyWouldBeRefused)
{
    wxMenuBar* bar = frame->GetMenuBar();
    wxMenu* editMenu = bar->GetMenu(bar->FindMenu("Edit"));
    const int commands[] = {ID_EDIT_ITEM, ID_DELETE_ITEM, ID_MOVE_UP, ID_MOVE_DOWN, ID_INDENT, ID_OUTDENT};
    const struct {
        const char* name;
        int row;
        bool enabled[6];  // in the order of `commands`
    } cases[] = {
        {"nothing selected", wxNOT_FOUND, {false, false, false, false, false, false}},
        {"first line, top level", 0, {true, true, false, true, false, false}},
        {"first child", 1, {true, true, false, true, false, true}},
        {"last sibling whose child is at the deepest level", 4, {true, true, true, false, false, true}},
        {"last line", 22, {true, true, true, false, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        List()->SetSelection(c.row);
        // Not the list: GTK selects its first row when it takes the focus without a selection.
        FocusWithKeyboard(frame->FindWindow(ID_ADD_ITEM));
        for (size_t i = 0; i < std::size(commands); ++i) {
            if (wxWindow* button = frame->FindWindow(commands[i])) {
                EXPECT_TRUE(WaitFor([&] { return button->IsEnabled() == c.enabled[i]; })) << "button " << commands[i];
            }
        }
        // GTK brings a menu's entries up to date as it opens: open it as a user would.
        simulator.Char('e', wxMOD_ALT);
        ASSERT_TRUE(WaitFor([&] { return gtk_widget_get_mapped(editMenu->m_menu); })) << "Alt+E opens the menu";
        for (size_t i = 0; i < std::size(commands); ++i)
            EXPECT_EQ(bar->IsEnabled(commands[i]), c.enabled[i]) << "menu entry " << commands[i];
        simulator.Char(WXK_ESCAPE);
        ASSERT_TRUE(WaitFor([&] { return !gtk_widget_get_mapped(editMenu->m_menu); }));
    }
}

TEST_F(ItemListKeysTest, EditAndDeleteStartOff)
{
    // Before the first idle time of a new window, not only after it.
    MainFrame* fresh = new MainFrame(kProgramTitle, 60, 60);
    for (int id : {ID_EDIT_ITEM, ID_DELETE_ITEM}) {
        SCOPED_TRACE(id);
        ASSERT_NE(fresh->FindWindow(id), nullptr);
        EXPECT_FALSE(fresh->FindWindow(id)->IsEnabled());
        EXPECT_FALSE(fresh->GetMenuBar()->IsEnabled(id));
    }
    EXPECT_TRUE(fresh->FindWindow(ID_ADD_ITEM)->IsEnabled());
    fresh->Destroy();
}

}  // namespace
