// The link label: its look, its cursor, its visited state and which desktop handler it starts.

#include "hyperlink/hyper_link.h"

#include "support/handler_sandbox.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace {

// Expected default colours. NewLinkIsBlueAndUnderlined checks them against the link's own getters,
// so the click tests can take purple as proof that the visited state was set.
const wxColour kBlue(0, 0, 255);
const wxColour kPurple(176, 0, 255);

// A shown frame at a known place holding one link on a panel.
class HyperLinkTest : public ::testing::Test {
protected:
    HyperLinkTest()
        : frame(new wxFrame(nullptr, wxID_ANY, "links", wxPoint(100, 100), wxSize(400, 300))),
          panel(new wxPanel(frame))
    {
        frame->Show();
        WaitFor([this] { return panel->IsShownOnScreen(); });
    }
    ~HyperLinkTest() override { frame->Destroy(); }

    // The panel owns the link. With an empty url SetUrl is not called at all, which lets the click
    // table test a link that has nothing but its label to go by.
    wxHyperLink* MakeLink(const wxString& label, const wxString& url = wxString())
    {
        auto* link = new wxHyperLink(panel, wxID_ANY, label, wxPoint(20, 20));
        if (!url.empty())
            link->SetUrl(url);
        return link;
    }

    // Hands a made-up event straight to the window's handler. ProcessEvent returns after the
    // handlers have run, so a caller can check the link at once, without waiting and wherever the
    // real pointer is.
    static void SendMouse(wxWindow* window, wxEventType type)
    {
        wxMouseEvent event(type);
        event.SetEventObject(window);
        event.SetId(window->GetId());
        event.SetPosition(wxPoint(2, 2));
        // Set for a press and a double click alone; enter and leave events carry no pressed
        // button.
        event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK;
        window->GetEventHandler()->ProcessEvent(event);
    }

    static wxPoint CentreOnScreen(wxWindow* window)
    {
        return window->ClientToScreen(wxPoint(window->GetClientSize().x / 2,
                                              window->GetClientSize().y / 2));
    }

    wxFrame* frame;
    wxPanel* panel;
};

}  // namespace

TEST_F(HyperLinkTest, NewLinkIsBlueAndUnderlined)
{
    wxHyperLink* link = MakeLink("example.org");
    EXPECT_EQ(link->GetLabel(), "example.org");
    EXPECT_TRUE(link->GetUrl().empty());
    EXPECT_EQ(link->GetLinkColour(), kBlue);
    EXPECT_EQ(link->GetVisitedColour(), kPurple);
    EXPECT_EQ(link->GetForegroundColour(), kBlue);
    EXPECT_TRUE(link->GetFont().GetUnderlined());
    EXPECT_TRUE(link->GetHoverCursor().IsOk());
}

// Both cases run on the same link, so the second also shows that a replaced cursor works after an
// earlier enter and leave.
TEST_F(HyperLinkTest, HoverCursorShowsOnlyWhileThePointerIsOver)
{
    wxHyperLink* link = MakeLink("hover me");
    const wxCursor cross(wxCURSOR_CROSS);
    struct Case {
        const char* what;
        bool replaceCursor;
    } const cases[] = {{"stock hand", false}, {"replaced cursor", true}};
    for (const Case& c : cases) {
        if (c.replaceCursor)
            link->SetHoverCursor(cross);
        // Read after the replacement, so that it holds the hand in the first case and the cross in
        // the second.
        const wxCursor expected = link->GetHoverCursor();

        SendMouse(link, wxEVT_ENTER_WINDOW);
        EXPECT_TRUE(link->GetCursor().IsSameAs(expected)) << c.what;
        SendMouse(link, wxEVT_LEAVE_WINDOW);
        EXPECT_FALSE(link->GetCursor().IsOk()) << c.what << ": default cursor again";
    }
}

TEST_F(HyperLinkTest, FirstRealClickTurnsItPurpleForGood)
{
    wxHyperLink* link = MakeLink("bare.host.example");  // no prefix: starts nothing
    wxUIActionSimulator simulator;
    simulator.MouseMove(CentreOnScreen(link));
    PumpEvents(50);
    simulator.MouseClick();
    EXPECT_TRUE(WaitFor([&] { return link->GetForegroundColour() == kPurple; }, 2000));
    // Neither a new target nor a leave event may reset the visited colour, and setting a target
    // must not overwrite the label.
    link->SetUrl("http://elsewhere.example/");
    EXPECT_EQ(link->GetForegroundColour(), kPurple);
    EXPECT_EQ(link->GetLabel(), "bare.host.example");
    SendMouse(link, wxEVT_LEAVE_WINDOW);
    EXPECT_EQ(link->GetForegroundColour(), kPurple);
}

