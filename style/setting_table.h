#pragma once
// Every style setting once, as a row: the member of StyleSettings that holds it, its name on
// the command line and as an undo step, its range or choices and where a site records it.
// Equality of settings, the command line's options, the window's controls and the site
// readers all walk this table, so a new setting is one row here (and its control).

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "style/style_settings.h"

// The member that holds a setting's value. Its type tells how the value is read and written.
using SettingMember = std::variant<RgbColour StyleSettings::*, wxString StyleSettings::*,
                                   std::string StyleSettings::*, int StyleSettings::*,
                                   bool StyleSettings::*, TextAlign StyleSettings::*,
                                   MenuAlignment StyleSettings::*, PageStyle StyleSettings::*,
                                   TextDirection StyleSettings::*>;

enum class SettingKind {
    Colour,      // "#RRGGBB", kept as a colour (it paints from the start)
    ColourText,  // "#RRGGBB", kept as its text; empty until first chosen
    Number,      // a whole number in `range`
    Text,        // any text `problem` lets through
    Choice,      // one of `choices`: an enumeration's index, or the number the name spells
    Switch,      // given on the command line, it sets the member to `switchValue`
    Folder,      // the output directory: the command line and the window each have their own rule
};

// Which file of a site records the setting, for the readers that put a site's settings
// together from its files.
enum class SettingRecord {
    StyleSheet,  // the style sheet (and, in the classic style, the background images)
    Page,        // the page
    Nowhere,     // not recorded: the output folder
};

// The names of a choice, in the order of the enumeration (or the numbers) they stand for.
struct SettingChoices {
    const char* const* names = nullptr;
    size_t count = 0;
};

struct SettingRow {
    const char* option;    // the long option, without "--"
    const char* stepName;  // the undo step's name in the window
    const char* help;      // what the option sets, for --help; the range and default follow
    SettingKind kind;
    SettingMember member;
    SettingRecord record;
    bool modernOnly;       // read only by the modern page style
    SettingRange range{0, 0};
    SettingChoices choices{};
    // Why a text cannot be taken, in words that follow "--option: "; none when it can.
    std::optional<std::string> (*problem)(const wxString& text) = nullptr;
    bool switchValue = false;
    // What a text may hold, in words, where `problem` refuses some.
    const char* textRule = nullptr;
};

// The rows, in the order --help lists them.
const SettingRow* SettingRowsBegin();
const SettingRow* SettingRowsEnd();
struct SettingRows {
    const SettingRow* begin() const { return SettingRowsBegin(); }
    const SettingRow* end() const { return SettingRowsEnd(); }
};
inline SettingRows AllSettingRows() { return {}; }

// The row of a member; it must have one.
const SettingRow& SettingRowOf(const SettingMember& member);

// Whether both records hold the same value of this setting.
bool SameSetting(const SettingRow& row, const StyleSettings& a, const StyleSettings& b);
// Copies this setting's value from one record to the other.
void CopySetting(const SettingRow& row, const StyleSettings& from, StyleSettings& to);
// Copies every setting recorded in `record`.
void CopySettingsRecordedIn(SettingRecord record, const StyleSettings& from, StyleSettings& to);

// The value as the command line writes it ("#B0C4DE", "90", "center", "24"); for a switch,
// whether it is on.
std::string SettingValueText(const SettingRow& row, const StyleSettings& settings);

// Takes the text of the row's option into the settings (not for Switch or Folder rows). None
// when it was taken, else what is wrong, in words that follow "--option: ".
std::optional<std::string> ReadSettingText(const SettingRow& row, const wxString& text, StyleSettings& settings);

// "left, center or right" from a choice's names.
std::string ChoiceNameList(const SettingChoices& choices);
