// Editing the item list with the buttons beside it, the dialogs answered by the test hook.
#include "frame_fixture.h"
#include "support/dialog_testing.h"

#include <wx/msgdlg.h>

namespace {

const int kNothing = wxNOT_FOUND;

class ItemEditingTest : public FrameTest {
protected:
    void Select(int position)
    {
        if (position == kNothing)
            frame->GetItemList()->SetSelection(wxNOT_FOUND);
        else
            frame->GetItemList()->SetSelection(position);
    }
    int Selection() const { return frame->GetItemList()->GetSelection(); }
    std::vector<wxString> WithLineInserted(std::vector<wxString> lines, int position, const wxString& line)
    {
        lines.insert(lines.begin() + position, line);
        return lines;
    }
};

struct AddCase {
    const char* name;
    bool emptyList;
    int selected;
    int button;
    bool confirm;  // confirm the defaults, or cancel both dialogs
    int insertedAt;
    const char* insertedLine;
    const char* titleDefault;
};

TEST_F(ItemEditingTest, AddingInsertsBelowTheSelectionAtItsDepthAndSelectsTheNewLine)
{
    const AddCase cases[] = {
        {"item below Company", false, 8, ID_ADD_ITEM, true, 9, "New Item|index.html", "New Item"},
        {"item below CSS Menus", false, 4, ID_ADD_ITEM, true, 5, "++New Item|index.html", "New Item"},
        {"subitem below CSS Menus", false, 4, ID_ADD_SUBITEM, true, 5, "+++New Subitem|index.html", "New Subitem"},
        {"item, nothing selected", false, kNothing, ID_ADD_ITEM, true, 0, "New Item|index.html", "New Item"},
        {"subitem, nothing selected", false, kNothing, ID_ADD_SUBITEM, true, 0, "+New Subitem|index.html",
         "New Subitem"},
        {"item, empty list", true, kNothing, ID_ADD_ITEM, true, 0, "New Item|index.html", "New Item"},
        {"subitem, empty list", true, kNothing, ID_ADD_SUBITEM, true, 0, "+New Subitem|index.html", "New Subitem"},
        {"item, both dialogs cancelled", false, 0, ID_ADD_ITEM, false, 1, "|", "New Item"},
        {"subitem, both dialogs cancelled", false, 1, ID_ADD_SUBITEM, false, 2, "++|", "New Subitem"},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClickButton(ID_DEFAULT_ITEMS);
        if (c.emptyList)
            ClickButton(ID_DELETE_ALL);
        Select(c.selected);
        const std::vector<wxString> before = ListLines();

        SeenTextEntry title, link;
        if (c.confirm) {
            wxTEST_DIALOG(ClickButton(c.button), ExpectTextEntry::ConfirmDefault(&title),
                          ExpectTextEntry::ConfirmDefault(&link));
        } else {
            wxTEST_DIALOG(ClickButton(c.button), ExpectTextEntry::Cancel(&title), ExpectTextEntry::Cancel(&link));
        }
        EXPECT_EQ(title.caption, "Item Title");
        EXPECT_EQ(title.defaultText, c.titleDefault);
        EXPECT_EQ(link.caption, "Item Link");
        EXPECT_EQ(link.defaultText, "index.html");
        EXPECT_EQ(ListLines(), WithLineInserted(before, c.insertedAt, c.insertedLine));
        EXPECT_EQ(Selection(), c.insertedAt);
    }
}

TEST_F(ItemEditingTest, TypedTitleAndLinkMakeTheNewLine)
{
    Select(0);
    wxTEST_DIALOG(ClickButton(ID_ADD_SUBITEM), ExpectTextEntry::Type("Team"), ExpectTextEntry::Type("team.html"));
    EXPECT_EQ(frame->GetItemList()->GetString(1), "+Team|team.html");
}

// Checks the refusal's message box and closes it with OK.
class ExpectSublevelRefusal : public wxExpectModalBase<wxMessageDialog, ExpectSublevelRefusal> {
protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), "No more Sublevel can be added.");
        EXPECT_TRUE(dialog->GetMessageDialogStyle() & wxICON_INFORMATION);
        EXPECT_TRUE(dialog->GetMessageDialogStyle() & wxOK);
        EXPECT_FALSE(dialog->GetMessageDialogStyle() & wxCANCEL);
        return wxID_OK;
    }
};

