#include "style/setting_table.h"

#include "style/font_family.h"
#include "style/page_words.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace {

// In the order of the enumerations they name (the alignments' names are the style's).
const char* const kPageStyleNames[] = {"classic", "modern"};
const char* const kDirectionNames[] = {"ltr", "rtl"};
// The target size is a number, but only these two are taken.
const char* const kTargetSizeNames[] = {"24", "44"};

template <size_t count>
constexpr SettingChoices Choices(const char* const (&names)[count])
{
    return SettingChoices{names, count};
}

std::optional<std::string> FontFamilyRefusal(const wxString& text)
{
    if (const std::optional<std::string> problem = FontFamilyProblem(text))
        return *problem + "; " + kFontFamilyRule;
    return std::nullopt;
}

std::optional<std::string> LanguageTagRefusal(const wxString& text)
{
    if (text.IsAscii() && IsLanguageTag(text.ToStdString()))
        return std::nullopt;
    return "'" + text.ToStdString(wxConvUTF8) +
           "' is not a language tag (letters, digits and hyphens, such as en or pt-BR)";
}

std::optional<std::string> ToggleNameRefusal(const wxString& text)
{
    return ToggleNameProblem(text.ToStdString(wxConvUTF8));
}

// The dark colours' help; a dark colour not given is its light one.
const char* const kDarkHelp[] = {
    "menu background for readers who prefer a dark colour scheme, in place of --menu-colour's (the classic style "
    "ignores it)",
    "hover background for readers who prefer a dark colour scheme, in place of --hover-colour's (the classic style "
    "ignores it)",
    "page background for readers who prefer a dark colour scheme, in place of --background-colour's (the classic style "
    "ignores it)",
    "link text colour for readers who prefer a dark colour scheme, in place of --font-colour's (the classic style "
    "ignores it)",
    "item border colour for readers who prefer a dark colour scheme, in place of --border-colour's (the classic style "
    "ignores it)",
};

using Kind = SettingKind;
using Record = SettingRecord;
using S = StyleSettings;

