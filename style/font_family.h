#pragma once
// Which font family texts may be written into the style sheet. The family is copied into a
// declaration of menu.css as typed, so a text that could end that declaration or its rule, or
// open a comment or an element of a page that holds the sheet, would add style rules of its
// own; such a text is refused before anything is written.

#include <optional>
#include <string>

#include <wx/string.h>

// Why the family cannot be written, in plain words (for example "it holds \";\""), or none
// when it can. Refused: ";", "{", "}", "<", "\", "/*", "*/" and line breaks.
std::optional<std::string> FontFamilyProblem(const wxString& family);

// The rule in one sentence, for messages: what a font family may not hold.
extern const char kFontFamilyRule[];
