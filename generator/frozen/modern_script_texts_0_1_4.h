#pragma once
// Frozen: the modern page style as version 0.1.4 wrote it, kept so that its sites still open.
// Nothing here changes; the next Generate writes the current form.
// The script of the modern page style. It depends on no setting (the close delay is read from
// the page), so every run writes the same bytes. It follows the disclosure pattern: each toggle
// opens and closes its sub-menu and says so in aria-expanded; a mouse opens sub-menus on hover
// and they stay open for the close delay after it leaves (touch and pen never hover); Escape
// closes the innermost open sub-menu and puts the focus on its toggle; on a wide screen one
// branch is open at a time and it closes when the focus or a click goes elsewhere; on a small
// screen the menu button shows the list and each section opens on its own. Without the script
// the style sheet keeps every link reachable.

#include <string>

namespace form_0_1_4 {

// The whole script: ASCII, tab-indented, single line feeds.
const std::string& ModernScriptText();

}  // namespace form_0_1_4
