#include "generator/site/page_styles.h"

#include "generator/files/output_path.h"
#include "generator/site/classic_style.h"
#include "generator/site/modern_style.h"

#include <algorithm>

#include <wx/filename.h>

namespace {

// In the order their pages are told apart: the classic style takes any page.
const PageStyleDescription& (*const kPageStyles[])() = {ModernPageStyle, ClassicPageStyle};

const PageStyleDescription& OtherStyle(PageStyle style)
{
    for (const auto description : kPageStyles)
        if (description().style != style)
            return description();
    return ClassicPageStyle();
}

}  // namespace

const PageStyleDescription& PageStyleOf(PageStyle style)
{
    for (const auto description : kPageStyles)
        if (description().style == style)
            return description();
    return ClassicPageStyle();
}

const PageStyleDescription& PageStyleOfPage(std::string_view page)
{
    for (const auto description : kPageStyles)
        if (description().recognises(page))
            return description();
    return ClassicPageStyle();
}

std::vector<std::string> PageStyleFileNames(PageStyle style)
{
    std::vector<std::string> names;
    for (const StyleFile& file : PageStyleOf(style).files)
        names.push_back(file.name);
    return names;
}

std::vector<std::string> OtherStyleFilesIn(const wxString& folder, PageStyle style)
{
    const std::vector<std::string> own = PageStyleFileNames(style);
    std::vector<std::string> found;
    for (const std::string& name : PageStyleFileNames(OtherStyle(style).style)) {
        if (std::find(own.begin(), own.end(), name) != own.end())
            continue;
        const wxString path = OutputPath(folder, wxString::FromUTF8(name.c_str()));
        if (wxFileName::Exists(path, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW))
            found.push_back(name);
    }
    return found;
}

wxString OtherStyleFilesWarning(const wxString& folder, PageStyle style, const std::vector<std::string>& names)
{
    if (names.empty())
        return wxString();
    wxString list;
    for (const std::string& name : names)
        list << (list.empty() ? "" : ", ") << wxString::FromUTF8(name.c_str());
    return wxString::Format("warning: %s holds files of the %s page style, left as they are: %s\n", folder,
                            OtherStyle(style).name, list);
}
