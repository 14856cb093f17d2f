#pragma once
// Walks through a generated file from one fixed text to the next, for the readers that take
// values out of a page or a style sheet. Every move that finds nothing leaves the place as it
// was.

#include <cstddef>
#include <string_view>

// Whether the text begins with `start`.
bool StartsWith(std::string_view text, std::string_view start);

// Decimal digits, with at most six after a point; false for anything else. `scaled` is the
// value times `scale` when that is a whole number ("0.9" at scale 100 gives 90).
bool ScaledDecimal(std::string_view text, long long scale, int& scaled);

class TextScanner {
public:
    explicit TextScanner(std::string_view text) : text(text) {}

    // Moves past the next `marker`; false when none follows.
    bool SkipPast(std::string_view marker);
    // Whether `marker` stands right here; moves past it when it does.
    bool SkipHere(std::string_view marker);
    // The text up to the next `end`, moving past both; false when no end follows.
    bool TextUntil(std::string_view end, std::string_view& found);
    // The rest of the line here with its line feed, moving past it; false when no line feed follows.
    bool LineHere(std::string_view& line);
    // Up to nine decimal digits here (any more could overflow an int); false when there are
    // none or more.
    bool Number(int& value);

    void MoveTo(size_t at) { position = at; }
    size_t Position() const { return position; }
    bool AtEnd() const { return position >= text.size(); }
    std::string_view Rest() const { return text.substr(position); }
    // The line (from 1) of the place.
    size_t Line() const;

private:
    std::string_view text;
    size_t position = 0;
};
