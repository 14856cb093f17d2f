#include "style/page_words.h"

#include <cctype>

namespace {

struct LanguageWords {
    const char* primarySubtag;
    PageWords words;
};

// The description defaults to the title in every language but English, whose description
// says what the page is.
const LanguageWords kLanguageWords[] = {
    {"en", {"Menu", "Main", "%s sub-menu", "Skip to content", "Generated CSS Menu",
            "A drop-down navigation menu written by Orrelis."}},
    {"de", {"Men\u00fc", "Hauptnavigation", "Untermen\u00fc von %s", "Zum Inhalt springen", "Men\u00fc-Beispiel", ""}},
    {"fr", {"Menu", "Navigation principale", "Sous-menu %s", "Aller au contenu", "Exemple de menu", ""}},
    {"es", {"Men\u00fa", "Navegaci\u00f3n principal", "Submen\u00fa de %s", "Saltar al contenido",
            "Ejemplo de men\u00fa", ""}},
    {"ar", {"\u0627\u0644\u0642\u0627\u0626\u0645\u0629", "\u0627\u0644\u062a\u0646\u0642\u0644 \u0627\u0644\u0631\u0626\u064a\u0633\u064a",
            "\u0627\u0644\u0642\u0627\u0626\u0645\u0629 \u0627\u0644\u0641\u0631\u0639\u064a\u0629 %s",
            "\u0627\u0646\u062a\u0642\u0644 \u0625\u0644\u0649 \u0627\u0644\u0645\u062d\u062a\u0648\u0649",
            "\u0645\u062b\u0627\u0644 \u0639\u0644\u0649 \u0627\u0644\u0642\u0627\u0626\u0645\u0629", ""}},
    {"he", {"\u05ea\u05e4\u05e8\u05d9\u05d8", "\u05e0\u05d9\u05d5\u05d5\u05d8 \u05e8\u05d0\u05e9\u05d9",
            "\u05ea\u05ea-\u05ea\u05e4\u05e8\u05d9\u05d8 %s", "\u05d3\u05dc\u05d2 \u05dc\u05ea\u05d5\u05db\u05df",
            "\u05d3\u05d5\u05d2\u05de\u05ea \u05ea\u05e4\u05e8\u05d9\u05d8", ""}},
    {"ja", {"\u30e1\u30cb\u30e5\u30fc", "\u30e1\u30a4\u30f3\u30ca\u30d3\u30b2\u30fc\u30b7\u30e7\u30f3",
            "%s\u306e\u30b5\u30d6\u30e1\u30cb\u30e5\u30fc", "\u672c\u6587\u3078\u30b9\u30ad\u30c3\u30d7",
            "\u30e1\u30cb\u30e5\u30fc\u306e\u4f8b", ""}},
};

std::string PrimarySubtag(const std::string& language)
{
    std::string subtag = language.substr(0, language.find('-'));
    for (char& character : subtag)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return subtag;
}

}  // namespace

PageWords BuiltInWords(const std::string& language)
{
    const std::string subtag = PrimarySubtag(language);
    for (const LanguageWords& entry : kLanguageWords) {
        if (subtag != entry.primarySubtag)
            continue;
        PageWords words = entry.words;
        if (words.pageDescription.empty())
            words.pageDescription = words.pageTitle;
        return words;
    }
    return kLanguageWords[0].words;
}

PageWords WordsOf(const StyleSettings& settings)
{
    PageWords words = BuiltInWords(settings.language);
    const auto given = [](const std::string& word, std::string& into) {
        if (!word.empty())
            into = word;
    };
    given(settings.menuButtonText, words.menuButton);
    given(settings.navLabel, words.navLabel);
    if (!ToggleNameProblem(settings.toggleName))
        words.toggleName = settings.toggleName;
    given(settings.skipLinkText, words.skipLink);
    given(settings.pageTitle, words.pageTitle);
    given(settings.pageDescription, words.pageDescription);
    return words;
}

std::string ToggleName(const std::string& pattern, const std::string& title)
{
    std::string name = pattern;
    const size_t at = name.find(kToggleTitleMarker);
    if (at != std::string::npos)
        name.replace(at, std::char_traits<char>::length(kToggleTitleMarker), title);
    return name;
}

std::optional<std::string> ToggleNameProblem(const std::string& pattern)
{
    if (pattern.find(kToggleTitleMarker) == std::string::npos)
        return "'" + pattern + "' holds no %s for the entry's title";
    return std::nullopt;
}