const SettingRow kSettingRows[] = {
    {"output", "Output Directory", "the output directory", Kind::Folder, &S::outputDirectory, Record::Nowhere, false},
    {"menu-colour", "Menu Colour", "menu background", Kind::Colour, &S::menuColour, Record::StyleSheet, false},
    {"hover-colour", "OnMouseOver Colour", "hover background", Kind::Colour, &S::hoverColour, Record::StyleSheet,
     false},
    {"background-colour", "Background Colour", "page background", Kind::ColourText, &S::backgroundColourText,
     Record::StyleSheet, false},
    {"font-colour", "Font Colour", "link text colour", Kind::ColourText, &S::fontColourText, Record::StyleSheet,
     false},
    {"border-colour", "Border Colour", "item border colour", Kind::ColourText, &S::borderColourText,
     Record::StyleSheet, false},
    {"transparency", "Transparency", "opacity of the menu background in percent (100 is opaque)", Kind::Number,
     &S::transparency, Record::StyleSheet, false, kTransparencyRange},
    {"item-width", "Menu Item Width", "width of a menu item in pixels", Kind::Number, &S::itemWidth,
     Record::StyleSheet, false, kItemWidthRange},
    {"font-size", "Font Size", "font size in pixels", Kind::Number, &S::fontSize, Record::StyleSheet, false,
     kFontSizeRange},
    {"font-family", "Font Family", "CSS font family", Kind::Text, &S::fontFamily, Record::StyleSheet, false, {}, {},
     FontFamilyRefusal, false, kFontFamilyRule},
    {"text-align", "Text Align", "alignment of the link texts", Kind::Choice, &S::textAlign, Record::StyleSheet,
     false, {}, Choices(kTextAlignNames)},
    {"layout", "Menu Alignment", "the menu's layout", Kind::Choice, &S::menuAlignment, Record::StyleSheet, false, {},
     Choices(kMenuAlignmentNames)},
    {"no-dummy-text", "Dummy Text", "leave the dummy text out of the page", Kind::Switch, &S::dummyText,
     Record::Page, false, {}, {}, nullptr, false},
    {"page-style", "Page Style",
     "classic: the page, style sheet, two scripts and four images of old; modern: an accessible, responsive "
     "page with one style sheet and one script",
     Kind::Choice, &S::pageStyle, Record::StyleSheet, false, {}, Choices(kPageStyleNames)},
    {"lang", "Language", "the page's language tag", Kind::Text, &S::language, Record::Page, true, {}, {},
     LanguageTagRefusal},
    {"dir", "Text Direction", "text direction", Kind::Choice, &S::direction, Record::Page, true, {},
     Choices(kDirectionNames)},
    {"target-size", "Target Size", "least size of a link or toggle in CSS pixels", Kind::Choice, &S::targetSize,
     Record::StyleSheet, true, {}, Choices(kTargetSizeNames)},
    {"close-delay", "Close Delay", "milliseconds a sub-menu stays open after the pointer leaves", Kind::Number,
     &S::closeDelay, Record::Page, true, kCloseDelayRange},
    {"menu-button-text", "Menu Button Text", "the menu button's text on small screens", Kind::Text,
     &S::menuButtonText, Record::Page, true},
    {"nav-label", "Navigation Label", "the name of the menu's navigation landmark", Kind::Text, &S::navLabel,
     Record::Page, true},
    {"toggle-name", "Toggle Name", "the name of each sub-menu toggle, %s standing for the entry's title",
     Kind::Text, &S::toggleName, Record::Page, true, {}, {}, ToggleNameRefusal},
    {"skip-link-text", "Skip Link Text", "the text of the link that skips the menu", Kind::Text, &S::skipLinkText,
     Record::Page, true},
    {"page-title", "Page Title", "the demonstration page's title and heading", Kind::Text, &S::pageTitle,
     Record::Page, true},
    {"page-description", "Page Description", "the demonstration page's description for search engines",
     Kind::Text, &S::pageDescription, Record::Page, true},
    {"dark-menu-colour", "Dark Menu Colour", kDarkHelp[0], Kind::ColourText, &S::darkMenuColourText,
     Record::StyleSheet, true},
    {"dark-hover-colour", "Dark OnMouseOver Colour", kDarkHelp[1], Kind::ColourText, &S::darkHoverColourText,
     Record::StyleSheet, true},
    {"dark-background-colour", "Dark Background Colour", kDarkHelp[2], Kind::ColourText,
     &S::darkBackgroundColourText, Record::StyleSheet, true},
    {"dark-font-colour", "Dark Font Colour", kDarkHelp[3], Kind::ColourText, &S::darkFontColourText,
     Record::StyleSheet, true},
    {"dark-border-colour", "Dark Border Colour", kDarkHelp[4], Kind::ColourText, &S::darkBorderColourText,
     Record::StyleSheet, true},
};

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
    if (at == text.length())
        return false;
    value = 0;
    for (; at < text.length(); ++at) {
        const wxUniChar character = text[at];
        if (character < '0' || character > '9')
            return false;
        value = std::min<long long>(value * 10 + (character.GetValue() - '0'), kLargestNumberRead);
    }
    if (negative)
        value = -value;
    return true;
}

std::string Quoted(const wxString& text)
{
    return "'" + text.ToStdString(wxConvUTF8) + "'";
}

// The index of a choice's value: an enumeration's own, or the place of the number's name.
template <typename Value>
size_t ChoiceIndex(const SettingChoices& choices, Value value)
{
    if constexpr (std::is_enum_v<Value>) {
        return static_cast<size_t>(value);
    } else {
        const std::string name = std::to_string(value);
        for (size_t at = 0; at < choices.count; ++at)
            if (name == choices.names[at])
                return at;
        return choices.count;
    }
}

}  // namespace

const SettingRow* SettingRowsBegin()
{
    return std::begin(kSettingRows);
}

const SettingRow* SettingRowsEnd()
{
    return std::end(kSettingRows);
}

const SettingRow& SettingRowOf(const SettingMember& member)
{
    return *std::find_if(std::begin(kSettingRows), std::end(kSettingRows),
                         [&member](const SettingRow& row) { return row.member == member; });
}

