#include "generator/frozen/modern_site_reader_0_1_4.h"

#include "generator/frozen/modern_page_reader_0_1_4.h"
#include "generator/frozen/modern_script_texts_0_1_4.h"
#include "generator/base/modern_site_files.h"
#include "generator/frozen/modern_style_sheet_reader_0_1_4.h"
#include "style/font_family.h"
#include "style/setting_table.h"

#include <string>

namespace form_0_1_4 {

SiteReading ReadModernSite(std::string_view page, const NamedSiteFileLoader& load)
{
    const auto failed = [](ModernSiteFile file, ReadProblem problem) {
        return FailedReading(ModernSiteFileName(file), std::move(problem));
    };

    ModernPageReading pageReading = ReadModernPage(page);
    if (pageReading.problem)
        return failed(ModernSiteFile::IndexPage, *pageReading.problem);

    FileBytes file = load(ModernSiteFileName(ModernSiteFile::StyleSheet));
    if (file.problem)
        return failed(ModernSiteFile::StyleSheet, CannotBeRead(*file.problem));
    std::string bytes = std::move(file.bytes);
    const StyleSheetReading sheet = ReadModernStyleSheet(bytes, pageReading.entries);
    if (sheet.problem)
        return failed(ModernSiteFile::StyleSheet, *sheet.problem);
    // A family that a run refuses to write cannot be written again.
    if (const std::optional<std::string> refused = FontFamilyProblem(sheet.settings.fontFamily)) {
        ReadProblem problem = ProblemOnLine(bytes, bytes.find("--font:"), "its font family cannot be written again: " +
                                                                              *refused + "; " + kFontFamilyRule);
        return failed(ModernSiteFile::StyleSheet, problem);
    }

    file = load(ModernSiteFileName(ModernSiteFile::Script));
    if (file.problem)
        return failed(ModernSiteFile::Script, CannotBeRead(*file.problem));
    bytes = std::move(file.bytes);
    if (std::optional<ReadProblem> problem = FirstDifference(bytes, ModernScriptText()))
        return failed(ModernSiteFile::Script, *problem);

    SiteReading site;
    site.settings = sheet.settings;
    CopySettingsRecordedIn(SettingRecord::Page, pageReading.settings, site.settings);
    site.entries = std::move(pageReading.entries);
    return site;
}

}  // namespace form_0_1_4