TEST_F(ItemEditingTest, NoSubitemBelowTheThirdLevel)
{
    Select(5);
    ASSERT_EQ(frame->GetItemList()->GetString(5), "+++Orrelis|orrelis.html");
    const std::vector<wxString> before = ListLines();
    wxTEST_DIALOG(ClickButton(ID_ADD_SUBITEM), ExpectSublevelRefusal());
    EXPECT_EQ(ListLines(), before);
    EXPECT_EQ(Selection(), 5);
}

TEST_F(ItemEditingTest, EditOffersTheParsedPartsAndRebuildsTheLine)
{
    const struct {
        const char* name;
        int selected;
        bool cancelLink;
        const char* titleDefault;
        const char* linkDefault;
        const char* result;
    } cases[] = {
        {"confirmed unchanged", 15, false, "Pro & Con", "procontra.html", "+Pro & Con|procontra.html"},
        {"link dialog cancelled", 1, true, "News", "news.html", "+News|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickButton(ID_DEFAULT_ITEMS);
        Select(c.selected);
        SeenTextEntry title, link;
        if (c.cancelLink) {
            wxTEST_DIALOG(ClickButton(ID_EDIT_ITEM), ExpectTextEntry::ConfirmDefault(&title),
                          ExpectTextEntry::Cancel(&link));
        } else {
            wxTEST_DIALOG(ClickButton(ID_EDIT_ITEM), ExpectTextEntry::ConfirmDefault(&title),
                          ExpectTextEntry::ConfirmDefault(&link));
        }
        EXPECT_EQ(title.caption, "Item Title");
        EXPECT_EQ(title.defaultText, c.titleDefault);
        EXPECT_EQ(link.caption, "Item Link");
        EXPECT_EQ(link.defaultText, c.linkDefault);
        EXPECT_EQ(frame->GetItemList()->GetString(c.selected), c.result);
        EXPECT_EQ(Selection(), c.selected);
        EXPECT_EQ(ListLines().size(), 23u);
    }
}

TEST_F(ItemEditingTest, EditBringsAMalformedLineBackIntoForm)
{
    frame->GetItemList()->SetString(0, "C++|cpp.html");
    Select(0);
    wxTEST_DIALOG(ClickButton(ID_EDIT_ITEM), ExpectTextEntry::ConfirmDefault(), ExpectTextEntry::ConfirmDefault());
    EXPECT_EQ(frame->GetItemList()->GetString(0), "+++|cpp.html");
}

TEST_F(ItemEditingTest, EditWithNothingSelectedShowsEmptyDialogsAndChangesNothing)
{
    const std::vector<wxString> before = ListLines();
    SeenTextEntry title, link;
    wxTEST_DIALOG(ClickButton(ID_EDIT_ITEM), ExpectTextEntry::Type("Ignored", &title),
                  ExpectTextEntry::Type("ignored.html", &link));
    EXPECT_TRUE(title.defaultText.empty());
    EXPECT_TRUE(link.defaultText.empty());
    EXPECT_EQ(ListLines(), before);
    EXPECT_EQ(Selection(), kNothing);
}

TEST_F(ItemEditingTest, DeleteRemovesTheSelectedLineAndSelectsTheOneAbove)
{
    const struct {
        const char* name;
        int selected;
        int selectedAfter;
    } cases[] = {{"first line", 0, kNothing}, {"fifth line", 4, 3}, {"last line", 22, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickButton(ID_DEFAULT_ITEMS);
        std::vector<wxString> expected = ListLines();
        expected.erase(expected.begin() + c.selected);
        Select(c.selected);
        ClickButton(ID_DELETE_ITEM);
        EXPECT_EQ(ListLines(), expected);
        EXPECT_EQ(Selection(), c.selectedAfter);
    }
}

TEST_F(ItemEditingTest, DeleteWithNothingSelectedChangesNothing)
{
    const std::vector<wxString> before = ListLines();
    ClickButton(ID_DELETE_ITEM);
    EXPECT_EQ(ListLines(), before);
    EXPECT_EQ(Selection(), kNothing);
}

TEST_F(ItemEditingTest, DeleteAllEmptiesTheListWithoutAskingAndAddItemStartsAtTheTop)
{
    Select(7);
    ClickButton(ID_DELETE_ALL);
    EXPECT_TRUE(ListLines().empty());
    ClickButton(ID_DELETE_ALL);
    EXPECT_TRUE(ListLines().empty());
    wxTEST_DIALOG(ClickButton(ID_ADD_ITEM), ExpectTextEntry::ConfirmDefault(), ExpectTextEntry::ConfirmDefault());
    EXPECT_EQ(ListLines(), std::vector<wxString>{"New Item|index.html"});
    EXPECT_EQ(Selection(), 0);
}

}  // namespace