bool SameSetting(const SettingRow& row, const StyleSettings& a, const StyleSettings& b)
{
    return std::visit([&](auto member) { return a.*member == b.*member; }, row.member);
}

void CopySetting(const SettingRow& row, const StyleSettings& from, StyleSettings& to)
{
    std::visit([&](auto member) { to.*member = from.*member; }, row.member);
}

void CopySettingsRecordedIn(SettingRecord record, const StyleSettings& from, StyleSettings& to)
{
    for (const SettingRow& row : kSettingRows)
        if (row.record == record)
            CopySetting(row, from, to);
}

bool operator==(const StyleSettings& a, const StyleSettings& b)
{
    return std::all_of(std::begin(kSettingRows), std::end(kSettingRows),
                       [&](const SettingRow& row) { return SameSetting(row, a, b); });
}

std::string SettingValueText(const SettingRow& row, const StyleSettings& settings)
{
    return std::visit(
        [&](auto member) -> std::string {
            using Value = std::decay_t<decltype(settings.*member)>;
            const Value& value = settings.*member;
            if constexpr (std::is_same_v<Value, RgbColour>) {
                return ColourText(value).ToStdString();
            } else if constexpr (std::is_same_v<Value, wxString>) {
                return value.ToStdString(wxConvUTF8);
            } else if constexpr (std::is_same_v<Value, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<Value, bool>) {
                return value ? "on" : "off";
            } else {
                if constexpr (std::is_same_v<Value, int>)
                    if (row.kind != SettingKind::Choice)
                        return std::to_string(value);
                const size_t index = ChoiceIndex(row.choices, value);
                return index < row.choices.count ? row.choices.names[index] : "";
            }
        },
        row.member);
}

std::optional<std::string> ReadSettingText(const SettingRow& row, const wxString& text, StyleSettings& settings)
{
    switch (row.kind) {
    case SettingKind::Colour:
    case SettingKind::ColourText: {
        RgbColour colour;
        if (!ParseColourText(text, colour))
            return Quoted(text) + " is not a colour of the form #RRGGBB";
        if (auto* member = std::get_if<RgbColour StyleSettings::*>(&row.member))
            settings.**member = colour;
        else
            settings.*std::get<wxString StyleSettings::*>(row.member) = ColourText(colour);
        return std::nullopt;
    }
    case SettingKind::Number: {
        long long value = 0;
        if (!ReadWholeNumber(text, value))
            return Quoted(text) + " is not a whole number";
        if (value < row.range.minimum || value > row.range.maximum)
            return Quoted(text) + " is out of range " + std::to_string(row.range.minimum) + " to " +
                   std::to_string(row.range.maximum);
        settings.*std::get<int StyleSettings::*>(row.member) = static_cast<int>(value);
        return std::nullopt;
    }
    case SettingKind::Text:
        if (row.problem)
            if (std::optional<std::string> problem = row.problem(text))
                return problem;
        if (auto* member = std::get_if<wxString StyleSettings::*>(&row.member))
            settings.**member = text;
        else
            settings.*std::get<std::string StyleSettings::*>(row.member) = text.ToStdString(wxConvUTF8);
        return std::nullopt;
    case SettingKind::Choice:
        for (size_t at = 0; at < row.choices.count; ++at) {
            if (text != row.choices.names[at])
                continue;
            std::visit(
                [&](auto member) {
                    using Value = std::decay_t<decltype(settings.*member)>;
                    if constexpr (std::is_enum_v<Value>)
                        settings.*member = static_cast<Value>(at);
                    else if constexpr (std::is_same_v<Value, int>)
                        settings.*member = std::stoi(row.choices.names[at]);
                },
                row.member);
            return std::nullopt;
        }
        return Quoted(text) + " is not " + ChoiceNameList(row.choices);
    case SettingKind::Switch:
    case SettingKind::Folder:
        break;
    }
    return std::nullopt;
}

std::string ChoiceNameList(const SettingChoices& choices)
{
    std::string list;
    for (size_t at = 0; at < choices.count; ++at)
        list += std::string(at == 0 ? "" : at + 1 == choices.count ? " or " : ", ") + choices.names[at];
    return list;
}