TEST_F(HyperLinkTest, ClickStartsTheHandlerForThePrefix)
{
    // Holds a space, both kinds of quote, a dollar sign and a semicolon. The handler must get it
    // as one unchanged argument, so splitting or expansion by a shell would show up.
    const std::string tricky = "/tmp/orrelis out/it's \"quoted\" $HOME; rm -rf x/index.html";
    struct Case {
        const char* what;
        wxString label;
        wxString url;
        const char* recorder;  // null: nothing may start
        std::string argument;
    } const cases[] = {
        {"web page", "link", "http://corvath.example.com/a b", "html", "http://corvath.example.com/a b"},
        {"ftp", "link", "ftp://files.example.com/", "html", "ftp://files.example.com/"},
        {"local page", "link", "file:///tmp/orrelis/index.html", "html", "/tmp/orrelis/index.html"},
        {"local page with shell characters", "link", "file://" + tricky, "html", tricky},
        {"mail address as label", "mailto:someone@example.com", "", "mail",
         "mailto:someone@example.com"},
        {"bare host name as label", "www.example.com", "", nullptr, ""},
        {"secure web scheme", "link", "https://example.com/", nullptr, ""},
        {"upper-case prefix", "link", "HTTP://example.com/", nullptr, ""},
    };
    for (const Case& c : cases) {
        // A new sandbox for each row, so that a start recorded for one row cannot count for the
        // next.
        HandlerSandbox sandbox;
        sandbox.RegisterRecorder("html", "text/html");
        sandbox.RegisterRecorder("mail", "message/rfc822");
        sandbox.Activate();

        wxHyperLink* link = MakeLink(c.label, c.url);
        SendMouse(link, wxEVT_LEFT_DOWN);
        // Checked for the rows with no handler too: the link counts as visited even when its
        // prefix starts nothing.
        EXPECT_EQ(link->GetForegroundColour(), kPurple) << c.what;
        if (c.recorder) {
            // An empty result means the handler left no record, and the ASSERT keeps it from being
            // dereferenced. The comparison with a one-element vector checks the number of
            // arguments as well as the text.
            const auto arguments = sandbox.WaitForArguments(c.recorder);
            ASSERT_TRUE(arguments) << c.what << ": handler not started";
            EXPECT_EQ(*arguments, std::vector<std::string>{c.argument}) << c.what;
        } else {
            // There is no event to wait for when nothing should start, so a handler started by
            // mistake is given a fixed time to leave its record.
            PumpEvents(400);
        }
        for (const char* other : {"html", "mail"}) {
            // A row that expects "html" checks just "mail" here, while a row with a null recorder
            // checks both. The null test must come first, because comparing a std::string with a
            // null pointer is undefined.
            if (!c.recorder || std::string(other) != c.recorder) {
                EXPECT_FALSE(sandbox.WasStarted(other)) << c.what << ": " << other;
            }
        }
        link->Destroy();
    }
}

TEST_F(HyperLinkTest, DoubleClickAlsoOpens)
{
    HandlerSandbox sandbox;
    sandbox.RegisterRecorder("html", "text/html");
    sandbox.Activate();
    wxHyperLink* link = MakeLink("link", "http://example.com/twice");
    // Sent without a press before it, so the double-click event must open the link by itself.
    SendMouse(link, wxEVT_LEFT_DCLICK);
    EXPECT_EQ(link->GetForegroundColour(), kPurple);
    const auto arguments = sandbox.WaitForArguments("html");
    ASSERT_TRUE(arguments);
    EXPECT_EQ(*arguments, std::vector<std::string>{"http://example.com/twice"});
}

TEST_F(HyperLinkTest, CreatedByClassName)
{
    // Two-step creation: the object is made without a window and Create supplies the parent and
    // label. The cast gives null if the class name is not registered, hence the ASSERT before the
    // first use.
    auto* link = wxDynamicCast(wxCreateDynamicObject("wxHyperLink"), wxHyperLink);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->Create(panel, wxID_ANY, "by name"));
    EXPECT_EQ(link->GetForegroundColour(), kBlue);
    EXPECT_TRUE(link->GetFont().GetUnderlined());
    EXPECT_EQ(link->GetParent(), panel);
}
