#pragma once
// Frozen: the modern page style as version 0.1.4 wrote it, kept so that its sites still open.
// Nothing here changes; the next Generate writes the current form.
// Builds index.html in the modern page style: a standards-mode HTML5 page in UTF-8 whose
// language and direction are the settings', a labelled navigation landmark holding the menu
// as nested lists (each entry with a sub-menu keeps its link and gets a separate toggle button
// that the script drives), then the main landmark with the one heading and the optional
// dummy text. Titles and links are escaped text, never markup. The page also records the
// close delay, which the script reads from it.

#include <string>
#include <string_view>
#include <vector>

#include "menu/item_line.h"
#include "style/style_settings.h"

namespace form_0_1_4 {

// The fixed texts of the page that its reader looks for.
extern const char kModernPageStart[];     // the doctype and the html element up to its language
extern const char kModernDirection[];     // between the language and the direction
extern const char kModernCloseDelay[];    // just before the close delay's digits
extern const char kModernMenuStart[];     // the line that opens the menu's list
extern const char kModernMenuEnd[];       // the line that closes it
extern const char kModernEntryStart[];    // what follows an entry's indentation
extern const char kModernLinkStart[];     // just before an entry's link
extern const char kModernCurrentPage[];   // after the link of an entry that points at the page itself
extern const char kModernLinkEnd[];       // after an entry's title
extern const char kModernSubMenuEnd[];    // the line (after its indentation) that closes a sub-menu
extern const char kModernContentStart[];  // the main landmark and its heading, after the menu
extern const char kModernDummyTextStart[];   // how the dummy text begins

// "ltr" or "rtl", as the html element's dir attribute has it.
const char* DirectionValue(TextDirection direction);

// The link that marks an entry as the current page: the demonstration page's own name.
bool IsCurrentPageLink(const MenuText& link);

// The whole page as the bytes to write. The entries written and their nesting are those of
// ModernMenuItems.
std::string BuildModernPage(const std::vector<ItemLineView>& entries, const StyleSettings& settings);

}  // namespace form_0_1_4
