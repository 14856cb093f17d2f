/*
 * Declares the command line's options to the parser and turns the parsed values into a
 * GenerateRequest. DescribeGenerateOptions has to run before parsing and ReadGenerateOptions after
 * it, on the same parser, and both must use the same option names. The readers write straight into
 * the request's settings; colours, numbers and enumerations whose option is absent keep the value
 * already there, such as that of a site read first. Each reader returns a problem text or nothing,
 * and the first problem stops the later readers.
 */
#include "cli/generate_options.h"

#include "generator/modern_site_files.h"
#include "generator/output_file.h"
#include "generator/site_files.h"
#include "style/font_family.h"

#include <wx/filename.h>

#include <algorithm>

namespace {

// In the order of the enumerations they name (the alignments' names are the style's).
const char* const kPageStyleNames[] = {"classic", "modern"};
const char* const kDirectionNames[] = {"ltr", "rtl"};
// No enumeration stands behind these: ReadModernOptions maps index 0 to kSmallTargetSize and index
// 1 to kLargeTargetSize.
const char* const kTargetSizeNames[] = {"24", "44"};

// Exactly one of the two member pointers must be set. ReadColour tests only `colour` and otherwise
// writes through `text`, so a row with both null would write through a null member pointer.
struct ColourOption {
    const char* name;
    RgbColour StyleSettings::*colour;  // set for the colours that paint images
    wxString StyleSettings::*text;     // set for the colours written as text
};

// This table drives reading only. The help text of each colour is declared by hand in
// DescribeGenerateOptions, so a new row needs a matching declaration there.
const ColourOption kColourOptions[] = {
    {"menu-colour", &StyleSettings::menuColour, nullptr},
    {"hover-colour", &StyleSettings::hoverColour, nullptr},
    {"background-colour", nullptr, &StyleSettings::backgroundColourText},
    {"font-colour", nullptr, &StyleSettings::fontColourText},
    {"border-colour", nullptr, &StyleSettings::borderColourText},
};

// The range is held by reference, so it must outlive the option; the tables here bind it to named
// constants.
struct NumberOption {
    const char* name;
    const char* help;
    const SettingRange& range;
    int StyleSettings::*value;
};

// Both the help and the reading loop over this table, so a new row is declared, range-checked and
// stored without further code.
const NumberOption kNumberOptions[] = {
    {"transparency", "opacity of the menu background in percent", kTransparencyRange, &StyleSettings::transparency},
    {"item-width", "width of a menu item in pixels", kItemWidthRange, &StyleSettings::itemWidth},
    {"font-size", "font size in pixels", kFontSizeRange, &StyleSettings::fontSize},
};

// "a, b or c" from the names.
template <size_t count>
wxString NameList(const char* const (&names)[count])
{
    wxString list;
    // Testing for the first name before the last keeps a single name free of any separator.
    for (size_t at = 0; at < count; ++at)
        list << (at == 0 ? "" : at + 1 == count ? " or " : ", ") << names[at];
    return list;
}

// The index must lie within the names, as it is not checked. For kDirectionNames and index 0 the
// result is "ltr or rtl (default ltr)".
template <size_t count>
wxString ChoiceHelp(const char* const (&names)[count], int defaultIndex)
{
    return NameList(names) + " (default " + names[defaultIndex] + ")";
}

// Gives every refused value the same shape, such as "--item-width: 'abc' is not a whole number".
wxString Problem(const wxString& option, const wxString& value, const wxString& what)
{
    return wxString::Format("--%s: '%s' %s", option, value, what);
}

// An empty result means either that the option was absent or that its colour was stored; the
// caller need not tell the two apart.
std::optional<wxString> ReadColour(const wxCmdLineParser& parser, const ColourOption& option, StyleSettings& settings)
{
    wxString text;
    if (!parser.Found(option.name, &text))
        return std::nullopt;
    RgbColour colour;
    if (!ParseColourText(text, colour))
        return Problem(option.name, text, "is not a colour of the form #RRGGBB");
    // Colours kept as text are written back from the parsed colour, so the setting holds
    // ColourText's spelling and not the user's.
    if (option.colour)
        settings.*option.colour = colour;
    else
        settings.*option.text = ColourText(colour);
    return std::nullopt;
}

// Beyond every setting's range; a longer number is read as this.
constexpr long long kLargestNumberRead = 1000000000000LL;

// A sign or none, then decimal digits and nothing else, not even a blank. A number of any
// length is a whole number; one too long to hold is read as kLargestNumberRead.
bool ReadWholeNumber(const wxString& text, long long& value)
{
    size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++at;
    // Refuses an empty text and a lone sign.
    if (at == text.length())
        return false;
    value = 0;
    for (; at < text.length(); ++at) {
        const wxUniChar character = text[at];
        // For "12x" this returns with 12 already in `value`, so a caller must ignore the value
        // after a refusal.
        if (character < '0' || character > '9')
            return false;
        // Capping at every digit keeps the next step at about ten times the cap, far inside long
        // long, however many digits follow.
        value = std::min<long long>(value * 10 + (character.GetValue() - '0'), kLargestNumberRead);
    }
    if (negative)
        value = -value;
    return true;
}

std::optional<wxString> ReadNumber(const wxCmdLineParser& parser, const NumberOption& option, StyleSettings& settings)
{
    wxString text;
    if (!parser.Found(option.name, &text))
        return std::nullopt;
    long long value = 0;
    if (!ReadWholeNumber(text, value))
        return Problem(option.name, text, "is not a whole number");
    // Compared as long long, before the cast: 4294967297 would become 1 in a 32-bit int and might
    // then pass as in range.
    if (value < option.range.minimum || value > option.range.maximum)
        return Problem(option.name, text,
                       wxString::Format("is out of range %d to %d", option.range.minimum, option.range.maximum));
    settings.*option.value = static_cast<int>(value);
    return std::nullopt;
}

// The family goes into menu.css as typed: one that would add rules of its own is refused.
std::optional<wxString> ReadFontFamily(const wxCmdLineParser& parser, StyleSettings& settings)
{
    wxString text;
    if (!parser.Found("font-family", &text))
        return std::nullopt;
    if (const std::optional<std::string> problem = FontFamilyProblem(text))
        return wxString::Format("--font-family: %s; %s", *problem, kFontFamilyRule);
    settings.fontFamily = text;
    return std::nullopt;
}

// Finds the value among the names; its index goes into `index`.
template <size_t count>
std::optional<wxString> ReadChoice(const wxCmdLineParser& parser, const char* option, const char* const (&names)[count],
                    int& index)
{
    wxString text;
    if (!parser.Found(option, &text))
        return std::nullopt;
    // The match is exact, so "RTL" is refused where "rtl" is accepted. `index` changes only on a
    // match.
    for (size_t at = 0; at < count; ++at) {
        if (text == names[at]) {
            index = static_cast<int>(at);
            return std::nullopt;
        }
    }
    return Problem(option, text, "is not " + NameList(names));
}

// Kept out of kNumberOptions because DescribeGenerateOptions declares it separately with its own
// wording; a row in the table would declare it twice.
const NumberOption kCloseDelayOption{"close-delay", "", kCloseDelayRange, &StyleSettings::closeDelay};

// The modern page style's own options. An enumeration is read through its index in the names.
template <typename Enumeration, size_t count>
std::optional<wxString> ReadEnumeration(const wxCmdLineParser& parser, const char* option, const char* const (&names)[count],
                         Enumeration& value)
{
    // Starting from the current value makes an absent option, or a refused one, cast back to the
    // same enumerator. This relies on the enumerators counting up from 0 in the order of the
    // names.
    int index = static_cast<int>(value);
    const std::optional<wxString> problem = ReadChoice(parser, option, names, index);
    value = static_cast<Enumeration>(index);
    return problem;
}

// These options are read and checked whatever the page style is, so a malformed language tag is
// refused for a classic page too.
std::optional<wxString> ReadModernOptions(const wxCmdLineParser& parser, StyleSettings& settings)
{
    std::optional<wxString> problem = ReadEnumeration(parser, "page-style", kPageStyleNames, settings.pageStyle);
    if (!problem)
        problem = ReadEnumeration(parser, "dir", kDirectionNames, settings.direction);
    int targetIndex = settings.targetSize == kLargeTargetSize ? 1 : 0;
    if (!problem)
        problem = ReadChoice(parser, "target-size", kTargetSizeNames, targetIndex);
    // Stored even when the option is absent: the index was seeded from the current size, so a
    // large size stays large and any other size becomes kSmallTargetSize.
    settings.targetSize = targetIndex == 1 ? kLargeTargetSize : kSmallTargetSize;
    if (!problem)
        problem = ReadNumber(parser, kCloseDelayOption, settings);
    wxString language;
    if (!problem && parser.Found("lang", &language)) {
        // The ASCII test comes first because ToStdString converts through the current locale,
        // where other characters might not survive.
        if (!language.IsAscii() || !IsLanguageTag(language.ToStdString()))
            return Problem("lang", language, "is not a language tag (letters, digits and hyphens, such as en or pt-BR)");
        settings.language = language.ToStdString();
    }
    return problem;
}

// The output directory is set on every successful path, so one that came with settings read from a
// site is replaced by the option or the default.
std::optional<wxString> ReadOutput(const wxCmdLineParser& parser, const wxString& currentFolder, StyleSettings& settings)
{
    wxString text;
    if (!parser.Found("output", &text)) {
        // An unreadable current folder matters only here, where the default is built from it; with
        // --output given the run can go on.
        if (currentFolder.empty())
            return "the current folder cannot be read; give the output directory with --output";
        text = DefaultOutputDirectory(currentFolder);
    }
    if (!IsOutputDirectoryGiven(text))
        return "--output: no output directory given";
    settings.outputDirectory = text;
    return std::nullopt;
}

}  // namespace

