#pragma once
// The words the modern page writes of its own: the menu button's text, the navigation
// landmark's name, the pattern of each sub-menu toggle's name, the skip link, and the
// demonstration page's title and description. Each comes from the settings; a word left empty
// there is the built-in one for the page's language (English, German, French, Spanish, Arabic,
// Hebrew or Japanese, told by the language tag's primary subtag in any case), English for any
// other language.

#include <optional>
#include <string>

#include "style/style_settings.h"

struct PageWords {
    std::string menuButton;
    std::string navLabel;
    std::string toggleName;  // holds "%s" once, where the entry's title goes
    std::string skipLink;
    std::string pageTitle;
    std::string pageDescription;
};

// The marker in a toggle name's pattern that the entry's title replaces.
constexpr char kToggleTitleMarker[] = "%s";

// The built-in words for a language tag.
PageWords BuiltInWords(const std::string& language);

// The words a page of these settings writes: each one given, or else the built-in one.
PageWords WordsOf(const StyleSettings& settings);

// The toggle's name for an entry's title (UTF-8): the pattern with its marker replaced.
std::string ToggleName(const std::string& pattern, const std::string& title);

// Why a text cannot be a toggle name's pattern, in words that follow "--toggle-name: "; none
// when it can.
std::optional<std::string> ToggleNameProblem(const std::string& pattern);
