#pragma once
// Turns typed text into the 8-bit bytes of the generated files, and those bytes back into
// text. The page declares iso-8859-1, so characters up to U+00FF become their own byte;
// anything above that is written as a reference the browser resolves, so nothing the user
// typed is ever lost.

#include <string>
#include <string_view>

#include <wx/string.h>

#include "menu/menu_text.h"

// For index.html: a character above U+00FF becomes a decimal character reference ("&#8364;").
std::string HtmlLatin1(const wxString& text);
// The same bytes, appended to `bytes` straight from the characters.
void AppendHtmlLatin1(std::string& bytes, const MenuText& text);

// For menu.css: a character above U+00FF becomes a CSS escape, upper-case hex digits followed
// by one space that ends the escape ("\20AC ").
std::string CssLatin1(const wxString& text);

// The text that HtmlLatin1 turned into these bytes: every byte is its Latin-1 character, and a
// reference exactly as HtmlLatin1 writes it (the decimal code, without leading zeros, of a
// character above U+00FF that Unicode allows) is that character again. Anything else that
// looks like a reference ("&#65;", "&#0256;") was typed as it stands and stays so.
wxString TextFromHtmlLatin1(std::string_view bytes);

// The text that CssLatin1 turned into these bytes, by the same rule for its escapes: "\",
// upper-case hex digits without leading zeros of a character above U+00FF, one space.
wxString TextFromCssLatin1(std::string_view bytes);
