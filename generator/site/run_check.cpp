#include "generator/site/run_check.h"

#include "generator/site/page_styles.h"
#include "generator/style_sheet/contrast_warnings.h"

namespace {

std::vector<std::string> SettingFindings(const PageStyleDescription& style, const ItemLineViews& entries,
                                         const StyleSettings& settings)
{
    std::vector<std::string> findings = ContrastWarnings(settings);
    for (std::string& finding : style.settingFindings(entries, settings))
        findings.push_back(std::move(finding));
    return findings;
}

}  // namespace

RunFindings CheckMenuLines(const std::vector<std::string_view>& lines, const StyleSettings& settings,
                           FindingDepth depth)
{
    const PageStyleDescription& style = PageStyleOf(settings.pageStyle);
    return RunFindings{style.lineFindings(lines, depth), SettingFindings(style, ViewItemLines(lines), settings)};
}

RunFindings CheckSiteEntries(const std::vector<ItemLineView>& entries, const StyleSettings& settings,
                             FindingDepth depth)
{
    const PageStyleDescription& style = PageStyleOf(settings.pageStyle);
    return RunFindings{style.entryFindings(entries, depth), SettingFindings(style, entries, settings)};
}
