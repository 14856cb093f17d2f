#pragma once
// Splits a text at its line feeds, for comparing files and logs line by line.

#include <sstream>
#include <string>
#include <vector>

// The lines without their line feeds; a final line feed adds no empty line.
inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}
