#pragma once
// Item lines kept as a text file: one line per entry in UTF-8, as a Makefile or a CI job
// hands them to orrelis-generate. The file's bytes are kept as they are and each line is a
// view into them, so that a menu of a million entries costs no string and no wide copy.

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

    std::vector<std::string_view> lines;   // the item lines in UTF-8, blank lines skipped
    std::vector<size_t> lineNumbers;       // the file's line number (from 1) of each item line
    size_t invalidLine = 0;                // the first line that is not valid UTF-8; 0 when none is

private:
    friend MenuFileLines SplitMenuFile(std::string bytes);
    // Held on the heap, so that the views stay valid when the object moves.
    std::unique_ptr<std::string> bytes;
};

// Splits the file's bytes, which it keeps, into item lines. A UTF-8 byte-order mark at the start
// and a carriage return at the end of a line are dropped; empty lines and lines of only blanks
// are skipped. On the first line that is not valid UTF-8 it stops, with no lines and that
// line's number.
MenuFileLines SplitMenuFile(std::string bytes);

// The default entries as the UTF-8 text of a menu file, one line each.
std::string DefaultMenuFileText();
