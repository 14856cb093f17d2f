#pragma once
// The line a run gives for each file it was to write, as the log and standard output show it:
// "<folder>/<file> has been generated." or, for a file not written whole, "hasn't been
// generated." (with a tab in the style sheet's line). Without the line feed; the tests add it
// where the output has one.

#include <string>

#include "generator/base/site_files.h"

inline std::string ResultLine(const std::string& folder, const std::string& file, bool written)
{
    const std::string path = folder + "/" + file;
    if (written)
        return path + " has been generated.";
    return path + (file == SiteFileName(SiteFile::StyleSheet) ? " hasn't been\tgenerated." : " hasn't been generated.");
}

// The lines of a run that wrote every one of `files` (names in run order), each with its line feed.
template <typename Names>
std::string SuccessLines(const std::string& folder, const Names& files)
{
    std::string lines;
    for (const auto& file : files)
        lines += ResultLine(folder, file, true) + "\n";
    return lines;
}
