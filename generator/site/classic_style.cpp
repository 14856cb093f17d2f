#include "generator/site/classic_style.h"

#include "generator/images/background_image.h"
#include "generator/page/page_builder.h"
#include "generator/scripts/script_texts.h"
#include "generator/site/classic_site_reader.h"
#include "generator/site/setting_findings.h"
#include "generator/style_sheet/style_sheet_builder.h"

namespace {

const char kNotGenerated[] = " hasn't been generated.\n";
// The style sheet's own wording.
const char kStyleSheetNotGenerated[] = " hasn't been\tgenerated.\n";

std::string EncodeImage(SiteFile file, const StyleSettings& settings)
{
    const bool hover = file == SiteFile::HoverBackgroundJpeg || file == SiteFile::HoverBackgroundPng;
    const bool png = file == SiteFile::LinkBackgroundPng || file == SiteFile::HoverBackgroundPng;
    return EncodeBackgroundImage(hover ? settings.hoverColour : settings.menuColour,
                                 png ? ImageFormat::Png : ImageFormat::Jpeg, settings.transparency);
}

template <SiteFile file>
std::string Build(const ItemLineViews& entries, const StyleSettings& settings)
{
    return BuildSiteFile(file, entries, settings);
}

bool ProducePage(const ItemLineViews& entries, const StyleSettings& settings, const ByteSink& sink, size_t pieceSize)
{
    return ProduceIndexPage(entries, settings, sink, pieceSize);
}

template <SiteFile file>
StyleFile FileOf(bool streamed = false)
{
    const SiteFileEntry& entry = SiteFileEntryOf(file);
    return StyleFile{entry.name, entry.kind, Build<file>, streamed ? ProducePage : nullptr,
                     file == SiteFile::StyleSheet ? kStyleSheetNotGenerated : kNotGenerated};
}

bool IsClassicPage(std::string_view)
{
    // The classic page is the one every other style's page is told from.
    return true;
}

// The classic page copies titles and links in as they are, so --check also reports markup.
std::vector<MenuFinding> LineFindings(const std::vector<std::string_view>& lines, FindingDepth depth)
{
    std::vector<MenuFinding> findings = depth == FindingDepth::Check ? CheckItemLinesAndMarkup(lines) : CheckItemLines(lines);
    const ItemLineViews entries = ViewItemLines(lines);
    return MergedFindings(std::move(findings), CheckMovedEntries(entries, ClassicWrittenEntries(entries), "classic"));
}

std::vector<MenuFinding> EntryFindings(const ItemLineViews& entries, FindingDepth depth)
{
    return depth == FindingDepth::Check ? CheckMarkup(entries) : std::vector<MenuFinding>();
}

std::vector<std::string> SettingFindings(const ItemLineViews&, const StyleSettings& settings)
{
    return CommonSettingFindings(settings);
}

}  // namespace

std::string BuildSiteFile(SiteFile file, const std::vector<ItemLineView>& entries, const StyleSettings& settings)
{
    switch (file) {
    case SiteFile::BrowserDetectScript:
        return BrowserDetectScriptText();
    case SiteFile::MenuScript:
        return MenuScriptText();
    case SiteFile::IndexPage:
        return BuildIndexPage(entries, settings);
    case SiteFile::StyleSheet:
        return BuildStyleSheet(settings);
    default:
        return EncodeImage(file, settings);
    }
}

const PageStyleDescription& ClassicPageStyle()
{
    static const PageStyleDescription description{
        PageStyle::Classic,
        "classic",
        {FileOf<SiteFile::BrowserDetectScript>(), FileOf<SiteFile::MenuScript>(), FileOf<SiteFile::IndexPage>(true),
         FileOf<SiteFile::StyleSheet>(), FileOf<SiteFile::LinkBackgroundJpeg>(),
         FileOf<SiteFile::LinkBackgroundPng>(), FileOf<SiteFile::HoverBackgroundJpeg>(),
         FileOf<SiteFile::HoverBackgroundPng>()},
        SiteFileName(SiteFile::StyleSheet),
        IsClassicPage,
        ReadClassicSite,
        LineFindings,
        EntryFindings,
        ClassicWrittenEntries,
        SettingFindings,
    };
    return description;
}
