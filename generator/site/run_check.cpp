#include "generator/site/run_check.h"

#include "generator/site/page_styles.h"
#include "generator/style_sheet/contrast_warnings.h"

RunFindings CheckMenuLines(const std::vector<std::string_view>& lines, const StyleSettings& settings,
                           FindingDepth depth)
{
    return RunFindings{PageStyleOf(settings.pageStyle).lineFindings(lines, depth), ContrastWarnings(settings)};
}

RunFindings CheckSiteEntries(const std::vector<ItemLineView>& entries, const StyleSettings& settings,
                             FindingDepth depth)
{
    return RunFindings{PageStyleOf(settings.pageStyle).entryFindings(entries, depth), ContrastWarnings(settings)};
}
