#pragma once
// The values that style and direct the generated site. MainFrame fills one of these from its
// controls and colour members at the start of a run; the file builders read only this record.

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

enum TextAlignIndex { TextAlignLeft = 0, TextAlignCenter = 1, TextAlignRight = 2 };
enum MenuAlignmentIndex { MenuHorizontal = 0, MenuVertical = 1 };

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
    int textAlign = TextAlignCenter;
    int menuAlignment = MenuHorizontal;
    bool dummyText = true;
    wxString outputDirectory;       // as typed; the path separator is appended to it
};

// "#" and the three channels as two upper-case hex digits each, e.g. "#FF8000".
wxString ColourText(const RgbColour& colour);

// Reads "#RRGGBB" in either case; false for any other text.
bool ParseColourText(const wxString& text, RgbColour& colour);

// Every field equal.
bool operator==(const StyleSettings& a, const StyleSettings& b);
inline bool operator!=(const StyleSettings& a, const StyleSettings& b) { return !(a == b); }
