#include "generator/site_reader.h"

#include "generator/background_reader.h"
#include "generator/output_file.h"
#include "generator/page_reader.h"
#include "generator/style_sheet_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// One background colour: the PNG that holds it, and the JPEG that may stand in for it.
struct BackgroundSource {
    SiteFile png;
    SiteFile jpeg;
    RgbColour StyleSettings::*colour;
};

const BackgroundSource kBackgrounds[] = {
    {SiteFile::LinkBackgroundPng, SiteFile::LinkBackgroundJpeg, &StyleSettings::menuColour},
    {SiteFile::HoverBackgroundPng, SiteFile::HoverBackgroundJpeg, &StyleSettings::hoverColour},
};

SiteReading Failed(SiteFile file, ReadProblem problem)
{
    problem.file = SiteFileName(file);
    SiteReading failed;
    failed.problem = std::move(problem);
    return failed;
}

SiteReading Failed(SiteFile file, const std::string& reason)
{
    ReadProblem problem;
    problem.reason = reason;
    return Failed(file, std::move(problem));
}

std::string CannotRead(const std::string& whyNot)
{
    return "cannot be read (" + whyNot + ")";
}

// The colour of one background: from its PNG, or from its JPEG when the PNG is missing and the
// JPEG tells the colour exactly.
std::optional<SiteReading> ReadBackground(const SiteFileLoader& load, const BackgroundSource& source,
                                          StyleSettings& settings)
{
    std::string bytes;
    std::string whyNot;
    if (load(source.png, bytes, whyNot)) {
        const ColourReading png = ReadPngBackground(bytes, settings.transparency);
        if (png.problem)
            return Failed(source.png, *png.problem);
        settings.*source.colour = png.colour;
        return std::nullopt;
    }
    std::string jpegWhyNot;
    if (!load(source.jpeg, bytes, jpegWhyNot))
        return Failed(source.png, CannotRead(whyNot));
    const ColourReading jpeg = ReadJpegBackground(bytes);
    if (jpeg.problem)
        return Failed(source.png, CannotRead(whyNot) + ", and " + SiteFileName(source.jpeg) +
                                      " cannot stand in for it: " + *jpeg.problem);
    settings.*source.colour = jpeg.colour;
    return std::nullopt;
}

bool ReadWholeFile(const wxString& path, std::string& bytes, std::string& whyNot)
{
    FILE* file = std::fopen(path.fn_str(), "rb");
    if (!file) {
        whyNot = std::strerror(errno);
        return false;
    }
    char buffer[1 << 16];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, count);
    const int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (error != 0)
        whyNot = std::strerror(error);
    return error == 0;
}

}  // namespace

SiteReading ReadSite(const SiteFileLoader& load)
{
    std::string bytes;
    std::string whyNot;
    if (!load(SiteFile::IndexPage, bytes, whyNot))
        return Failed(SiteFile::IndexPage, CannotRead(whyNot));
    PageReading page = ReadIndexPage(bytes);
    if (page.problem)
        return Failed(SiteFile::IndexPage, *page.problem);

    if (!load(SiteFile::StyleSheet, bytes, whyNot))
        return Failed(SiteFile::StyleSheet, CannotRead(whyNot));
    StyleSheetReading sheet = ReadStyleSheet(bytes);
    if (sheet.problem)
        return Failed(SiteFile::StyleSheet, *sheet.problem);

    SiteReading site;
    site.settings = sheet.settings;
    site.settings.dummyText = page.dummyText;
    for (const BackgroundSource& source : kBackgrounds)
        if (std::optional<SiteReading> failed = ReadBackground(load, source, site.settings))
            return std::move(*failed);
    site.entries = std::move(page.entries);
    return site;
}

SiteReading ReadSiteFolder(const wxString& folder)
{
    return ReadSite([&folder](SiteFile file, std::string& bytes, std::string& whyNot) {
        bytes.clear();
        return ReadWholeFile(OutputPath(folder, SiteFileName(file)), bytes, whyNot);
    });
}

wxString DescribeReadProblem(const wxString& folder, const ReadProblem& problem)
{
    wxString text = OutputPath(folder, wxString::FromUTF8(problem.file));
    if (problem.line != 0)
        text << ':' << problem.line;
    return text + ": " + wxString::FromUTF8(problem.reason);
}
