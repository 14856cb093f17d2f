// Rows of the item list dragged with the real pointer: the entry moves with its sub-tree in one
// undo step, and a drop the depth rule refuses leaves the list and the history as they were.
#include "frame_fixture.h"
#include "menu/item_line.h"
#include "treemulti/tree_multi_ctrl.h"

#include <wx/uiaction.h>

#include <algorithm>
#include <gtk/gtk.h>

namespace {

class ItemListDragTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // A window manager may still move the frame after it is shown; the pointer aims at the screen.
        WaitUntilPlaced(frame);
        frame->GetSectionTree()->ScrollIntoView(List());
        // Without a window manager the pointer gives the focus: over the frame, then raised.
        simulator.MouseMove(frame->GetSectionTree()->GetScreenPosition() + wxPoint(2, 2));
        frame->Raise();
        PumpEvents(50);
        List()->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == List(); }));
    }

    wxListBox* List() const { return frame->GetItemList(); }

    // Presses on row `from`, moves the pointer in steps onto row `to` and keeps it held there,
    // until GTK's drop line shows the landing place.
    ::testing::AssertionResult HoldDragOver(int from, int to)
    {
        const wxPoint start = RowOnScreen(List(), from);
        const wxPoint end = RowOnScreen(List(), to);
        simulator.MouseMove(start);
        PumpEvents(50);
        simulator.MouseDown();
        PumpEvents(50);
        const int steps = 8;
        for (int step = 1; step <= steps; ++step) {
            simulator.MouseMove(start + (end - start) * step / steps);
            PumpEvents(20);
        }
        if (!WaitFor([&] { return DropPlaceShown() == to; }))
            return ::testing::AssertionFailure() << "GTK's drop line is at " << DropPlaceShown() << ", not before " << to;
        return ::testing::AssertionSuccess();
    }

    // The row GTK's drop line stands before, or -1 when none is shown.
    int DropPlaceShown() const
    {
        GtkTreePath* path = nullptr;
        GtkTreeViewDropPosition position = GTK_TREE_VIEW_DROP_BEFORE;
        gtk_tree_view_get_drag_dest_row(GTK_TREE_VIEW(List()->m_treeview), &path, &position);
        if (!path)
            return -1;
        const int row = gtk_tree_path_get_indices(path)[0];
        gtk_tree_path_free(path);
        return position == GTK_TREE_VIEW_DROP_AFTER ? row + 1 : row;
    }

    // Lets go of the pointer and waits until the drop line is gone.
    ::testing::AssertionResult Drop()
    {
        simulator.MouseUp();
        if (!WaitFor([&] { return DropPlaceShown() == -1; }))
            return ::testing::AssertionFailure() << "the drag did not end";
        PumpEvents(50);
        return ::testing::AssertionSuccess();
    }

    wxUIActionSimulator simulator;
};

std::vector<wxString> DefaultLines()
{
    const wxArrayString lines = DefaultItemLines();
    return std::vector<wxString>(lines.begin(), lines.end());
}

TEST_F(ItemListDragTest, AParentDraggedAboveItsPreviousSiblingTakesItsSubtreeInOneUndoStep)
{
    ASSERT_EQ(ListLines(), DefaultLines());
    // "+Articles" (row 2) with its three deeper rows, dropped on "+News" (row 1).
    ASSERT_TRUE(HoldDragOver(2, 1));
    ASSERT_TRUE(Drop());

    std::vector<wxString> expected = DefaultLines();
    std::rotate(expected.begin() + 1, expected.begin() + 2, expected.begin() + 6);
    EXPECT_EQ(ListLines(), expected);
    EXPECT_EQ(List()->GetSelection(), 1);
    ASSERT_NE(frame->GetEditHistory().GetCurrentCommand(), nullptr);
    EXPECT_EQ(frame->GetEditHistory().GetCurrentCommand()->GetName(), "Move");

    ChooseMenu(ID_UNDO);
    EXPECT_EQ(ListLines(), DefaultLines());
    EXPECT_FALSE(frame->GetEditHistory().CanUndo()) << "the move took more than one step";
}

TEST_F(ItemListDragTest, ARefusedDropChangesNothing)
{
    const struct {
        const char* name;
        int from;
        int to;
    } drops[] = {
        {"into its own sub-tree", 2, 4},
        {"a sub-tree past the deepest depth", 8, 5},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.name);
        ASSERT_TRUE(HoldDragOver(drop.from, drop.to));
        ASSERT_TRUE(Drop());
        EXPECT_EQ(ListLines(), DefaultLines());
        EXPECT_FALSE(frame->GetEditHistory().CanUndo());
    }
}

}  // namespace
