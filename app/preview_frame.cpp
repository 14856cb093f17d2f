#include "app/preview_frame.h"

#include "generator/base/modern_site_files.h"
#include "generator/style_sheet/modern_style_sheet_builder.h"
#include "hyperlink/desktop_launcher.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/webview.h>

#include <glib-object.h>

#include <cstdlib>

namespace {

// WebKit keeps a scheme for the rest of the process, bound to the web view that registered it
// first: each preview window registers a name of its own, orrelis-preview1 onwards.
wxString NewSchemeName()
{
    static int previews = 0;
    return wxString::Format("orrelis-preview%d", ++previews);
}

// Every address is <scheme>://site/<redraw>/<file>: the redraw number keeps WebKit from
// answering a new page's style sheet or script from its cache of an older one.
wxString SiteRootOf(const wxString& scheme)
{
    return scheme + "://site/";
}
const char kMessageHandler[] = "orrelisPreview";
const char kPageFile[] = "index.html";
const int kRedrawDelayMs = 150;

// A click on a link of the menu posts the link's position among the menu's links and goes
// nowhere; the menu's own buttons (the modern page's sub-menu toggles) are left alone.
const char kLinkClickScript[] = R"(document.addEventListener('click', function (event) {
  var link = event.target && event.target.closest ? event.target.closest('#menu a, #orrelis-menu a') : null;
  if (!link) return;
  event.preventDefault();
  event.stopPropagation();
  var links = Array.prototype.slice.call(document.querySelectorAll('#menu a, #orrelis-menu a'));
  var index = String(links.indexOf(link));
  if (window.orrelisPreview && window.orrelisPreview.postMessage)
    window.orrelisPreview.postMessage(index);
  else
    window.webkit.messageHandlers.orrelisPreview.postMessage(index);
}, true);)";

const char* const kWidthLabels[] = {"Window width", "320 px (phone)", "375 px (phone)", "768 px (tablet)",
                                    "1280 px (desktop)"};
// In the order of ColourScheme.
const char* const kSchemeLabels[] = {"Light", "Dark"};

const char* MimeTypeOf(const wxString& name)
{
    static const struct {
        const char* extension;
        const char* mimeType;
    } kTypes[] = {{"html", "text/html"}, {"css", "text/css"}, {"js", "text/javascript"},
                  {"png", "image/png"}, {"jpg", "image/jpeg"}};
    const wxString extension = wxFileName(name).GetExt().Lower();
    for (const auto& type : kTypes)
        if (extension == type.extension)
            return type.mimeType;
    return "application/octet-stream";
}

// The ids of the sub-menus whose toggles say they are open, in page order (outer before inner),
// separated by blanks; ids hold letters, digits and hyphens only.
const char kOpenSubMenusScript[] =
    "Array.prototype.map.call(document.querySelectorAll('#orrelis-menu button[aria-expanded=true]'),"
    " function (b) { return b.getAttribute('aria-controls').replace(/[^A-Za-z0-9-]/g, ''); }).join(' ')";
// Clicks the toggles of those sub-menus that are still there and closed, outer ones first.
const char kReopenSubMenusScript[] =
    "'%s'.split(' ').forEach(function (id) {"
    " var b = document.querySelector('#orrelis-menu button[aria-controls=\"' + id + '\"]');"
    " if (b && b.getAttribute('aria-expanded') !== 'true') b.click(); }); 'reopened'";

// The scroll position as "x,y" in whole pixels, or empty when the text is not one.
wxString ScrollPosition(const wxString& text)
{
    long x = 0;
    long y = 0;
    if (!text.BeforeFirst(',').ToLong(&x) || !text.AfterFirst(',').ToLong(&y))
        return wxString();
    return wxString::Format("%ld,%ld", x, y);
}

}  // namespace

// The site the preview shows now, shared with the scheme handler that serves its files.
class PreviewFiles {
public:
    std::vector<SiteFileBytes> site;
    // A browser follows its desktop's preference, which the preview does not ask for: the
    // modern style sheet is served in the scheme chosen here.
    ColourScheme scheme = ColourScheme::Light;

