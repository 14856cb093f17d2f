#pragma once
// The Preview window beside the main window: the page the next Generate would write, built in
// memory and shown in the toolkit's web view, every file of it served from memory. Changes are
// drawn shortly after the last of several quick ones; a click on a menu link reports the link
// instead of following it. Without a working web view it says so and offers the page to the
// desktop's browser.

#include "generator/site/site_in_memory.h"
#include "style/colour_scheme.h"

#include <wx/frame.h>
#include <wx/timer.h>

#include <functional>
#include <memory>
#include <vector>

class wxButton;
class wxChoice;
class wxPanel;
class wxStaticText;
class wxWebView;
class wxWebViewEvent;
class PreviewFiles;

class PreviewFrame : public wxFrame {
public:
    // Makes the web view inside `parent`; null when it cannot be made.
    using WebViewFactory = std::function<wxWebView*(wxWindow* parent)>;
    static wxWebView* CreateWebView(wxWindow* parent);

    // The width presets in CSS pixels, after the first choice, which follows the window.
    static const std::vector<int>& WidthPresets();

    PreviewFrame(wxWindow* parent, const WebViewFactory& makeWebView = CreateWebView);
    ~PreviewFrame() override;

    // The site to show; drawn when the redraw timer runs out, so that several quick changes
    // are drawn once.
    void ShowSite(std::vector<SiteFileBytes> site);
    // Told the position of a clicked menu link among the menu's links.
    void SetLinkChosenHandler(std::function<void(int linkIndex)> handler);
    // 0 follows the window's width; otherwise one of WidthPresets().
    void SetPageWidth(int cssPixels);
    // The colour scheme the page is shown in, whichever the desktop prefers: a modern page
    // with a dark scheme shows its light or its dark colours.
    void SetColourScheme(ColourScheme scheme);
    ColourScheme GetColourScheme() const;

    // Shows the message in place of the web view, with the button that opens the page in the
    // desktop's browser.
    void ShowFailure(const wxString& reason);
    bool HasFailed() const { return failed; }

    // What the tests drive and read.
    wxTimer& GetRedrawTimer() { return redrawTimer; }
    wxWebView* GetWebView() const { return failed ? nullptr : webView; }
    wxChoice* GetWidthChoice() const { return widthChoice; }
    wxChoice* GetSchemeChoice() const { return schemeChoice; }
    wxButton* GetViewInBrowserButton() const { return viewInBrowserButton; }
    wxStaticText* GetFailureText() const { return failureText; }
    // Pages started and pages finished loading so far.
    int RedrawCount() const { return redrawCount; }
    int LoadedCount() const { return loadedCount; }
    // The address of the page shown now, empty before the first.
    const wxString& PageAddress() const { return pageAddress; }

    // Where "View in browser" writes the page; kept for the life of the window.
    wxString BrowserCopyFolder() const { return browserCopyFolder; }

private:
    void Redraw();
    void PlaceWebView();
    void OnRedrawTimer(wxTimerEvent& event);
    void OnNavigating(wxWebViewEvent& event);
    void OnLoaded(wxWebViewEvent& event);
    void OnError(wxWebViewEvent& event);
    void OnScriptMessage(wxWebViewEvent& event);
    void OnViewInBrowser(wxCommandEvent& event);
    void OnWidthChoice(wxCommandEvent& event);
    void OnSchemeChoice(wxCommandEvent& event);

    std::shared_ptr<PreviewFiles> files;
    std::function<void(int)> linkChosen;
    wxTimer redrawTimer;
    wxString scheme;  // the custom scheme that serves this window's files
    wxPanel* pagePanel = nullptr;
    wxWebView* webView = nullptr;
    wxChoice* widthChoice = nullptr;
    wxChoice* schemeChoice = nullptr;
    wxPanel* failurePanel = nullptr;
    wxStaticText* failureText = nullptr;
    wxButton* viewInBrowserButton = nullptr;
    bool failed = false;
    int pageWidth = 0;
    int redrawCount = 0;
    int loadedCount = 0;
    wxString pageAddress;
    // The scroll position of the page before the redraw, put back once the new one loaded.
    wxString scrollBeforeRedraw;
    wxString openBeforeRedraw;  // the open sub-menus' ids before a redraw, blank-separated
    wxString browserCopyFolder;
};