void DescribeGenerateOptions(wxCmdLineParser& parser)
{
    // Only a hyphen starts an option, so a MENU-FILE such as /tmp/menu.txt stays a path even where
    // the toolkit would also accept a slash.
    parser.SetSwitchChars("-");
    const wxString modernSheet = ModernSiteFileName(ModernSiteFile::StyleSheet);
    const wxString modernScript = ModernSiteFileName(ModernSiteFile::Script);
    parser.AddUsageText(wxString::Format("Writes the files of an Orrelis menu site: in the classic page style %s, "
                                         "%s, %s, %s and four background images; in the modern one %s, %s and %s.",
                                         SiteFileName(SiteFile::IndexPage), SiteFileName(SiteFile::StyleSheet),
                                         SiteFileName(SiteFile::MenuScript), SiteFileName(SiteFile::BrowserDetectScript),
                                         ModernSiteFileName(ModernSiteFile::IndexPage), modernSheet, modernScript));
    // The defaults shown are taken from a fresh StyleSettings so that the help follows the struct.
    // With --from-site, an absent option keeps the site's value and not the default shown.
    const StyleSettings defaults;
    parser.AddOption("o", "output", wxString::Format("the output directory (default: ./%s)", kDefaultOutputFolder));
    parser.AddLongOption("menu-colour", "menu background, #RRGGBB (default " + ColourText(defaults.menuColour) + ")");
    parser.AddLongOption("hover-colour", "hover background, #RRGGBB (default " + ColourText(defaults.hoverColour) + ")");
    parser.AddLongOption("background-colour", "page background, #RRGGBB (default: none)");
    parser.AddLongOption("font-colour", "link text colour, #RRGGBB (default: none)");
    parser.AddLongOption("border-colour", "item border colour, #RRGGBB (default: none)");
    for (const NumberOption& option : kNumberOptions)
        parser.AddLongOption(option.name, wxString::Format("%s, %d to %d (default %d)", option.help,
                                                           option.range.minimum, option.range.maximum,
                                                           defaults.*option.value));
    parser.AddLongOption("font-family", "CSS font family (default " + defaults.fontFamily + ")");
    parser.AddLongOption("text-align", ChoiceHelp(kTextAlignNames, static_cast<int>(defaults.textAlign)));
    parser.AddLongOption("layout", ChoiceHelp(kMenuAlignmentNames, static_cast<int>(defaults.menuAlignment)));
    parser.AddLongSwitch("no-dummy-text", "leave the placeholder text out of the page");
    // The default named here is literal text, not taken from `defaults`, so a change of the
    // default page style has to be made here too.
    parser.AddLongOption("page-style", wxString::Format("classic: the %s, two scripts and four images of old; modern: an "
                                                       "accessible, responsive page with %s and %s (default classic)",
                                                       SiteFileName(SiteFile::StyleSheet), modernSheet, modernScript));
    parser.AddLongOption("lang", "modern style: the page's language tag (default " + defaults.language + ")");
    parser.AddLongOption("dir", "modern style: text direction, " + ChoiceHelp(kDirectionNames, static_cast<int>(defaults.direction)));
    parser.AddLongOption("target-size", wxString::Format("modern style: least size of a link or toggle in CSS "
                                                         "pixels, 24 or 44 (default %d)", defaults.targetSize));
    parser.AddLongOption("close-delay", wxString::Format("modern style: milliseconds a sub-menu stays open after "
                                                         "the pointer leaves, %d to %d (default %d)",
                                                         kCloseDelayRange.minimum, kCloseDelayRange.maximum,
                                                         defaults.closeDelay));
    // Read by the caller before ReadGenerateOptions, because the site's settings replace the
    // request's as a whole and would wipe out options already applied.
    parser.AddLongOption("from-site", "start from the entries and settings of the site in this folder; "
                                      "options override them, a MENU-FILE replaces the entries");
    parser.AddLongSwitch("print-menu", "print the entry lines that would be used and write nothing");
    parser.AddLongSwitch("check", "report entries the page would leave out or read differently; write nothing");
    parser.AddSwitch("q", "quiet", "print no result lines and no warnings");
    parser.AddLongSwitch("version", "print the version and exit");
    // The help flag makes Parse return -1, which the caller answers by printing the usage as a
    // result.
    parser.AddSwitch("h", "help", "show this help and exit", wxCMD_LINE_OPTION_HELP);
    parser.AddParam("MENU-FILE", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

// On a problem the request may already hold some of the options, so the caller must give it up and
// not generate from it.
std::optional<wxString> ReadGenerateOptions(const wxCmdLineParser& parser, const wxString& currentFolder,
                             GenerateRequest& request)
{
    StyleSettings& settings = request.settings;
    std::optional<wxString> problem = ReadOutput(parser, currentFolder, settings);
    for (const ColourOption& option : kColourOptions)
        if (!problem)
            problem = ReadColour(parser, option, settings);
    for (const NumberOption& option : kNumberOptions)
        if (!problem)
            problem = ReadNumber(parser, option, settings);
    if (!problem)
        problem = ReadEnumeration(parser, "text-align", kTextAlignNames, settings.textAlign);
    if (!problem)
        problem = ReadEnumeration(parser, "layout", kMenuAlignmentNames, settings.menuAlignment);
    if (!problem)
        problem = ReadFontFamily(parser, settings);
    if (!problem)
        problem = ReadModernOptions(parser, settings);
    if (problem)
        return problem;

    // The switch can only turn the text off; without it, a value read from a site stays.
    if (parser.Found("no-dummy-text"))
        settings.dummyText = false;
    request.printMenu = parser.Found("print-menu");
    request.check = parser.Found("check");
    request.quiet = parser.Found("quiet");
    // Without a parameter `menuFile` stays empty, which Generate takes to mean the site's entries
    // when a site was given, else the default menu.
    if (parser.GetParamCount() > 0)
        request.menuFile = parser.GetParam(0);
    return std::nullopt;
}
