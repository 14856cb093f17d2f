#pragma once
// Why a file of a generated site cannot be read back, and where: the readers return this as a
// value. A file is read back only when it reads wholly as what Orrelis writes, so a problem
// names the first line that does not.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct ReadProblem {
    std::string file;    // the file's name in the site folder; set by the site reader
    size_t line = 0;     // from 1; 0 when the problem is not at a line (a missing file, an image)
    size_t entry = 0;    // the entry of the page it concerns, from 1; 0 when none
    std::string reason;  // plain words, without the file's name or the line's number
};

// The problem of a text that reads as Orrelis's output only up to `position`: the line there is
// not understood, or, at the end of the text, the file ends before that output does.
ReadProblem ProblemAt(std::string_view text, size_t position);

// The problem at the first byte where `text` differs from `expected`, the bytes that Orrelis
// writes for what was read from it; none when the two are the same.
std::optional<ReadProblem> FirstDifference(std::string_view text, std::string_view expected);

// How many bytes at the start of the two texts are the same.
size_t CommonPrefixLength(std::string_view first, std::string_view second);

// The line (from 1) that holds the byte at `position`.
size_t LineAt(std::string_view text, size_t position);

// A problem at the line that holds the byte at `position`.
ReadProblem ProblemOnLine(std::string_view text, size_t position, const std::string& reason);

// "<name> <value> is out of range <minimum> to <maximum>".
std::string OutOfRangeText(const std::string& name, int value, int minimum, int maximum);
