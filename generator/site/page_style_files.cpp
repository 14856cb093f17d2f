#include "generator/site/page_style_files.h"

#include "generator/page/modern_page_builder.h"
#include "generator/scripts/modern_script_texts.h"
#include "generator/base/modern_site_files.h"
#include "generator/style_sheet/modern_style_sheet_builder.h"
#include "generator/files/output_path.h"
#include "generator/base/site_files.h"

#include <algorithm>

#include <wx/filename.h>

namespace {

const char* StyleName(PageStyle style)
{
    return style == PageStyle::Modern ? "modern" : "classic";
}

PageStyle OtherStyle(PageStyle style)
{
    return style == PageStyle::Modern ? PageStyle::Classic : PageStyle::Modern;
}

}  // namespace

std::vector<std::string> PageStyleFileNames(PageStyle style)
{
    std::vector<std::string> names;
    if (style == PageStyle::Modern) {
        for (const ModernSiteFile file : kModernRunOrder)
            names.push_back(ModernSiteFileName(file));
    } else {
        names.assign(std::begin(site_files::kRunOrder), std::end(site_files::kRunOrder));
    }
    return names;
}

std::string BuildModernSiteFile(ModernSiteFile file, const std::vector<ItemLineView>& entries,
                                const StyleSettings& settings)
{
    switch (file) {
    case ModernSiteFile::IndexPage:
        return BuildModernPage(entries, settings);
    case ModernSiteFile::StyleSheet:
        return BuildModernStyleSheet(entries, settings);
    case ModernSiteFile::Script:
        return ModernScriptText();
    }
    return std::string();
}

std::vector<std::string> OtherStyleFilesIn(const wxString& folder, PageStyle style)
{
    const std::vector<std::string> own = PageStyleFileNames(style);
    std::vector<std::string> found;
    for (const std::string& name : PageStyleFileNames(OtherStyle(style))) {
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
                            StyleName(OtherStyle(style)), list);
}
