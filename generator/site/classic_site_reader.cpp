#include "generator/site/classic_site_reader.h"

#include "generator/images/background_image.h"
#include "generator/images/background_reader.h"
#include "generator/page/page_reader.h"
#include "generator/site/classic_style.h"
#include "generator/style_sheet/style_sheet_reader.h"
#include "style/font_family.h"

namespace {

// One background colour: the PNG that holds it, and the JPEG of the same colour beside it.
struct BackgroundSource {
    SiteFile png;
    SiteFile jpeg;
    RgbColour StyleSettings::*colour;
};

const BackgroundSource kBackgrounds[] = {
    {SiteFile::LinkBackgroundPng, SiteFile::LinkBackgroundJpeg, &StyleSettings::menuColour},
    {SiteFile::HoverBackgroundPng, SiteFile::HoverBackgroundJpeg, &StyleSettings::hoverColour},
};

// The files that give no value of their own: each must be what the values read write again.
const SiteFile kCheckedFiles[] = {
    SiteFile::BrowserDetectScript,
    SiteFile::MenuScript,
    SiteFile::LinkBackgroundJpeg,
    SiteFile::HoverBackgroundJpeg,
};

const char kFontFamilyStart[] = "font-family:";

// Loads one file; a file that cannot be loaded is a problem named by the file.
std::optional<SiteReading> Load(const SiteFileLoader& load, SiteFile file, std::string& bytes)
{
    FileBytes loaded = load(file);
    if (!loaded.problem) {
        bytes = std::move(loaded.bytes);
        return std::nullopt;
    }
    return FailedReading(SiteFileName(file), CannotBeRead(*loaded.problem));
}

std::string ColourWords(const RgbColour& colour)
{
    return "the colour " + ColourText(colour).ToStdString();
}

// The colour of one background from its PNG, which must be the very bytes Orrelis writes for
// that colour and the sheet's transparency (a PNG saved again by another program is not).
std::optional<SiteReading> ReadBackground(const SiteFileLoader& load, const BackgroundSource& source,
                                          StyleSettings& settings)
{
    std::string bytes;
    if (std::optional<SiteReading> failed = Load(load, source.png, bytes))
        return failed;
    const ColourReading png = ReadPngBackground(bytes, settings.transparency);
    if (png.problem)
        return FailedReading(SiteFileName(source.png), *png.problem);
    if (EncodeBackgroundImage(png.colour, ImageFormat::Png, settings.transparency) != bytes)
        return FailedReading(SiteFileName(source.png), "holds " + ColourWords(png.colour) +
                                      ", but not in the bytes that Orrelis writes for it (saved by another program)");
    settings.*source.colour = png.colour;
    return std::nullopt;
}

// Why the bytes of a file that gives no value are not what these values write, if they are not.
std::optional<SiteReading> CheckWrittenAgain(SiteFile file, const std::string& bytes, const StyleSettings& settings)
{
    const std::string expected = BuildSiteFile(file, {}, settings);
    if (bytes == expected)
        return std::nullopt;
    for (const BackgroundSource& source : kBackgrounds)
        if (file == source.jpeg)
            return FailedReading(SiteFileName(file), "not the image that Orrelis writes for " + ColourWords(settings.*source.colour) +
                                    " of " + SiteFileName(source.png));
    return FailedReading(SiteFileName(file), *FirstDifference(bytes, expected));
}

}  // namespace

namespace {

// The site whose page is already loaded.
SiteReading ReadSiteWithPage(std::string_view pageBytes, const SiteFileLoader& load)
{
    PageReading page = ReadIndexPage(pageBytes);
    if (page.problem)
        return FailedReading(SiteFileName(SiteFile::IndexPage), *page.problem);

    std::string bytes;
    if (std::optional<SiteReading> failed = Load(load, SiteFile::StyleSheet, bytes))
        return std::move(*failed);
    StyleSheetReading sheet = ReadStyleSheet(bytes);
    if (sheet.problem)
        return FailedReading(SiteFileName(SiteFile::StyleSheet), *sheet.problem);
    if (std::optional<ReadProblem> refused = FontFamilyNotWrittenAgain(bytes, kFontFamilyStart, sheet.settings))
        return FailedReading(SiteFileName(SiteFile::StyleSheet), std::move(*refused));

    SiteReading site;
    site.settings = sheet.settings;
    site.settings.dummyText = page.dummyText;
    for (const BackgroundSource& source : kBackgrounds)
        if (std::optional<SiteReading> failed = ReadBackground(load, source, site.settings))
            return std::move(*failed);
    for (const SiteFile file : kCheckedFiles) {
        if (std::optional<SiteReading> failed = Load(load, file, bytes))
            return std::move(*failed);
        if (std::optional<SiteReading> failed = CheckWrittenAgain(file, bytes, site.settings))
            return std::move(*failed);
    }
    site.entries = std::move(page.entries);
    return site;
}

}  // namespace

SiteReading ReadSite(const SiteFileLoader& load)
{
    std::string page;
    if (std::optional<SiteReading> failed = Load(load, SiteFile::IndexPage, page))
        return std::move(*failed);
    return ReadSiteWithPage(page, load);
}

SiteReading ReadClassicSite(std::string_view page, const NamedSiteFileLoader& load)
{
    return ReadSiteWithPage(page, [&load](SiteFile file) { return load(SiteFileName(file)); });
}
