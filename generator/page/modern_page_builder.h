#pragma once
// Builds index.html in the modern page style: a standards-mode HTML5 page in UTF-8 whose
// language and direction are the settings', a labelled navigation landmark holding a skip link,
// the menu button and the menu as nested lists (each entry with a sub-menu keeps its link and
// gets a separate toggle button, named after its entry, that the script drives), then the main
// landmark with the one heading and the optional dummy text. Titles, links and the page's own
// words are escaped text, never markup. Every id and class of the menu starts with "orrelis-",
// and the navigation element records the settings the script and the reader need, so the
// menu's block can stand in other people's pages too.

#include <optional>
#include <string>
#include <vector>

#include "generator/page/modern_menu_tree.h"
#include "menu/item_line.h"
#include "style/page_words.h"
#include "style/style_settings.h"

// The fixed texts of the page that its reader looks for.
extern const char kModernPageStart[];     // the doctype and the html element up to its language
extern const char kModernDirection[];     // between a language and its direction
extern const char kModernPageRules[];     // the page's own rules in its head, apart from the menu's
extern const char kModernNavStart[];      // the navigation element up to its language
extern const char kModernNavLabel[];      // between the direction and the landmark's name
extern const char kModernCloseDelay[];    // just before the close delay's digits
extern const char kModernToggleName[];    // just before the toggles' name pattern
extern const char kModernSkipLink[];      // the skip link up to its target
extern const char kModernMenuButton[];    // the menu button up to its text
extern const char kModernMenuStart[];     // the line that opens the menu's list
extern const char kModernMenuEnd[];       // the line that closes it
extern const char kModernEntryStart[];    // what follows an entry's indentation
extern const char kModernLinkStart[];     // just before an entry's link
extern const char kModernCurrentPage[];   // after the link of the entry that is the current page
extern const char kModernLinkEnd[];       // after an entry's title
extern const char kModernSubMenuEnd[];    // the line (after its indentation) that closes a sub-menu
extern const char kModernNavEnd[];        // the line that closes the navigation element
extern const char kModernContentStart[];  // the main landmark up to its heading's text
extern const char kModernDummyTextStart[];   // how the dummy text begins
extern const char kHoldsCurrentClass[];   // the class of an entry above the current page's

// "ltr" or "rtl", as the dir attribute has it.
const char* DirectionValue(TextDirection direction);

// What an entry of the menu is to the page it is written into.
enum class EntryMark { None, Current, HoldsCurrent };

// Each written item's mark: the current entry's item, and the items above it that hold it.
std::vector<EntryMark> EntryMarks(const std::vector<ModernMenuItem>& items,
                                  std::optional<size_t> currentEntry);

// Where a menu block is written: which entry is the page itself, and where the skip link leads.
struct MenuBlockPlace {
    std::optional<size_t> currentEntry;  // the index of the entry; none when no entry links to the page
    std::string skipTarget;              // "#id" past the menu
    // Each entry's link as this page writes it (UTF-8), by entry; none: the entries' own links.
    const std::vector<std::string>* links = nullptr;
};

// The navigation element with the whole menu, as it stands in any page.
void AppendModernMenuBlock(std::string& page, const std::vector<ItemLineView>& entries, const StyleSettings& settings,
                           const MenuBlockPlace& place);

// The whole page as the bytes to write. The entries written and their nesting are those of
// ModernMenuItems; the current entry is the first whose link leads to the page itself.
std::string BuildModernPage(const std::vector<ItemLineView>& entries, const StyleSettings& settings);
