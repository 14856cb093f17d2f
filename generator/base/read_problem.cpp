#include "generator/base/read_problem.h"

#include <algorithm>

namespace {

const char kNotUnderstood[] = "not understood as Orrelis's own output (edited by hand, or written by another program)";
const char kEndsEarly[] = "the file ends after this line, before Orrelis's output does (it was cut short)";

}  // namespace

size_t LineAt(std::string_view text, size_t position)
{
    const size_t end = std::min(position, text.size());
    return 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + end, '\n'));
}

ReadProblem ProblemAt(std::string_view text, size_t position)
{
    ReadProblem problem;
    if (position >= text.size()) {
        // The last line of the file, whether or not it ends with a line feed.
        problem.line = text.empty() ? 1 : LineAt(text, text.size() - 1);
        problem.reason = kEndsEarly;
    } else {
        problem.line = LineAt(text, position);
        problem.reason = kNotUnderstood;
    }
    return problem;
}

size_t CommonPrefixLength(std::string_view first, std::string_view second)
{
    const size_t shorter = std::min(first.size(), second.size());
    return static_cast<size_t>(std::mismatch(first.begin(), first.begin() + shorter, second.begin()).first - first.begin());
}

std::optional<ReadProblem> FirstDifference(std::string_view text, std::string_view expected)
{
    if (text == expected)
        return std::nullopt;
    return ProblemAt(text, CommonPrefixLength(text, expected));
}

ReadProblem ProblemOnLine(std::string_view text, size_t position, const std::string& reason)
{
    ReadProblem problem;
    problem.line = LineAt(text, position);
    problem.reason = reason;
    return problem;
}

std::string OutOfRangeText(const std::string& name, int value, int minimum, int maximum)
{
    return name + " " + std::to_string(value) + " is out of range " + std::to_string(minimum) + " to " +
           std::to_string(maximum);
}
