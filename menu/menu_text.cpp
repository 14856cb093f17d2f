/*
 * Searches and widens text in either form. In UTF-8 a plain byte search suffices, since ASCII
 * bytes never occur inside longer sequences; wide text is compared character by character.
 */
#include "menu/menu_text.h"

bool MenuText::Contains(std::string_view ascii) const
{
    if (!wide_)
        return Utf8View().find(ascii) != std::string_view::npos;
    const std::wstring_view text = WideView();
    if (ascii.size() > text.size())
        return false;
    for (size_t start = 0; start + ascii.size() <= text.size(); ++start) {
        size_t matched = 0;
        while (matched < ascii.size() && text[start + matched] == static_cast<wchar_t>(ascii[matched]))
            ++matched;
        if (matched == ascii.size())
            return true;
    }
    return false;
}

std::wstring MenuText::Wide() const
{
    if (wide_)
        return std::wstring(WideView());
    std::wstring characters;
    // The unit count is the upper limit here, as a UTF-8 character takes at least one byte.
    characters.reserve(size_);
    ForEachCharacter([&characters](std::string_view run) { characters.append(run.begin(), run.end()); },
                     [&characters](char32_t code) { characters += static_cast<wchar_t>(code); });
    return characters;
}
