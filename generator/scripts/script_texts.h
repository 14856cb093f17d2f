#pragma once
// The two fixed scripts of the generated site. They depend on no setting, so every run writes
// the same bytes: browserdetect.js classifies the browser into the global `browser`, and
// dynMenu.js opens and closes the sub-menus and reveals the menu once the page has loaded.

#include <string>

// browserdetect.js: ASCII, tab-indented, single line feeds.
const std::string& BrowserDetectScriptText();

// dynMenu.js: ASCII, tab-indented, single line feeds; uses the global `browser`.
const std::string& MenuScriptText();
