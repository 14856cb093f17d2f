#pragma once
// The default site as Orrelis writes it, kept under tests/data/default-site: the start entries
// and settings, every file byte for byte. The logic, command-line, window and end-to-end tests
// all compare with this one copy.

#include "support/file_bytes.h"

#include <string>

inline std::string GoldenSiteFolder()
{
    return std::string(ORRELIS_SOURCE_DIR) + "/tests/data/default-site";
}

inline std::string GoldenSiteFile(const std::string& name)
{
    return ReadFileBytes(GoldenSiteFolder() + "/" + name);
}
