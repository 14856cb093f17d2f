// Where the output folder chooser opens: the nearest existing folder of the field's path, worked
// out on real folders, and the native chooser really starting there.
#include "app/nearest_folder.h"
#include "frame_fixture.h"
#include "support/dialog_testing.h"

#include <wx/dirdlg.h>
#include <wx/ffile.h>

#include <gtk/gtk.h>

namespace {

TEST(NearestExistingFolder, WalksUpToTheNearestFolderThatExists)
{
    TempFolder base;
    const wxString root = base.WxPath();
    wxFileName::Mkdir(root + "/existing/inner", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile(root + "/plain file.txt", "w").Write("not a folder");
    WorkingDirectoryScope inBase(root);

    const struct {
        wxString path;
        wxString expected;
    } cases[] = {
        {root + "/existing/inner", root + "/existing/inner"},
        {root + "/existing/", root + "/existing"},
        {root + "/Output", root},
        {root + "/existing/missing/deeper/still", root + "/existing"},
        {root + "/plain file.txt", root},
        {root + "/plain file.txt/below a file", root},
        {root + "/existing/inner/../missing", root + "/existing"},
        {"existing/missing", root + "/existing"},
        {"", root},
        {"~/missing", root},  // "~" is a folder name here, as a run takes it
        {"/no-such-folder-for-orrelis/a/b", "/"},
        {"/", "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearestExistingFolder(c.path).utf8_string(), c.expected.utf8_string()) << "for \"" << c.path << "\"";
}

// Records the folder the native chooser opened in, then cancels it.
class ExpectChooserStart : public wxExpectModalBase<wxDirDialog, ExpectChooserStart> {
public:
    explicit ExpectChooserStart(wxString* startFolder) : m_startFolder(startFolder) {}

protected:
    int OnInvoked(wxDirDialog* dialog) const override
    {
        // GTK settles the folder a moment after it was set.
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog->m_widget);
        *m_startFolder = "(none)";
        WaitFor([&] {
            gchar* folder = gtk_file_chooser_get_current_folder(chooser);
            if (folder)
                *m_startFolder = wxString::FromUTF8(folder);
            g_free(folder);
            return folder != nullptr;
        });
        return wxID_CANCEL;
    }

private:
    wxString* m_startFolder;
};

class ChooserStartTest : public FrameTest {};

TEST_F(ChooserStartTest, OpensInTheNearestExistingFolderOfTheField)
{
    const wxString work = WorkingDirectory();
    wxMkdir(work + "/chosen before");
    const struct {
        wxString field;
        wxString start;
    } cases[] = {
        {work + "/Output", work},  // the field as the program starts: not created yet
        {work + "/chosen before", work + "/chosen before"},
        {work + "/chosen before/new/deeper", work + "/chosen before"},
    };
    for (const auto& c : cases) {
        frame->GetOutputDirectoryField()->SetValue(c.field);
        wxString start;
        wxTEST_DIALOG(ClickButton(ID_CHOOSE_OUTPUT_DIR), ExpectChooserStart(&start));
        EXPECT_EQ(start.utf8_string(), c.start.utf8_string()) << "for \"" << c.field << "\"";
        EXPECT_EQ(frame->GetOutputDirectoryField()->GetValue().utf8_string(), c.field.utf8_string()) << "cancelled: unchanged";
    }
}

}  // namespace
