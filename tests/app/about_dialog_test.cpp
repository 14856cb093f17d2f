// The About box: its geometry, its texts and links, and how it closes.

#include "program_version.h"
#include "hyperlink/about_dialog.h"

#include "hyperlink/hyper_link.h"
#include "support/dialog_testing.h"
#include "support/handler_sandbox.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/uri.h>
#include <wx/utils.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const wxColour kBlue(0, 0, 255);
const wxColour kPurple(176, 0, 255);

// dynamic_cast, not wxDynamicCast: the macro downcasts before it checks the class, which the
// undefined-behaviour sanitizer rightly reports for children that are not links.
std::vector<wxHyperLink*> LinksOf(wxWindow* dialog)
{
    std::vector<wxHyperLink*> links;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* link = dynamic_cast<wxHyperLink*>(child))
            links.push_back(link);
    return links;
}

class AboutDialogTest : public ::testing::Test {
protected:
    AboutDialogTest()
        : frame(new wxFrame(nullptr, wxID_ANY, "main", wxPoint(50, 50), wxSize(600, 500)))
    {
        frame->Show();
    }
    ~AboutDialogTest() override { frame->Destroy(); }

    // A dialog shown without a modal loop, as the main window builds it.
    AboutDialog* ShowDialog()
    {
        auto* dialog = new AboutDialog(frame, wxID_ANY, "About this cool tool");
        dialog->Show();
        WaitFor([dialog] { return dialog->IsShownOnScreen(); });
        return dialog;
    }

    static void PostOkButton(wxDialog* dialog)
    {
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(dialog->FindWindow(wxID_OK));
        dialog->GetEventHandler()->ProcessEvent(click);
    }

    wxFrame* frame;
};

// Answers the modal About box by acting on it: the action runs on the dialog shown without a
// modal loop, and ShowModal returns OK only when the action made the dialog go away.
class ExpectAbout : public wxExpectModalBase<AboutDialog, ExpectAbout> {
public:
    explicit ExpectAbout(std::function<void(AboutDialog*)> action) : action(std::move(action)) {}

protected:
    int OnInvoked(AboutDialog* dialog) const override
    {
        dialog->Show();
        WaitFor([dialog] { return dialog->IsShownOnScreen(); });
        action(dialog);
        return WaitFor([dialog] { return !dialog->IsShown(); }, 2000) ? wxID_OK : wxID_NONE;
    }

private:
    std::function<void(AboutDialog*)> action;
};

}  // namespace

TEST_F(AboutDialogTest, FixedSizeWithoutResizeBorder)
{
    AboutDialog* dialog = ShowDialog();
    EXPECT_EQ(dialog->GetSize(), wxSize(280, 225));
    EXPECT_FALSE(dialog->HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(dialog->HasFlag(wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX));
    EXPECT_EQ(dialog->GetName(), "dialog");
    EXPECT_EQ(dialog->GetTitle(), "About this cool tool");
    dialog->Destroy();
}

TEST_F(AboutDialogTest, ChildrenStandInOneColumnInOrder)
{
    AboutDialog* dialog = ShowDialog();
    const wxString build = "Build with " + wxGetLibraryVersionInfo().GetVersionString();
    struct Expected {
        wxPoint position;
        bool isLink;
        wxString label;  // empty: any text
        wxString name;
    } const expected[] = {
        {{60, 10}, false, wxString("Orrelis ") + kProgramVersion + " beta", "statictextlink1"},
        {{60, 30}, false, "", "statictextlink1"},
        {{60, 50}, true, "corvath.example.com", ""},
        {{60, 70}, false, build, "statictextlink1"},
        {{60, 90}, true, "www.wxwidgets.org", ""},
        {{60, 110}, false, "Thanks to Dastrell for\nhis Article about MS Alpha-Filter\n", ""},
        {{60, 140}, true, "www.falmore.example.com", ""},
        {{100, 160}, false, "OK", "button"},
    };
    const wxWindowList& children = dialog->GetChildren();
    ASSERT_EQ(children.size(), std::size(expected));
    EXPECT_TRUE(build.StartsWith("Build with wxWidgets 3."));
    size_t index = 0;
    int previousBottom = 0;  // first row below the item above
    for (wxWindow* child : children) {
        const Expected& e = expected[index++];
        // An item stands at its own place unless the item above reaches down to it; then it
        // stands a few pixels below that item.
        EXPECT_EQ(child->GetPosition().x, e.position.x) << index;
        if (e.position.y >= previousBottom + 4) {
            EXPECT_EQ(child->GetPosition().y, e.position.y) << index;
        } else {
            EXPECT_GE(child->GetPosition().y, previousBottom) << index;
            EXPECT_LE(child->GetPosition().y, previousBottom + 4) << index;
        }
        previousBottom = child->GetRect().GetBottom() + 1;
        EXPECT_EQ(dynamic_cast<wxHyperLink*>(child) != nullptr, e.isLink) << index;
        if (!e.label.empty()) {
            EXPECT_EQ(child->GetLabel(), e.label) << index;
        } else {
            EXPECT_FALSE(child->GetLabel().empty()) << index;
        }
        EXPECT_EQ(child->GetName(), e.name) << index;
    }
    auto* ok = wxDynamicCast(dialog->FindWindow(wxID_OK), wxButton);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetLabel(), "OK");
    dialog->Destroy();
}

