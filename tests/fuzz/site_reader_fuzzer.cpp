// A generated site read back and written again. For well-formed entry lists (depths that step
// at most one level, titles and links of any text but a line feed, links without "|") and
// settings within range, the site's files are built in memory and read back: the entries and
// settings read are the ones the site was built from, and the eight files built from them are
// the same bytes. An entry whose link or title holds "\">" reads in more than one way, and the
// reader must refuse exactly such a page, naming its first such entry.
//
// Then one byte of any one of the eight files may be changed, or one file left out. A site with
// a file left out is refused, naming that file. Whatever still reads must build back to the
// very bytes read, every file of them, so that nothing is ever taken from a site in part; and
// its font family must be one that a run writes. No toolkit assertion may fire on the way.
//
// One input in four makes a site in the modern page style instead (its own settings taken
// too, half of them with a dark colour scheme): it must read back, without being told its style, as the entries its page writes and
// every setting, and build the same three files again; with one of them changed by a byte or
// left out it must be refused naming that file, or read as what builds back to those bytes.
//
// Input layout (FuzzedDataProvider takes integers from the end): a mode byte, a position and a
// byte for the change, the settings, then entries until the input runs out.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>
#include <wx/init.h>

#include "generator/base/latin1_text.h"
#include "generator/page/modern_menu_tree.h"
#include "generator/base/modern_site_files.h"
#include "generator/site/classic_site_reader.h"
#include "generator/site/classic_style.h"
#include "generator/site/modern_style.h"
#include "generator/site/site_reader.h"
#include "generator/site/site_run.h"
#include "style/colour_scheme.h"
#include "style/font_family.h"
#include "fuzz_text.h"
#include "../support/settings_difference.h"
#include "menu/menu_depth.h"

