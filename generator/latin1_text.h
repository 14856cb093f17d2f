#pragma once
// Turns typed text into the 8-bit bytes of the generated files. The page declares
// iso-8859-1, so characters up to U+00FF become their own byte; anything above that is
// written as a reference the browser resolves, so nothing the user typed is ever lost.

#include <string>
#include <string_view>

#include <wx/string.h>

// For index.html: a character above U+00FF becomes a decimal character reference ("&#8364;").
std::string HtmlLatin1(const wxString& text);
// The same bytes, appended to `bytes` straight from the characters.
void AppendHtmlLatin1(std::string& bytes, std::wstring_view text);

// For menu.css: a character above U+00FF becomes a CSS escape, upper-case hex digits followed
// by one space that ends the escape ("\20AC ").
std::string CssLatin1(const wxString& text);
