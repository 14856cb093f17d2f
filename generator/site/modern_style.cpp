#include "generator/site/modern_style.h"

#include "generator/page/modern_menu_tree.h"
#include "generator/page/modern_page_builder.h"
#include "generator/page/modern_page_reader.h"
#include "generator/scripts/modern_script_texts.h"
#include "generator/site/modern_site_reader.h"
#include "generator/style_sheet/modern_style_sheet_builder.h"

#include <algorithm>

namespace {

const char kNotGenerated[] = " hasn't been generated.\n";

template <ModernSiteFile file>
std::string Build(const ItemLineViews& entries, const StyleSettings& settings)
{
    return BuildModernSiteFile(file, entries, settings);
}

template <ModernSiteFile file>
StyleFile FileOf(SiteFileKind kind)
{
    return StyleFile{ModernSiteFileName(file), kind, Build<file>, nullptr, kNotGenerated};
}

// The modern page writes titles and links as text, so they are never markup there; but it
// leaves out a few more entries than the classic page, to keep its lists whole.
std::vector<MenuFinding> LineFindings(const std::vector<std::string_view>& lines, FindingDepth)
{
    std::vector<MenuFinding> findings = CheckItemLines(lines);
    for (const MenuFinding& finding : CheckModernMenu(ViewItemLines(lines)))
        findings.push_back(finding);
    std::stable_sort(findings.begin(), findings.end(),
                     [](const MenuFinding& first, const MenuFinding& second) { return first.index < second.index; });
    return findings;
}

std::vector<MenuFinding> EntryFindings(const ItemLineViews&, FindingDepth)
{
    return {};
}

}  // namespace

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

const PageStyleDescription& ModernPageStyle()
{
    static const PageStyleDescription description{
        PageStyle::Modern,
        "modern",
        {FileOf<ModernSiteFile::IndexPage>(SiteFileKind::Page), FileOf<ModernSiteFile::StyleSheet>(SiteFileKind::StyleSheet),
         FileOf<ModernSiteFile::Script>(SiteFileKind::Script)},
        ModernSiteFileName(ModernSiteFile::StyleSheet),
        IsModernPage,
        ReadModernSite,
        LineFindings,
        EntryFindings,
    };
    return description;
}