    const SiteFileBytes* Find(const wxString& name) const
    {
        for (const SiteFileBytes& file : site)
            if (name == wxString::FromUTF8(file.name))
                return &file;
        return nullptr;
    }

    // The bytes the web view gets for the file.
    std::string Served(const SiteFileBytes& file) const
    {
        if (file.name != ModernSiteFileName(ModernSiteFile::StyleSheet))
            return file.bytes;
        return ModernStyleSheetInScheme(file.bytes, scheme);
    }
};

namespace {

// Serves the files of the shown site from memory under the preview's own scheme.
class PreviewSchemeHandler : public wxWebViewHandler {
public:
    PreviewSchemeHandler(const wxString& scheme, std::shared_ptr<const PreviewFiles> files)
        : wxWebViewHandler(scheme), siteRoot(SiteRootOf(scheme)), files(std::move(files))
    {
    }

    wxFSFile* GetFile(const wxString& uri) override
    {
        wxString path;
        if (!uri.StartsWith(siteRoot, &path))
            return nullptr;
        // Past the redraw number; without the query or fragment.
        const wxString name = path.AfterFirst('/').BeforeFirst('?').BeforeFirst('#');
        const SiteFileBytes* file = files->Find(name);
        if (!file)
            return nullptr;
        const std::string bytes = files->Served(*file);
        wxMemoryOutputStream copy;
        copy.Write(bytes.data(), bytes.size());
        return new wxFSFile(new wxMemoryInputStream(copy), uri, MimeTypeOf(name), wxString(), wxDateTime::Now());
    }

private:
    wxString siteRoot;
    std::shared_ptr<const PreviewFiles> files;
};

void OnWebProcessEnded(GObject*, int, gpointer frame)
{
    static_cast<PreviewFrame*>(frame)->ShowFailure("The preview's web process ended.");
}

}  // namespace

wxWebView* PreviewFrame::CreateWebView(wxWindow* parent)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        return nullptr;
    return wxWebView::New(parent, wxID_ANY);
}

const std::vector<int>& PreviewFrame::WidthPresets()
{
    static const std::vector<int> presets = {320, 375, 768, 1280};
    return presets;
}

