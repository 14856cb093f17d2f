#include "generator/base/text_scanner.h"

#include "generator/base/read_problem.h"

#include <string>

namespace {

constexpr size_t kMostDigits = 9;

}  // namespace

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.compare(0, start.size(), start) == 0;
}

bool ScaledDecimal(std::string_view text, long long scale, int& scaled)
{
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || whole.size() > kMostDigits || fraction.size() > 6 ||
        (point != std::string_view::npos && fraction.empty()))
        return false;
    long long value = 0;
    long long power = 1;
    for (const char digit : whole) {
        if (digit < '0' || digit > '9')
            return false;
        value = value * 10 + (digit - '0');
    }
    for (const char digit : fraction) {
        if (digit < '0' || digit > '9')
            return false;
        value = value * 10 + (digit - '0');
        power *= 10;
    }
    if ((value * scale) % power != 0)
        return false;
    scaled = static_cast<int>(value * scale / power);
    return true;
}


bool TextScanner::SkipPast(std::string_view marker)
{
    const size_t at = text.find(marker, position);
    if (at == std::string_view::npos)
        return false;
    position = at + marker.size();
    return true;
}

bool TextScanner::SkipHere(std::string_view marker)
{
    if (text.compare(position, marker.size(), marker) != 0)
        return false;
    position += marker.size();
    return true;
}

bool TextScanner::TextUntil(std::string_view end, std::string_view& found)
{
    const size_t at = text.find(end, position);
    if (at == std::string_view::npos)
        return false;
    found = text.substr(position, at - position);
    position = at + end.size();
    return true;
}

bool TextScanner::LineHere(std::string_view& line)
{
    const size_t end = text.find('\n', position);
    if (end == std::string_view::npos)
        return false;
    line = text.substr(position, end + 1 - position);
    position = end + 1;
    return true;
}

bool TextScanner::Number(int& value)
{
    size_t end = position;
    while (end < text.size() && end - position <= kMostDigits && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end == position || end - position > kMostDigits)
        return false;
    value = std::stoi(std::string(text.substr(position, end - position)));
    position = end;
    return true;
}

size_t TextScanner::Line() const
{
    return LineAt(text, position);
}