namespace {

constexpr size_t kLongestText = 120;
constexpr size_t kMostEntries = 200;

// The mode byte: its low three bits choose the file (its place in the run order), the next two
// what happens to it.
enum class Change { None = 0, Byte = 1, Drop = 2 };
constexpr uint8_t kFileBits = 0x07;
constexpr int kChangeShift = 3;
constexpr uint8_t kChangeBits = 0x03;
// The two bits after those make a modern site when they are 01; its file bits then choose one of
// its three files. The highest bit gives a modern site a dark colour scheme.
constexpr uint8_t kStyleBits = 0x60;
constexpr uint8_t kModernStyle = 0x20;
constexpr uint8_t kDarkScheme = 0x80;

using SiteFiles = std::array<std::string, kSiteFileCount>;

wxString TakeText(FuzzedDataProvider& input, const char* without)
{
    wxString text = DecodeFuzzText(input.ConsumeRandomLengthString(kLongestText));
    for (const char* mark = without; *mark; ++mark)
        text.Replace(wxString(*mark), "");
    return text;
}

// Empty, as before the colour is first chosen, or the text of a chosen colour.
wxString TakeColourText(FuzzedDataProvider& input)
{
    const RgbColour colour = TakeColour(input);
    return input.ConsumeBool() ? ColourText(colour) : wxString();
}

int TakeInRange(FuzzedDataProvider& input, const SettingRange& range)
{
    return input.ConsumeIntegralInRange<int>(range.minimum, range.maximum);
}

StyleSettings TakeSettings(FuzzedDataProvider& input)
{
    StyleSettings settings;
    settings.menuColour = TakeColour(input);
    settings.hoverColour = TakeColour(input);
    settings.backgroundColourText = TakeColourText(input);
    settings.fontColourText = TakeColourText(input);
    settings.borderColourText = TakeColourText(input);
    settings.transparency = TakeInRange(input, kTransparencyRange);
    settings.itemWidth = TakeInRange(input, kItemWidthRange);
    settings.fontSize = TakeInRange(input, kFontSizeRange);
    settings.fontFamily = TakeText(input, "");
    settings.textAlign = input.PickValueInArray(kTextAligns);
    settings.menuAlignment = input.PickValueInArray(kMenuAlignments);
    settings.dummyText = input.ConsumeBool();
    return settings;
}

std::vector<ItemLine> TakeEntries(FuzzedDataProvider& input)
{
    std::vector<ItemLine> entries;
    int previousDepth = 0;
    while (input.remaining_bytes() > 0 && entries.size() < kMostEntries) {
        ItemLine entry;
        entry.depth = input.ConsumeIntegralInRange<int>(0, std::min(previousDepth + 1, kDeepestDepth));
        entry.title = TakeText(input, "\n");
        entry.link = TakeText(input, "\n|");
        previousDepth = entry.depth;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Encoded images by file, colour and transparency. Encoding is the slowest work here; the
// files built again from what was read take the images from here when those values agree (and
// encode anew when they do not, so a wrong colour still shows as other bytes).
using ImageKey = std::tuple<size_t, unsigned char, unsigned char, unsigned char, int>;
using ImageCache = std::map<ImageKey, std::string>;

SiteFiles BuildFiles(const std::vector<ItemLine>& entries, const StyleSettings& settings, ImageCache& images)
{
    SiteFiles files;
    const std::vector<ItemLineView> views = ViewEntries(entries);
    for (size_t index = 0; index < files.size(); ++index) {
        const SiteFile file = SiteFileAt(index);
        if (!IsImage(file)) {
            files[index] = BuildSiteFile(file, views, settings);
            continue;
        }
        const bool hover = file == SiteFile::HoverBackgroundJpeg || file == SiteFile::HoverBackgroundPng;
        const RgbColour colour = hover ? settings.hoverColour : settings.menuColour;
        const ImageKey key{index, colour.red, colour.green, colour.blue, settings.transparency};
        auto cached = images.find(key);
        if (cached == images.end())
            cached = images.emplace(key, BuildSiteFile(file, views, settings)).first;
        files[index] = cached->second;
    }
    return files;
}

// A file of a site held in memory, as the readers' loaders give it: its bytes, or, for a file
// that is not there (null), the problem a missing file on disk gives.
FileBytes LoadedFromMemory(const std::string* bytes)
{
    FileBytes loaded;
    if (bytes)
        loaded.bytes = *bytes;
    else
        loaded.problem = "No such file or directory";
    return loaded;
}

// Reads the files from memory; a file left empty is missing.
SiteReading ReadFiles(const SiteFiles& files)
{
    return ReadSite([&files](SiteFile file) {
        const std::string& bytes = files[static_cast<size_t>(file)];
        return LoadedFromMemory(bytes.empty() ? nullptr : &bytes);
    });
}

bool Holds(const wxString& text, const char* part)
{
    return text.find(part) != wxString::npos;
}

// Typed text that holds what looks like a reference reads back as the character, which
// writes the same bytes: then only the bytes can be compared.
bool SameText(const wxString& read, const wxString& written, const char* referenceStart,
              std::string (*encode)(const wxString&))
{
    return Holds(written, referenceStart) ? encode(read) == encode(written) : read == written;
}

void CheckEntries(const std::vector<ItemLine>& read, const std::vector<ItemLine>& written)
{
    if (read.size() != written.size())
        FuzzPropertyFailed("a different number of entries read back");
    for (size_t index = 0; index < read.size(); ++index) {
        if (read[index].depth != written[index].depth)
            FuzzPropertyFailed("an entry read back at another depth");
        if (!SameText(read[index].title, written[index].title, "&#", HtmlLatin1) ||
            !SameText(read[index].link, written[index].link, "&#", HtmlLatin1))
            FuzzPropertyFailed("an entry's title or link read back otherwise");
    }
}

void CheckSettings(StyleSettings read, const StyleSettings& written)
{
    if (SameText(read.fontFamily, written.fontFamily, "\\", CssLatin1))
        read.fontFamily = written.fontFamily;
    if (!SettingsDifference(read, written).empty())
        FuzzPropertyFailed(("a setting read back otherwise: " + SettingsDifference(read, written)).c_str());
}

// The first entry whose page line holds the link's end more than once, or entries.size().
size_t FirstAmbiguousEntry(const std::vector<ItemLine>& entries)
{
    for (size_t index = 0; index < entries.size(); ++index)
        if (Holds(entries[index].title, "\">") || Holds(entries[index].link, "\">"))
            return index;
    return entries.size();
}

std::string Describe(const ReadProblem& problem)
{
    return problem.file + ":" + std::to_string(problem.line) + ": " + problem.reason;
}

// A toolkit assertion is a fault here, never a refusal.
void FailOnAssertion(const wxString& file, int line, const wxString&, const wxString& condition, const wxString&)
{
    FuzzPropertyFailed(("a toolkit assertion fired: " + condition + " at " + file + ":" + std::to_string(line))
                           .ToStdString()
                           .c_str());
}

// What was read from a site with one file changed or left out: refused, or the values read
// write the very files read.
void CheckSpoiledSite(const SiteReading& site, const SiteFiles& read, Change change, SiteFile spoiled, ImageCache& images)
{
    if (change == Change::Drop) {
        if (!site.problem || site.problem->file != SiteFileName(spoiled) ||
            site.problem->reason.find("cannot be read") == std::string::npos)
            FuzzPropertyFailed("a site without one of its files was not refused by that file's name");
        return;
    }
    if (site.problem)
        return;
    if (FontFamilyProblem(site.settings.fontFamily))
        FuzzPropertyFailed("a font family that no run writes was read");
    if (BuildFiles(site.entries, site.settings, images) != read)
        FuzzPropertyFailed("a changed site read as something that writes other bytes");
}

// The settings of a modern site: the common ones and the modern style's own, with a dark set
// when asked for (each colour given or not).
StyleSettings TakeModernSettings(FuzzedDataProvider& input, bool dark)
{
    StyleSettings settings = TakeSettings(input);
    settings.pageStyle = PageStyle::Modern;
    const std::string language = input.ConsumeRandomLengthString(12);
    settings.language = IsLanguageTag(language) ? language : "en";
    settings.direction = input.ConsumeBool() ? TextDirection::RightToLeft : TextDirection::LeftToRight;
    settings.targetSize = input.ConsumeBool() ? kLargeTargetSize : kSmallTargetSize;
    settings.closeDelay = TakeInRange(input, kCloseDelayRange);
    if (dark) {
        for (wxString* colour : {&settings.darkMenuColourText, &settings.darkHoverColourText,
                                 &settings.darkBackgroundColourText, &settings.darkFontColourText,
                                 &settings.darkBorderColourText})
            *colour = TakeColourText(input);
        // A dark colour that repeats its light one reads back as not given.
        ForgetDarkColoursLikeLight(settings);
    }
    return settings;
}

using ModernFiles = std::map<std::string, std::string>;

ModernFiles BuildModernFiles(const std::vector<ItemLine>& entries, const StyleSettings& settings)
{
    ModernFiles files;
    const std::vector<ItemLineView> views = ViewEntries(entries);
    for (const ModernSiteFile file : kModernRunOrder)
        files[ModernSiteFileName(file)] = BuildModernSiteFile(file, views, settings);
    return files;
}

// Reads the files from memory; a file that is not there is missing.
SiteReading ReadModernFiles(const ModernFiles& files)
{
    return ReadSiteOfEitherStyle([&files](const std::string& name) {
        const auto file = files.find(name);
        return LoadedFromMemory(file == files.end() ? nullptr : &file->second);
    });
}

// The entries that the modern page writes, which are the ones it reads back.
std::vector<ItemLine> ModernWrittenEntries(const std::vector<ItemLine>& entries)
{
    std::vector<ItemLine> written;
    for (const ModernMenuItem& item : ModernMenuItems(ViewEntries(entries)))
        written.push_back(entries[item.index]);
    return written;
}

// One modern file changed by a byte or left out: refused naming it (or, for a page that reads
// as other entries, naming the style sheet that no longer fits), or read as what builds back to
// the very files read.
void CheckSpoiledModernSite(ModernFiles files, Change change, uint8_t fileBits, uint32_t position, uint8_t byte)
{
    const ModernSiteFile spoiled = kModernRunOrder[fileBits % std::size(kModernRunOrder)];
    const std::string name = ModernSiteFileName(spoiled);
    if (change == Change::Drop) {
        files.erase(name);
    } else {
        std::string& bytes = files[name];
        char& target = bytes[position % bytes.size()];
        target = static_cast<char>(target == static_cast<char>(byte) ? byte ^ 0x20 : byte);
    }
    const SiteReading site = ReadModernFiles(files);
    if (site.problem) {
        const bool named = site.problem->file == name ||
                           (change == Change::Byte && spoiled == ModernSiteFile::IndexPage &&
                            site.problem->file == ModernSiteFileName(ModernSiteFile::StyleSheet));
        if (!named || (change == Change::Drop && site.problem->reason.find("cannot be read") == std::string::npos))
            FuzzPropertyFailed(("a spoiled modern site refused otherwise: " + Describe(*site.problem)).c_str());
        return;
    }
    if (change == Change::Drop)
        FuzzPropertyFailed("a modern site with a file left out was read");
    if (FontFamilyProblem(site.settings.fontFamily))
        FuzzPropertyFailed("a font family that no run writes was read");
    if (BuildModernFiles(site.entries, site.settings) != files)
        FuzzPropertyFailed("a changed modern site read as something that writes other bytes");
}

void CheckModernSite(FuzzedDataProvider& input, uint8_t mode, uint32_t position, uint8_t byte)
{
    const StyleSettings settings = TakeModernSettings(input, (mode & kDarkScheme) != 0);
    const std::vector<ItemLine> entries = TakeEntries(input);
    const ModernFiles files = BuildModernFiles(entries, settings);
    const SiteReading site = ReadModernFiles(files);
    if (FontFamilyProblem(settings.fontFamily)) {
        if (!site.problem || site.problem->file != ModernSiteFileName(ModernSiteFile::StyleSheet) ||
            site.problem->reason.find("font family cannot be written again") == std::string::npos)
            FuzzPropertyFailed("a modern font family that no run writes was not refused by the style sheet");
        return;
    }
    if (site.problem)
        FuzzPropertyFailed(("a well-formed modern site was refused: " + Describe(*site.problem)).c_str());
    const std::vector<ItemLine> written = ModernWrittenEntries(entries);
    if (site.entries.size() != written.size())
        FuzzPropertyFailed("a modern page read back with a different number of entries");
    for (size_t index = 0; index < written.size(); ++index)
        if (site.entries[index].depth != written[index].depth || site.entries[index].title != written[index].title ||
            site.entries[index].link != written[index].link)
            FuzzPropertyFailed("a modern entry read back otherwise");
    if (!SettingsDifference(site.settings, settings).empty())
        FuzzPropertyFailed(("a modern setting read back otherwise: " + SettingsDifference(site.settings, settings)).c_str());
    if (BuildModernFiles(site.entries, site.settings) != files)
        FuzzPropertyFailed("the modern files built from what was read are not the files read");

    const Change change = static_cast<Change>((mode >> kChangeShift) & kChangeBits);
    if (change == Change::Byte || change == Change::Drop)
        CheckSpoiledModernSite(files, change, mode & kFileBits, position, byte);
}

}  // namespace

// The image encoders and decoders want the toolkit's base started, as orrelis-generate does.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer toolkit;
    wxSetAssertHandler(FailOnAssertion);
    return toolkit.IsOk() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const uint8_t mode = input.ConsumeIntegral<uint8_t>();
    const uint32_t position = input.ConsumeIntegral<uint32_t>();
    const uint8_t byte = input.ConsumeIntegral<uint8_t>();
    if ((mode & kStyleBits) == kModernStyle) {
        CheckModernSite(input, mode, position, byte);
        return 0;
    }
    const StyleSettings settings = TakeSettings(input);
    const std::vector<ItemLine> entries = TakeEntries(input);

    ImageCache images;
    const SiteFiles files = BuildFiles(entries, settings, images);
    const SiteReading site = ReadFiles(files);

    const size_t ambiguous = FirstAmbiguousEntry(entries);
    if (ambiguous < entries.size()) {
        if (!site.problem || site.problem->file != SiteFileName(SiteFile::IndexPage) || site.problem->entry != ambiguous + 1 ||
            site.problem->reason.find("more than one way") == std::string::npos)
            FuzzPropertyFailed("an entry that reads in more than one way was not refused by its number");
        return 0;
    }
    // A family that no run writes: refused, or read as one whose sheet is the same bytes.
    if (FontFamilyProblem(settings.fontFamily) && site.problem) {
        if (site.problem->file != SiteFileName(SiteFile::StyleSheet) ||
            site.problem->reason.find("font family cannot be written again") == std::string::npos)
            FuzzPropertyFailed(("a font family that no run writes was refused otherwise: " + Describe(*site.problem)).c_str());
        return 0;
    }
    if (site.problem)
        FuzzPropertyFailed(("a well-formed site was refused: " + Describe(*site.problem)).c_str());
    if (FontFamilyProblem(site.settings.fontFamily))
        FuzzPropertyFailed("a font family that no run writes was read");
    CheckEntries(site.entries, entries);
    CheckSettings(site.settings, settings);
    if (BuildFiles(site.entries, site.settings, images) != files)
        FuzzPropertyFailed("the files built from what was read are not the files read");

    // The same site with one file spoiled.
    const SiteFile spoiled = SiteFileAt(mode & kFileBits);
    const Change change = static_cast<Change>((mode >> kChangeShift) & kChangeBits);
    SiteFiles read = files;
    std::string& spoiledBytes = read[static_cast<size_t>(spoiled)];
    if (change == Change::Byte) {
        char& target = spoiledBytes[position % spoiledBytes.size()];
        target = static_cast<char>(target == static_cast<char>(byte) ? byte ^ 0x20 : byte);
    } else if (change == Change::Drop) {
        spoiledBytes.clear();
    } else {
        return 0;
    }
    CheckSpoiledSite(ReadFiles(read), read, change, spoiled, images);
    return 0;
}
