#pragma once
// Item lines kept as a text file: one line per entry in UTF-8, as a Makefile or a CI job
// hands them to orrelis-generate. The whole file is decoded into one buffer and each line is
// a view into it, so that a menu of a hundred thousand entries costs no string per line.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MenuFileLines {
public:
    MenuFileLines() = default;
    // The lines are views into this object's own buffer: it moves but is never copied.
    MenuFileLines(MenuFileLines&&) = default;
    MenuFileLines& operator=(MenuFileLines&&) = default;
    MenuFileLines(const MenuFileLines&) = delete;
    MenuFileLines& operator=(const MenuFileLines&) = delete;

    std::vector<std::wstring_view> lines;  // the item lines, blank lines skipped
    std::vector<size_t> lineNumbers;       // the file's line number (from 1) of each item line
    size_t invalidLine = 0;                // the first line that is not valid UTF-8; 0 when none is

private:
    friend MenuFileLines SplitMenuFile(const std::string& bytes);
    std::unique_ptr<wchar_t[]> characters;
};

// Splits the file's bytes into item lines. A UTF-8 byte-order mark at the start and a carriage
// return at the end of a line are dropped; empty lines and lines of only blanks are skipped.
// On the first line that is not valid UTF-8 it stops, with no lines and that line's number.
MenuFileLines SplitMenuFile(const std::string& bytes);

// The default entries as the UTF-8 text of a menu file, one line each.
std::string DefaultMenuFileText();
