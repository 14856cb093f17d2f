#pragma once
// The values that style and direct the generated site. MainFrame fills one of these from its
// controls and colour members at the start of a run; the file builders read only this record.

#include <string>

#include <wx/string.h>

struct RgbColour {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;

    bool operator==(const RgbColour& other) const
    {
        return red == other.red && green == other.green && blue == other.blue;
    }
    bool operator!=(const RgbColour& other) const { return !(*this == other); }
};

// Colours before the user first chooses one. Menu and hover colours paint the link and hover
// background images; the other three only seed their dialogs until their text is set.
constexpr RgbColour kInitialMenuColour{176, 196, 222};
constexpr RgbColour kInitialHoverColour{255, 214, 140};
constexpr RgbColour kInitialBackgroundColour{255, 255, 255};
constexpr RgbColour kInitialFontColour{0, 0, 0};
constexpr RgbColour kInitialBorderColour{102, 102, 102};

// The inclusive range of a numeric setting, shared by the spin controls and the command line.
struct SettingRange {
    int minimum;
    int maximum;

    bool Contains(int value) const { return value >= minimum && value <= maximum; }
};

constexpr SettingRange kTransparencyRange{0, 100};
constexpr SettingRange kItemWidthRange{1, 999};
constexpr SettingRange kFontSizeRange{8, 72};

// The alignment of the link texts, in the order the window's choice lists them.
enum class TextAlign { Left, Center, Right };
constexpr TextAlign kTextAligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
// Each alignment's CSS value, which is also its name on the command line, in the enum's order.
constexpr const char* const kTextAlignNames[] = {"left", "center", "right"};
// The alignment's name; "" for a value that is no alignment.
const char* TextAlignName(TextAlign align);

// The menu's layout, in the order the window's radio box lists them.
enum class MenuAlignment { Horizontal, Vertical };
constexpr MenuAlignment kMenuAlignments[] = {MenuAlignment::Horizontal, MenuAlignment::Vertical};
// Each layout's name on the command line, in the enum's order.
constexpr const char* const kMenuAlignmentNames[] = {"horizontal", "vertical"};

// Which set of files a run writes: the classic page with its scripts and background images, or
// the modern standards-mode page with one style sheet and one script.
enum class PageStyle { Classic, Modern };

// The settings below are read only by the modern page style; the classic site holds none of them.
enum class TextDirection { LeftToRight, RightToLeft };
// The smallest size of a link or toggle in CSS pixels: the WCAG 2.2 minimum or the enhanced one.
constexpr int kSmallTargetSize = 24;
constexpr int kLargeTargetSize = 44;
constexpr SettingRange kCloseDelayRange{0, 5000};  // milliseconds
// The longest language tag taken; BCP 47 tags in use are far shorter.
constexpr size_t kLongestLanguageTag = 35;

inline bool IsTargetSize(int size) { return size == kSmallTargetSize || size == kLargeTargetSize; }

// Whether the text can stand as a page's language: letters, digits and hyphens, a letter first,
// no empty part ("en", "pt-BR", "sr-Latn-RS").
bool IsLanguageTag(const std::string& text);

// A default-constructed record holds every setting's start value.
struct StyleSettings {
    RgbColour menuColour = kInitialMenuColour;
    RgbColour hoverColour = kInitialHoverColour;
    wxString backgroundColourText;  // "#RRGGBB", empty until the colour is first chosen
    wxString fontColourText;
    wxString borderColourText;
    int transparency = 90;          // kTransparencyRange, percent
    int itemWidth = 120;            // kItemWidthRange, pixels
    int fontSize = 12;              // kFontSizeRange, pixels
    wxString fontFamily = "verdana,serif";
    TextAlign textAlign = TextAlign::Center;
    MenuAlignment menuAlignment = MenuAlignment::Horizontal;
    bool dummyText = true;
    wxString outputDirectory;       // as typed; the path separator is appended to it

    PageStyle pageStyle = PageStyle::Classic;
    // Modern page style only.
    std::string language = "en";    // IsLanguageTag
    TextDirection direction = TextDirection::LeftToRight;
    int targetSize = kSmallTargetSize;  // IsTargetSize, CSS pixels
    int closeDelay = 400;           // kCloseDelayRange: how long a sub-menu stays open after the pointer leaves
    // The page's own words (see page_words.h), UTF-8; empty for the language's built-in word.
    std::string menuButtonText;
    std::string navLabel;
    std::string toggleName;         // holds "%s", where each entry's title goes
    std::string skipLinkText;
    std::string pageTitle;          // the demonstration page's title and heading
    std::string pageDescription;
    // The dark colour scheme (see colour_scheme.h): "#RRGGBB", or empty to take the light colour.
    wxString darkMenuColourText;
    wxString darkHoverColourText;
    wxString darkBackgroundColourText;
    wxString darkFontColourText;
    wxString darkBorderColourText;
};

// "#" and the three channels as two upper-case hex digits each, e.g. "#FF8000".
wxString ColourText(const RgbColour& colour);

// Reads "#RRGGBB" in either case; false for any other text.
bool ParseColourText(const wxString& text, RgbColour& colour);

// Every setting equal (defined with the table of settings, setting_table.h).
bool operator==(const StyleSettings& a, const StyleSettings& b);
inline bool operator!=(const StyleSettings& a, const StyleSettings& b) { return !(a == b); }
