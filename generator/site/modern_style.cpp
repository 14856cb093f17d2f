#include "generator/site/modern_style.h"

#include "generator/page/modern_menu_tree.h"
#include "generator/page/modern_page_builder.h"
#include "generator/page/modern_page_reader.h"
#include "generator/scripts/modern_script_texts.h"
#include "generator/frozen/modern_site_reader_0_1_4.h"
#include "generator/site/modern_site_reader.h"
#include "generator/site/setting_findings.h"
#include "generator/style_sheet/modern_style_sheet_builder.h"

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
    const ItemLineViews entries = ViewItemLines(lines);
    std::vector<MenuFinding> findings = MergedFindings(CheckItemLines(lines), CheckModernMenu(entries));
    findings = MergedFindings(std::move(findings), CheckMovedEntries(entries, ModernWrittenEntries(entries), "modern"));
    return MergedFindings(std::move(findings), CheckTextOfModernPage(entries));
}

// Version 0.1.4 wrote the menu's navigation element with an id of its own; its sites are read
// in that form, and the next run writes the current one.
const char kNavigationOf014[] = "<nav id=\"navi\"";

SiteReading ReadEitherForm(std::string_view page, const NamedSiteFileLoader& load)
{
    if (page.find(kNavigationOf014) != std::string_view::npos)
        return form_0_1_4::ReadModernSite(page, load);
    return ReadModernSite(page, load);
}

std::vector<MenuFinding> EntryFindings(const ItemLineViews& entries, FindingDepth)
{
    return CheckTextOfModernPage(entries);
}

std::vector<std::string> SettingFindings(const ItemLineViews& entries, const StyleSettings& settings)
{
    std::vector<std::string> findings = CommonSettingFindings(settings);
    for (std::string& finding : ItemWidthFindings(entries, settings))
        findings.push_back(std::move(finding));
    return findings;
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
        ReadEitherForm,
        LineFindings,
        EntryFindings,
        ModernWrittenEntries,
        SettingFindings,
    };
    return description;
}
