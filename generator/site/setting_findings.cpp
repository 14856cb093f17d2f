#include "generator/site/setting_findings.h"

#include "generator/page/modern_menu_tree.h"

#include <algorithm>

std::vector<std::string> CommonSettingFindings(const StyleSettings& settings)
{
    std::vector<std::string> findings;
    if (settings.fontSize < kLeastReadableFontSize)
        findings.push_back("--font-size: " + std::to_string(settings.fontSize) + " px is below " +
                           std::to_string(kLeastReadableFontSize) + " px, too small to read on a phone");
    if (settings.transparency == 0)
        findings.push_back("--transparency: 0 makes the menu and hover colours vanish, so a hovered or open entry "
                           "shows only by its arrow");
    return findings;
}

std::vector<std::string> ItemWidthFindings(const std::vector<ItemLineView>& entries, const StyleSettings& settings)
{
    const std::vector<ModernMenuItem> items = ModernMenuItems(entries);
    const bool subMenus = std::any_of(items.begin(), items.end(), [](const ModernMenuItem& item) { return item.hasSubMenu; });
    // A link and its toggle side by side, with a pixel of border on each.
    const int least = subMenus ? 2 * settings.targetSize + 2 : settings.targetSize;
    if (settings.itemWidth >= least)
        return {};
    return {"--item-width: " + std::to_string(settings.itemWidth) + " px is narrower than the " +
            std::to_string(least) + " px the modern page needs for targets of " + std::to_string(settings.targetSize) +
            " px" + (subMenus ? " (a link and its sub-menu toggle side by side)" : "")};
}
