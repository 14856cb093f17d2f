#pragma once
// Typed text as it stands in the modern page: UTF-8, with the four characters that could be
// read as markup ("&", "<", ">", '"') written as character references, so a title or link is
// always text and never markup, in an element and in an attribute alike.

#include <string>
#include <string_view>

#include <wx/string.h>

#include "menu/menu_text.h"

// Appends the text as UTF-8, escaped. A code point that UTF-8 cannot carry (a lone surrogate)
// becomes U+FFFD.
void AppendEscapedHtml(std::string& bytes, const MenuText& text);

// The text that AppendEscapedHtml wrote as these bytes: "&amp;", "&lt;", "&gt;" and "&quot;"
// are their characters again, everything else stands for itself. False when the bytes are not
// valid UTF-8.
bool TextFromEscapedHtml(std::string_view bytes, wxString& text);

// Appends one code point as UTF-8; U+FFFD for one that UTF-8 cannot carry.
void AppendUtf8(std::string& bytes, char32_t codePoint);

// The text as UTF-8 bytes, unescaped.
std::string Utf8Text(const MenuText& text);
