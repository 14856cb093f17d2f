#pragma once
// Runs the built orrelis-generate in a temporary working folder, without a display.

#include "generator/base/site_files.h"
#include "support/command_run.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/result_lines.h"

class CommandLineTest : public ::testing::Test {
protected:
    CommandResult Generate(std::vector<std::string> arguments, const std::string& input = "")
    {
        arguments.insert(arguments.begin(), ORRELIS_GENERATE_EXECUTABLE);
        return RunCommand(arguments, input, work.Path());
    }

    // Writes a file into the working folder and returns its path.
    std::string WriteFile(const std::string& name, const std::string& bytes)
    {
        const std::string path = work.Child(name);
        EXPECT_TRUE(WriteFileBytes(path, bytes)) << path;
        return path;
    }

    // The eight result lines of a complete run of the classic page style into `directory`.
    static std::string SuccessLines(const std::string& directory)
    {
        return ::SuccessLines(directory, site_files::kRunOrder);
    }

    TempFolder work;
};
