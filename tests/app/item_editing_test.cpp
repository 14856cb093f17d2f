// Editing the item list with the buttons beside it, the dialogs answered by the test hook.
#include "frame_fixture.h"
#include "app/item_text_dialog.h"
#include "support/dialog_testing.h"

#include <wx/msgdlg.h>

#include <functional>

namespace {

// wxNOT_FOUND is -1, the value a list box reports when no row is selected, so this one constant
// serves both as the row to select and as the result expected from Selection().
const int kNothing = wxNOT_FOUND;

// GoogleTest builds a new fixture, and with it a new MainFrame, for each TEST_F, so edits to the
// list do not carry over between tests. They do carry over between the cases of a loop, which is
// why the loops below reset the list themselves.
class ItemEditingTest : public FrameTest {
protected:
    // Sets the row directly on the list box. wxWidgets sends no selection event for this, so the
    // window learns of the row only by asking the list.
    void Select(int position)
    {
        if (position == kNothing)
            frame->GetItemList()->SetSelection(wxNOT_FOUND);
        else
            frame->GetItemList()->SetSelection(position);
    }
    int Selection() const { return frame->GetItemList()->GetSelection(); }
    // Takes the list by value, so the caller's snapshot stays as it was. The position must lie
    // between 0 and the number of lines; the upper end appends, as when 23 goes into the 23
    // default lines.
    std::vector<wxString> WithLineInserted(std::vector<wxString> lines, int position, const wxString& line)
    {
        lines.insert(lines.begin() + position, line);
        return lines;
    }
};

// Which dialog of a command is cancelled, if any.
enum class CancelAt { None, Title, Link };

struct AddCase {
    const char* name;
    bool emptyList;
    // Also the selection expected after a cancelled dialog.
    int selected;
    int button;
    CancelAt cancel;
    // Cancelled cases hold -1 here and a null insertedLine; the loop moves on before it reads
    // either.
    int insertedAt;  // where the line goes when both dialogs are confirmed
    const char* insertedLine;
    const char* titleDefault;
};

// Answers the command's dialogs: confirms both, or cancels one (the link dialog is then not
// shown after a cancelled title).
void RunWithDialogs(const std::function<void()>& command, CancelAt cancel, SeenTextEntry* title, SeenTextEntry* link)
{
    // wxTEST_DIALOG answers dialogs strictly in the order listed and reports a failure when one is
    // missing or an extra one opens, so each branch also checks how many dialogs the command
    // shows.
    switch (cancel) {
    case CancelAt::None:
        wxTEST_DIALOG(command(), ExpectTextEntry::ConfirmDefault(title), ExpectTextEntry::ConfirmDefault(link));
        break;
    case CancelAt::Title:
        wxTEST_DIALOG(command(), ExpectTextEntry::Cancel(title));
        break;
    case CancelAt::Link:
        wxTEST_DIALOG(command(), ExpectTextEntry::ConfirmDefault(title), ExpectTextEntry::Cancel(link));
        break;
    }
}

TEST_F(ItemEditingTest, AddingInsertsAfterTheSelectedSubtreeOrNestsBelowItAndSelectsTheNewLine)
{
    // An item takes the depth of the selected line and goes behind everything nested below it; a
    // subitem goes directly under the selected line with one more plus. Row 4 has two plus signs
    // and one sub-entry at row 5, so an item lands at 6 with "++" and a subitem at 5 with "+++".
    // With nothing selected both land at 0, the subitem still with one plus.
    const AddCase cases[] = {
        {"item after Company and its sub-entries", false, 8, ID_ADD_ITEM, CancelAt::None, 13, "New Item|index.html",
         "New Item"},
        {"item after CSS Menus and its sub-entry", false, 4, ID_ADD_ITEM, CancelAt::None, 6, "++New Item|index.html",
         "New Item"},
        {"item after the last top-level entry's sub-tree", false, 19, ID_ADD_ITEM, CancelAt::None, 23,
         "New Item|index.html", "New Item"},
        {"subitem below CSS Menus", false, 4, ID_ADD_SUBITEM, CancelAt::None, 5, "+++New Subitem|index.html",
         "New Subitem"},
        {"item, nothing selected", false, kNothing, ID_ADD_ITEM, CancelAt::None, 0, "New Item|index.html", "New Item"},
        {"subitem, nothing selected", false, kNothing, ID_ADD_SUBITEM, CancelAt::None, 0, "+New Subitem|index.html",
         "New Subitem"},
        {"item, empty list", true, kNothing, ID_ADD_ITEM, CancelAt::None, 0, "New Item|index.html", "New Item"},
        {"subitem, empty list", true, kNothing, ID_ADD_SUBITEM, CancelAt::None, 0, "+New Subitem|index.html",
         "New Subitem"},
        {"item, title cancelled", false, 0, ID_ADD_ITEM, CancelAt::Title, -1, nullptr, "New Item"},
        {"item, link cancelled", false, 0, ID_ADD_ITEM, CancelAt::Link, -1, nullptr, "New Item"},
        {"subitem, title cancelled", false, 1, ID_ADD_SUBITEM, CancelAt::Title, -1, nullptr, "New Subitem"},
        {"subitem, link cancelled", false, kNothing, ID_ADD_SUBITEM, CancelAt::Link, -1, nullptr, "New Subitem"},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the line added by the previous case. It has to come before the list is emptied,
        // the row selected and the snapshot taken.
        ClickButton(ID_DEFAULT_ITEMS);
        if (c.emptyList)
            ClickButton(ID_DELETE_ALL);
        Select(c.selected);
        const std::vector<wxString> before = ListLines();

        SeenTextEntry title, link;
        RunWithDialogs([&] { ClickButton(c.button); }, c.cancel, &title, &link);
        EXPECT_EQ(title.caption, "Item Title");
        EXPECT_EQ(title.defaultText, c.titleDefault);
        // Leaves before the link checks, as a cancelled title never opens that dialog, and before
        // -1 could reach WithLineInserted.
        if (c.cancel != CancelAt::None) {
            EXPECT_EQ(ListLines(), before) << "cancelling changes nothing";
            EXPECT_EQ(Selection(), c.selected);
            continue;
        }
        EXPECT_EQ(link.caption, "Item Link");
        EXPECT_EQ(link.defaultText, "index.html");
        // Compares the whole list, so a neighbouring line that was moved or altered fails the test
        // too.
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
        // EXPECT is required here: the ASSERT macros return without a value and do not compile in
        // a function returning int.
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
    // Makes sure that row 5 really has three plus signs; on a shallower line the command would ask
    // for a title instead of refusing.
    ASSERT_EQ(frame->GetItemList()->GetString(5), "+++Orrelis|orrelis.html");
    const std::vector<wxString> before = ListLines();
    // The refusal is the only dialog expected, so it must come before any question about title or
    // link.
    wxTEST_DIALOG(ClickButton(ID_ADD_SUBITEM), ExpectSublevelRefusal());
    EXPECT_EQ(ListLines(), before);
    EXPECT_EQ(Selection(), 5);
}

TEST_F(ItemEditingTest, EditOffersTheParsedPartsAndRebuildsTheLine)
{
    const struct {
        const char* name;
        int selected;
        CancelAt cancel;
        const char* titleDefault;
        const char* linkDefault;
        const char* result;
    } cases[] = {
        {"confirmed unchanged", 15, CancelAt::None, "Pro & Con", "procontra.html", "+Pro & Con|procontra.html"},
        {"title dialog cancelled", 1, CancelAt::Title, "News", "", "+News|news.html"},
        {"link dialog cancelled", 1, CancelAt::Link, "News", "news.html", "+News|news.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickButton(ID_DEFAULT_ITEMS);
        Select(c.selected);
        SeenTextEntry title, link;
        RunWithDialogs([&] { ClickButton(ID_EDIT_ITEM); }, c.cancel, &title, &link);
        EXPECT_EQ(title.caption, "Item Title");
        EXPECT_EQ(title.defaultText, c.titleDefault);
        // A cancelled title leaves the link dialog unopened, so the empty linkDefault of that case
        // is not compared.
        if (c.cancel != CancelAt::Title) {
            EXPECT_EQ(link.caption, "Item Link");
            EXPECT_EQ(link.defaultText, c.linkDefault);
        }
        EXPECT_EQ(frame->GetItemList()->GetString(c.selected), c.result);
        EXPECT_EQ(Selection(), c.selected);
        // Editing replaces the line in place: the 23 default lines stay 23.
        EXPECT_EQ(ListLines().size(), 23u);
    }
}

TEST_F(ItemEditingTest, EditBringsAMalformedLineBackIntoFormOnceItsTitleIsMended)
{
    // "C++|cpp.html" parses to depth 2 and the title "+", which a line cannot keep.
    frame->GetItemList()->SetString(0, "C++|cpp.html");
    Select(0);
    SeenTextEntry again;
    // Four dialogs in order: the title "+" is confirmed, refused by a message and asked for again,
    // and only then comes the link. Depth 2 survives the mending, so both plus signs end up in
    // front of "Cpp".
    wxTEST_DIALOG(ClickButton(ID_EDIT_ITEM), ExpectTextEntry::ConfirmDefault(), ExpectMessage("\"+\""),
                  ExpectTextEntry::Type("Cpp", &again), ExpectTextEntry::ConfirmDefault());
    EXPECT_EQ(again.defaultText, "+") << "the refused text comes back to be mended";
    EXPECT_EQ(frame->GetItemList()->GetString(0), "++Cpp|cpp.html");
}

TEST_F(ItemEditingTest, ATitleOrLinkThatWouldSplitTheLineIsRefusedAndKept)
{
    const struct {
        const char* name;
        const char* title;
        const char* link;
        const char* named;
    } cases[] = {
        {"plus in a title", "Q+A", "qa.html", "\"+\""},
        {"bar in a title", "Pro | Con", "pc.html", "\"|\""},
        {"bar in a link", "Search", "a|b.html", "\"|\""},
        {"plus in a link", "Search", "find?q=a+b", "%2B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickButton(ID_DELETE_ALL);
        // The title "Search" marks the cases where the link is at fault, so a case with a bad
        // title must use another one.
        const bool inTitle = wxString(c.title) != "Search";
        SeenTextEntry retried;
        if (inTitle) {
            wxTEST_DIALOG(ClickButton(ID_ADD_ITEM), ExpectTextEntry::Type(c.title), ExpectMessage(c.named),
                          ExpectTextEntry::Type("Fine", &retried), ExpectTextEntry::Type(c.link));
        } else {
            wxTEST_DIALOG(ClickButton(ID_ADD_ITEM), ExpectTextEntry::Type(c.title), ExpectTextEntry::Type(c.link),
                          ExpectMessage(c.named), ExpectTextEntry::Type("fine.html", &retried));
        }
        EXPECT_EQ(retried.defaultText, inTitle ? c.title : c.link) << "the typed text is kept";
        // Only the refused part is typed again; the accepted one is kept, as in "Fine|qa.html".
        // The wxString is needed because two character pointers cannot be added.
        EXPECT_EQ(frame->GetItemList()->GetString(0), inTitle ? wxString("Fine|") + c.link : "Search|fine.html");
    }
}

TEST_F(ItemEditingTest, TheRealDialogStaysOpenWithTheTextWhenOkIsRefused)
{
    ItemTextDialog dialog(ItemText::Title, "Item Title", "Q+A");
    // Shown without a modal loop, so the test keeps control and can send the OK click itself.
    dialog.Show();
    wxTEST_DIALOG(
        {
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            ok.SetEventObject(&dialog);
            dialog.GetEventHandler()->ProcessEvent(ok);
        },
        ExpectMessage("\"+\""));
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(dialog.GetValue(), "Q+A");
}

TEST_F(ItemEditingTest, EditAndDeleteWithNothingSelectedAreOffAndChangeNothing)
{
    const std::vector<wxString> before = ListLines();
    for (int id : {ID_EDIT_ITEM, ID_DELETE_ITEM}) {
        SCOPED_TRACE(id);
        wxWindow* button = frame->FindWindow(id);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(WaitFor([&] { return !button->IsEnabled(); }));
        // Sent all the same, the command asks nothing (a dialog would fail the test).
        ClickButton(id);
        EXPECT_EQ(ListLines(), before);
        EXPECT_EQ(Selection(), kNothing);
    }
}

TEST_F(ItemEditingTest, DeleteRemovesTheSelectedLineAndSelectsTheOneAbove)
{
    // The selection moves to the row before the deleted one. For row 0 that gives -1, which is
    // kNothing.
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

TEST_F(ItemEditingTest, DeleteAllEmptiesTheListWithoutAskingAndAddItemStartsAtTheTop)
{
    Select(7);
    // No dialog is expected around this click; a confirmation box would be modal and hold up the
    // test.
    ClickButton(ID_DELETE_ALL);
    EXPECT_TRUE(ListLines().empty());
    // Emptying a list that is already empty must work as well.
    ClickButton(ID_DELETE_ALL);
    EXPECT_TRUE(ListLines().empty());
    // Row 7 was selected before the list was emptied; the new line must go to row 0 and not to a
    // remembered position.
    wxTEST_DIALOG(ClickButton(ID_ADD_ITEM), ExpectTextEntry::ConfirmDefault(), ExpectTextEntry::ConfirmDefault());
    EXPECT_EQ(ListLines(), std::vector<wxString>{"New Item|index.html"});
    EXPECT_EQ(Selection(), 0);
}

}  // namespace
