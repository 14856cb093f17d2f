#include "generator/site/site_run.h"

#include "generator/files/output_path.h"
#include "generator/files/safe_write.h"
#include "generator/site/classic_style.h"
#include "generator/site/into_site_run.h"
#include "generator/site/page_styles.h"
#include "style/font_family.h"

#include <wx/filefn.h>

namespace {

const char kGenerated[] = " has been generated.\n";
const char kNoOutputDirectory[] = "Nothing has been generated: no output directory is given.\n";
const char kHoldsMarkedPages[] =
    "Nothing has been generated: %s is a site whose pages hold the menu's markers (%s); "
    "write the menu into its pages instead.\n";
const char kFontFamilyRefused[] = "Nothing has been generated: the font family cannot be written into ";

// The size of the pieces in which a file that grows with the menu is written.
constexpr size_t kPagePieceSize = size_t(1) << 20;

}  // namespace

std::optional<wxString> NothingToWrite(const StyleSettings& settings)
{
    if (!IsOutputDirectoryGiven(settings.outputDirectory))
        return wxString(kNoOutputDirectory);
    if (const std::optional<std::string> problem = FontFamilyProblem(settings.fontFamily))
        return wxString(kFontFamilyRefused) + PageStyleOf(settings.pageStyle).styleSheet + ": " + *problem + "; " +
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
    std::optional<wxString> refusal = NothingToWrite(settings);
    if (!refusal) {
        // The demonstration page must never replace a page of a user's own site.
        if (!markedPage)
            markedPage = FirstMarkedPage(settings.outputDirectory);
        if (!markedPage->empty())
            refusal = wxString::Format(kHoldsMarkedPages, settings.outputDirectory,
                                       OutputPath(settings.outputDirectory, wxString::FromUTF8(*markedPage)));
    }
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
    return WriteStyleFile(ClassicPageStyle().files.at(static_cast<size_t>(file)));
}

bool SiteRun::WriteStyleFile(const StyleFile& file) const
{
    if (RefusedToWrite())
        return false;
    const wxString path = OutputPath(settings.outputDirectory, file.name);
    WriteOutcome outcome = WriteOutcome::NotCreated;
    if (file.produce) {
        // The file grows with the menu: it is written as it is made, never held whole.
        outcome = Folder().WriteFileInPieces(file.name, [this, &file](const ByteSink& sink) {
            return file.produce(entries, settings, sink, kPagePieceSize);
        });
    } else {
        const std::string bytes = file.build(entries, settings);
        // An image that could not be encoded is not written at all.
        if (!(file.kind == SiteFileKind::Image && bytes.empty()))
            outcome = Folder().WriteWholeFile(file.name, bytes);
    }
    sink(path + (outcome == WriteOutcome::Complete ? kGenerated : file.notGenerated));
    return outcome == WriteOutcome::Complete;
}

bool SiteRun::WarnOfOtherStyleFiles() const
{
    const wxString warning = OtherStyleFilesWarning(
        settings.outputDirectory, settings.pageStyle, OtherStyleFilesIn(settings.outputDirectory, settings.pageStyle));
    if (!warning.empty())
        warnings(warning);
    return !warning.empty();
}

bool SiteRun::WriteAll() const
{
    return WriteSite().Complete();
}

RunOutcome SiteRun::WriteSite() const
{
    RunOutcome outcome;
    const auto& files = PageStyleOf(settings.pageStyle).files;
    outcome.files = files.size();
    if (!PrepareDirectory()) {
        outcome.filesNotWritten = files.size();
        return outcome;
    }
    for (const StyleFile& file : files) {
        if (!WriteStyleFile(file))
            ++outcome.filesNotWritten;
    }
    if (WarnOfOtherStyleFiles())
        ++outcome.warnings;
    return outcome;
}
