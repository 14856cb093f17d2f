#include "generator/site/modern_site_reader.h"

#include "generator/page/modern_page_builder.h"
#include "generator/page/modern_page_reader.h"
#include "generator/scripts/modern_script_texts.h"
#include "generator/base/modern_site_files.h"
#include "generator/style_sheet/modern_style_sheet_builder.h"
#include "generator/style_sheet/modern_style_sheet_reader.h"
#include "style/font_family.h"
#include "style/setting_table.h"

#include <string>

SiteReading ReadModernSite(std::string_view page, const NamedSiteFileLoader& load)
{
    ModernPageReading pageReading = ReadModernPage(page);
    if (pageReading.problem)
        return FailedReading(ModernSiteFileName(ModernSiteFile::IndexPage), *pageReading.problem);

    FileBytes file = load(ModernSiteFileName(ModernSiteFile::StyleSheet));
    if (file.problem)
        return FailedReading(ModernSiteFileName(ModernSiteFile::StyleSheet), CannotBeRead(*file.problem));
    std::string bytes = std::move(file.bytes);
    const StyleSheetReading sheet = ReadModernStyleSheet(bytes, pageReading.entries);
    if (sheet.problem)
        return FailedReading(ModernSiteFileName(ModernSiteFile::StyleSheet), *sheet.problem);
    if (std::optional<ReadProblem> refused =
            FontFamilyNotWrittenAgain(bytes, std::string(kModernPropertyPrefix) + "font:", sheet.settings))
        return FailedReading(ModernSiteFileName(ModernSiteFile::StyleSheet), std::move(*refused));

    file = load(ModernSiteFileName(ModernSiteFile::Script));
    if (file.problem)
        return FailedReading(ModernSiteFileName(ModernSiteFile::Script), CannotBeRead(*file.problem));
    bytes = std::move(file.bytes);
    if (std::optional<ReadProblem> problem = FirstDifference(bytes, ModernScriptText()))
        return FailedReading(ModernSiteFileName(ModernSiteFile::Script), *problem);

    SiteReading site;
    site.settings = sheet.settings;
    CopySettingsRecordedIn(SettingRecord::Page, pageReading.settings, site.settings);
    // The page places a vertical menu by the sheet's item width: the two must agree.
    if (std::optional<ReadProblem> problem =
            FirstDifference(page, BuildModernPage(ViewEntries(pageReading.entries), site.settings)))
        return FailedReading(ModernSiteFileName(ModernSiteFile::IndexPage), *problem);
    site.entries = std::move(pageReading.entries);
    return site;
}