TEST_F(AboutDialogTest, LinksShowTheirSiteAndPointAtWebPages)
{
    AboutDialog* dialog = ShowDialog();
    const std::vector<wxHyperLink*> links = LinksOf(dialog);
    ASSERT_EQ(links.size(), 3u);
    const bool sameHostAsLabel[] = {true, true, false};
    for (size_t i = 0; i < links.size(); ++i) {
        const wxString url = links[i]->GetUrl();
        EXPECT_TRUE(url.StartsWith("http://")) << url;
        const wxString host = wxURI(url).GetServer();
        const wxString label = links[i]->GetLabel();
        EXPECT_EQ(host == label, sameHostAsLabel[i]) << url;
        // The label names the site: the target's host lies inside the label's domain.
        const wxString domain = label.AfterFirst('.').Contains(".") && label.StartsWith("www.")
                                    ? label.AfterFirst('.')
                                    : label;
        EXPECT_TRUE(host.EndsWith(domain)) << url << " for " << label;
        EXPECT_TRUE(links[i]->GetHoverCursor().IsOk());
    }
    dialog->Destroy();
}

TEST_F(AboutDialogTest, ClickingALinkOpensItAndKeepsTheDialog)
{
    HandlerSandbox sandbox;
    sandbox.RegisterRecorder("html", "text/html");
    sandbox.Activate();
    AboutDialog* dialog = ShowDialog();
    wxHyperLink* article = LinksOf(dialog).back();

    wxUIActionSimulator simulator;
    // The credit above reaches over this link; the click must still reach the link.
    simulator.MouseMove(article->ClientToScreen(wxPoint(40, article->GetClientSize().y / 2)));
    PumpEvents(50);
    simulator.MouseClick();

    const auto arguments = sandbox.WaitForArguments("html");
    ASSERT_TRUE(arguments);
    EXPECT_EQ(*arguments, std::vector<std::string>{article->GetUrl().ToStdString()});
    EXPECT_EQ(article->GetForegroundColour(), kPurple);
    EXPECT_TRUE(dialog->IsShown());
    dialog->Destroy();

    AboutDialog* next = ShowDialog();
    for (wxHyperLink* link : LinksOf(next))
        EXPECT_EQ(link->GetForegroundColour(), kBlue) << "a new dialog starts unvisited";
    next->Destroy();
}

TEST_F(AboutDialogTest, OkButtonMenuCommandAndCloseRequestEndIt)
{
    struct Case {
        const char* what;
        std::function<void(AboutDialog*)> action;
        int result;
    } const cases[] = {
        {"OK button", [](AboutDialog* d) { PostOkButton(d); }, wxID_OK},
        {"OK menu command",
         [](AboutDialog* d) {
             wxCommandEvent command(wxEVT_MENU, wxID_OK);
             d->GetEventHandler()->ProcessEvent(command);
         },
         wxID_OK},
        {"close request", [](AboutDialog* d) { d->Close(); }, wxID_OK},
    };
    for (const Case& c : cases) {
        AboutDialog dialog(frame);
        int result = wxID_NONE;
        wxTEST_DIALOG(result = dialog.ShowModal(), ExpectAbout(c.action));
        EXPECT_EQ(result, c.result) << c.what;
    }
}
