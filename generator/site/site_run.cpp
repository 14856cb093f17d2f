#include "generator/site/site_run.h"

#include "generator/images/background_image.h"
#include "generator/files/output_path.h"
#include "generator/files/safe_write.h"
#include "generator/page/page_builder.h"
#include "generator/site/page_style_files.h"
#include "generator/scripts/script_texts.h"
#include "generator/style_sheet/style_sheet_builder.h"
#include "style/font_family.h"

#include <wx/filefn.h>

namespace {

const char kGenerated[] = " has been generated.\n";
const char kStyleSheetNotGenerated[] = " hasn't been\tgenerated.\n";
const char kNotGenerated[] = " hasn't been generated.\n";
const char kNoOutputDirectory[] = "Nothing has been generated: no output directory is given.\n";
const char kFontFamilyRefused[] = "Nothing has been generated: the font family cannot be written into ";

// The size of the pieces in which the page is written.
constexpr size_t kPagePieceSize = size_t(1) << 20;

std::string EncodeImage(SiteFile file, const StyleSettings& settings)
{
    const bool hover = file == SiteFile::HoverBackgroundJpeg || file == SiteFile::HoverBackgroundPng;
    const bool png = file == SiteFile::LinkBackgroundPng || file == SiteFile::HoverBackgroundPng;
    return EncodeBackgroundImage(hover ? settings.hoverColour : settings.menuColour,
                                 png ? ImageFormat::Png : ImageFormat::Jpeg, settings.transparency);
}

// The result text that follows the path. Every file that was not written completely says
// so, whatever the reason; the style sheet has its own wording.
const char* ResultText(SiteFile file, WriteOutcome outcome)
{
    if (outcome == WriteOutcome::Complete)
        return kGenerated;
    return file == SiteFile::StyleSheet ? kStyleSheetNotGenerated : kNotGenerated;
}

// The style sheet that holds the font family.
const char* StyleSheetName(PageStyle style)
{
    return style == PageStyle::Modern ? ModernSiteFileName(ModernSiteFile::StyleSheet) : SiteFileName(SiteFile::StyleSheet);
}

}  // namespace

std::string BuildSiteFile(SiteFile file, const std::vector<ItemLineView>& entries,
                          const StyleSettings& settings)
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

std::optional<wxString> NothingToWrite(const StyleSettings& settings)
{
    if (!IsOutputDirectoryGiven(settings.outputDirectory))
        return wxString(kNoOutputDirectory);
    if (const std::optional<std::string> problem = FontFamilyProblem(settings.fontFamily))
        return wxString(kFontFamilyRefused) + StyleSheetName(settings.pageStyle) + ": " + *problem + "; " +
               kFontFamilyRule + ".\n";
    return std::nullopt;
}

SiteRun::SiteRun(std::vector<ItemLineView> entries, StyleSettings settings, ResultSink sink,
                 WarningSink warnings)
    : entries(std::move(entries)), settings(std::move(settings)), sink(std::move(sink)),
      warnings(warnings ? std::move(warnings) : this->sink)
{
}

SiteRun::~SiteRun() = default;
SiteRun::SiteRun(SiteRun&&) = default;

bool SiteRun::RefusedToWrite() const
{
    const std::optional<wxString> refusal = NothingToWrite(settings);
    if (refusal)
        sink(*refusal);
    return refusal.has_value();
}

const OutputFolder& SiteRun::Folder() const
{
    if (!folder)
        folder = std::make_unique<OutputFolder>(settings.outputDirectory, OutputFolder::Sharing::Alone);
    return *folder;
}

bool SiteRun::PrepareDirectory() const
{
    if (RefusedToWrite())
        return false;
    if (!wxDirExists(settings.outputDirectory))
        wxMkdir(settings.outputDirectory, 0777);
    Folder();
    return true;
}

bool SiteRun::Write(SiteFile file) const
{
    if (RefusedToWrite())
        return false;
    const wxString path = OutputPath(settings.outputDirectory, SiteFileName(file));
    WriteOutcome outcome = WriteOutcome::NotCreated;
    if (file == SiteFile::IndexPage) {
        // The page grows with the menu: it is written as it is made, never held whole.
        outcome = Folder().WriteFileInPieces(SiteFileName(file), [this](const ByteSink& sink) {
            return ProduceIndexPage(entries, settings, sink, kPagePieceSize);
        });
    } else {
        const std::string bytes = BuildSiteFile(file, entries, settings);
        // An image that could not be encoded is not written at all.
        if (!(IsImage(file) && bytes.empty()))
            outcome = Folder().WriteWholeFile(SiteFileName(file), bytes);
    }
    sink(path + ResultText(file, outcome));
    return outcome == WriteOutcome::Complete;
}

bool SiteRun::WriteModern(ModernSiteFile file) const
{
    if (RefusedToWrite())
        return false;
    const wxString path = OutputPath(settings.outputDirectory, ModernSiteFileName(file));
    const WriteOutcome outcome =
        Folder().WriteWholeFile(ModernSiteFileName(file), BuildModernSiteFile(file, entries, settings));
    sink(path + (outcome == WriteOutcome::Complete ? kGenerated : kNotGenerated));
    return outcome == WriteOutcome::Complete;
}

void SiteRun::WarnOfOtherStyleFiles() const
{
    const wxString warning = OtherStyleFilesWarning(
        settings.outputDirectory, settings.pageStyle, OtherStyleFilesIn(settings.outputDirectory, settings.pageStyle));
    if (!warning.empty())
        warnings(warning);
}

bool SiteRun::WriteAll() const
{
    if (!PrepareDirectory())
        return false;
    bool allWritten = true;
    if (settings.pageStyle == PageStyle::Modern) {
        for (const ModernSiteFile file : kModernRunOrder)
            allWritten = WriteModern(file) && allWritten;
    } else {
        for (const SiteFileEntry& entry : kSiteFiles)
            allWritten = Write(entry.file) && allWritten;
    }
    WarnOfOtherStyleFiles();
    return allWritten;
}
