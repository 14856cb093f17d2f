#pragma once
// The character encoding of a page of the user's own site, as the page declares it, and the
// menu's text in that encoding. Orrelis writes into UTF-8 pages and into pages of the
// single-byte Western encoding (windows-1252, which browsers also use for ISO-8859-1); any
// other encoding, and bytes that the declared one does not allow, keep a page out.

#include <optional>
#include <string>
#include <string_view>

enum class PageEncoding {
    Utf8,
    Windows1252,  // the menu's characters beyond ASCII go in as character references
};

struct PageCharset {
    PageEncoding encoding = PageEncoding::Utf8;
    std::optional<std::string> problem;  // why the page cannot take the menu
    size_t problemLine = 0;               // from 1
};

// The page's encoding: UTF-8 with a byte-order mark or without any declaration, else what its
// head's `charset` says. `headEnd` is where its head is known to end (the menu's markers).
PageCharset CharsetOf(std::string_view page, size_t headEnd);

// The menu's bytes (UTF-8, of ASCII markup) as a page of the encoding holds them.
std::string InPageEncoding(std::string block, PageEncoding encoding);

// The menu's bytes in UTF-8 again: the character references that InPageEncoding wrote become
// their characters. (The menu writes a typed "&" as "&amp;", so every other "&#" is one of them.)
std::string FromPageEncoding(std::string_view block, PageEncoding encoding);
