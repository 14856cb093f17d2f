#pragma once
// Item lines kept as a text file: one line per entry in UTF-8, as a Makefile or a CI job
// hands them to orrelis-generate.

#include <string>
#include <vector>

#include <wx/arrstr.h>

struct MenuFileLines {
    wxArrayString lines;              // the item lines, blank lines skipped
    std::vector<size_t> lineNumbers;  // the file's line number (from 1) of each item line
    size_t invalidLine = 0;           // the first line that is not valid UTF-8; 0 when none is
};

// Splits the file's bytes into item lines. A UTF-8 byte-order mark at the start and a carriage
// return at the end of a line are dropped; empty lines and lines of only blanks are skipped.
// On the first line that is not valid UTF-8 it stops, with no lines and that line's number.
MenuFileLines SplitMenuFile(const std::string& bytes);