PreviewFrame::PreviewFrame(wxWindow* parent, const WebViewFactory& makeWebView)
    : wxFrame(parent, wxID_ANY, "Preview", wxDefaultPosition, wxSize(700, 600)),
      files(std::make_shared<PreviewFiles>()),
      redrawTimer(this),
      scheme(NewSchemeName())
{
    wxPanel* panel = new wxPanel(this);
    wxBoxSizer* widthRow = new wxBoxSizer(wxHORIZONTAL);
    widthRow->Add(new wxStaticText(panel, wxID_ANY, "&Width:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    widthChoice = new wxChoice(panel, wxID_ANY);
    for (const char* label : kWidthLabels)
        widthChoice->Append(label);
    widthChoice->SetSelection(0);
    widthRow->Add(widthChoice, 0, wxALIGN_CENTER_VERTICAL);
    widthRow->Add(new wxStaticText(panel, wxID_ANY, "&Colours:"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 6);
    schemeChoice = new wxChoice(panel, wxID_ANY);
    for (const char* label : kSchemeLabels)
        schemeChoice->Append(label);
    schemeChoice->SetSelection(static_cast<int>(files->scheme));
    widthRow->Add(schemeChoice, 0, wxALIGN_CENTER_VERTICAL);

    pagePanel = new wxPanel(panel);
    pagePanel->SetBackgroundColour(wxColour(128, 128, 128));
    failurePanel = new wxPanel(panel);
    failureText = new wxStaticText(failurePanel, wxID_ANY, "");
    viewInBrowserButton = new wxButton(failurePanel, wxID_ANY, "&View in browser");
    wxBoxSizer* failureColumn = new wxBoxSizer(wxVERTICAL);
    failureColumn->Add(failureText, 0, wxALL, 12);
    failureColumn->Add(viewInBrowserButton, 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
    failurePanel->SetSizer(failureColumn);
    failurePanel->Hide();

    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    column->Add(widthRow, 0, wxALL, 6);
    column->Add(pagePanel, 1, wxEXPAND);
    column->Add(failurePanel, 1, wxEXPAND);
    panel->SetSizer(column);

    Bind(wxEVT_TIMER, &PreviewFrame::OnRedrawTimer, this, redrawTimer.GetId());
    widthChoice->Bind(wxEVT_CHOICE, &PreviewFrame::OnWidthChoice, this);
    schemeChoice->Bind(wxEVT_CHOICE, &PreviewFrame::OnSchemeChoice, this);
    viewInBrowserButton->Bind(wxEVT_BUTTON, &PreviewFrame::OnViewInBrowser, this);
    pagePanel->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        PlaceWebView();
        event.Skip();
    });

    webView = makeWebView(pagePanel);
    if (!webView) {
        ShowFailure("The preview cannot show pages: the web view could not be created.");
        return;
    }
    // The scheme must be known before the first page is asked for.
    webView->RegisterHandler(wxSharedPtr<wxWebViewHandler>(new PreviewSchemeHandler(scheme, files)));
    webView->EnableContextMenu(false);
    if (!webView->AddScriptMessageHandler(kMessageHandler) || !webView->AddUserScript(kLinkClickScript))
        wxLogWarning("Preview: a click on a menu link will follow the link instead of selecting its entry.");
    webView->Bind(wxEVT_WEBVIEW_NAVIGATING, &PreviewFrame::OnNavigating, this);
    webView->Bind(wxEVT_WEBVIEW_LOADED, &PreviewFrame::OnLoaded, this);
    webView->Bind(wxEVT_WEBVIEW_ERROR, &PreviewFrame::OnError, this);
    webView->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, &PreviewFrame::OnScriptMessage, this);
    // The toolkit reports a failed load, not the end of the process that draws the page.
    if (void* native = webView->GetNativeBackend())
        g_signal_connect(native, "web-process-terminated", G_CALLBACK(OnWebProcessEnded), this);
}

PreviewFrame::~PreviewFrame()
{
    redrawTimer.Stop();
    if (webView) {
        if (void* native = webView->GetNativeBackend())
            g_signal_handlers_disconnect_by_data(native, this);
    }
    if (!browserCopyFolder.empty())
        wxFileName::Rmdir(browserCopyFolder, wxPATH_RMDIR_RECURSIVE);
}

void PreviewFrame::ShowSite(std::vector<SiteFileBytes> site)
{
    files->site = std::move(site);
    if (!failed)
        redrawTimer.StartOnce(kRedrawDelayMs);
}

void PreviewFrame::SetLinkChosenHandler(std::function<void(int)> handler)
{
    linkChosen = std::move(handler);
}

void PreviewFrame::SetPageWidth(int cssPixels)
{
    pageWidth = cssPixels;
    int choice = 0;
    for (size_t i = 0; i < WidthPresets().size(); ++i)
        if (WidthPresets()[i] == cssPixels)
            choice = static_cast<int>(i) + 1;
    widthChoice->SetSelection(choice);
    PlaceWebView();
}

void PreviewFrame::PlaceWebView()
{
    if (!webView || failed)
        return;
    const wxSize area = pagePanel->GetClientSize();
    if (area.x <= 0 || area.y <= 0)
        return;
    // A page wider than the window is drawn smaller, so that it still lays out at its width.
    int width = area.x;
    float zoom = 1.0f;
    if (pageWidth > 0 && pageWidth <= area.x)
        width = pageWidth;
    else if (pageWidth > area.x)
        zoom = static_cast<float>(area.x) / static_cast<float>(pageWidth);
    webView->SetSize((area.x - width) / 2, 0, width, area.y);
    webView->SetZoomFactor(zoom);
}

void PreviewFrame::Redraw()
{
    if (failed || !webView)
        return;
    scrollBeforeRedraw.clear();
    wxString scroll;
    if (!pageAddress.empty() && webView->RunScript("window.scrollX + ',' + window.scrollY", &scroll))
        scrollBeforeRedraw = ScrollPosition(scroll);
    // The modern menu's open sub-menus, outermost first, to be opened again where they still are.
    openBeforeRedraw.clear();
    if (!pageAddress.empty())
        webView->RunScript(kOpenSubMenusScript, &openBeforeRedraw);
    ++redrawCount;
    pageAddress = wxString::Format("%s%d/%s", SiteRootOf(scheme), redrawCount, kPageFile);
    webView->LoadURL(pageAddress);
}

void PreviewFrame::OnRedrawTimer(wxTimerEvent&)
{
    Redraw();
}

void PreviewFrame::OnNavigating(wxWebViewEvent& event)
{
    // Only the preview's own pages are shown; a link of the page's text goes nowhere.
    if (!event.GetURL().StartsWith(SiteRootOf(scheme)))
        event.Veto();
}

void PreviewFrame::OnLoaded(wxWebViewEvent& event)
{
    if (event.GetURL() != pageAddress || failed)
        return;
    if (!openBeforeRedraw.empty())
        webView->RunScript(wxString::Format(kReopenSubMenusScript, openBeforeRedraw));
    openBeforeRedraw.clear();
    if (!scrollBeforeRedraw.empty() && scrollBeforeRedraw != "0,0")
        webView->RunScript("window.scrollTo(" + scrollBeforeRedraw + ")");
    scrollBeforeRedraw.clear();
    // The loaded event may come more than once for one page.
    if (loadedCount < redrawCount)
        loadedCount = redrawCount;
}

void PreviewFrame::OnError(wxWebViewEvent& event)
{
    // A page replaced by a newer one before it finished is cancelled, which is no fault.
    if (event.GetInt() == wxWEBVIEW_NAV_ERR_USER_CANCELLED || event.GetURL() != pageAddress)
        return;
    ShowFailure("The preview could not show the page: " + event.GetString());
}

void PreviewFrame::OnScriptMessage(wxWebViewEvent& event)
{
    long index = -1;
    if (event.GetString().ToLong(&index) && index >= 0 && linkChosen)
        linkChosen(static_cast<int>(index));
}

void PreviewFrame::ShowFailure(const wxString& reason)
{
    failed = true;
    redrawTimer.Stop();
    failureText->SetLabel(reason + "\nEverything else works; the page can be shown in the desktop's browser.");
    pagePanel->Hide();
    failurePanel->Show();
    widthChoice->Disable();
    schemeChoice->Disable();
    failurePanel->GetParent()->Layout();
}

void PreviewFrame::OnViewInBrowser(wxCommandEvent&)
{
    if (browserCopyFolder.empty()) {
        const wxCharBuffer pattern = (wxFileName::GetTempDir() + "/orrelis-preview-XXXXXX").utf8_str();
        std::string folder(pattern.data());
        if (!mkdtemp(folder.data())) {
            wxLogError("Preview: no temporary folder for the page could be made.");
            return;
        }
        browserCopyFolder = wxString::FromUTF8(folder);
    }
    for (const SiteFileBytes& file : files->site) {
        wxFile out(browserCopyFolder + "/" + wxString::FromUTF8(file.name), wxFile::write);
        if (!out.IsOpened() || !out.Write(file.bytes.data(), file.bytes.size())) {
            wxLogError("Preview: the page could not be written to %s.", browserCopyFolder);
            return;
        }
    }
    const wxString page = browserCopyFolder + "/" + kPageFile;
    if (!OpenWithExtensionHandler("html", page))
        wxLogMessage("Preview: no program to show %s was found.", page);
}

void PreviewFrame::OnWidthChoice(wxCommandEvent&)
{
    const int choice = widthChoice->GetSelection();
    SetPageWidth(choice <= 0 ? 0 : WidthPresets().at(static_cast<size_t>(choice) - 1));
}

void PreviewFrame::SetColourScheme(ColourScheme scheme)
{
    schemeChoice->SetSelection(static_cast<int>(scheme));
    if (files->scheme == scheme)
        return;
    files->scheme = scheme;
    // The page again, with the style sheet in the other scheme.
    if (!failed && !pageAddress.empty())
        Redraw();
}

ColourScheme PreviewFrame::GetColourScheme() const
{
    return files->scheme;
}

void PreviewFrame::OnSchemeChoice(wxCommandEvent&)
{
    SetColourScheme(schemeChoice->GetSelection() == 1 ? ColourScheme::Dark : ColourScheme::Light);
}
