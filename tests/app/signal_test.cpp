// The real program under SIGINT, SIGTERM and SIGHUP: it catches them, so that a signal during
// Generate removes the temporary file being written (the shared writer's cleanup, exercised
// through orrelis-generate's signal tests), and it then ends by the signal as before.
#include "support/program_run.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace {

// The signals the process catches, from its status in /proc.
unsigned long long CaughtSignals(int process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("SigCgt:", 0) == 0)
            return std::stoull(line.substr(7), nullptr, 16);
    return 0;
}

TEST(ProgramSignals, TheWindowCatchesTheEndingSignalsAndEndsByThem)
{
    TempFolder folder;
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        ProgramRun program(ORRELIS_EXECUTABLE, {}, folder.Path());
        ASSERT_FALSE(program.WaitForWindow().empty());
        const unsigned long long caught = CaughtSignals(program.Pid());
        for (const int number : {SIGINT, SIGTERM, SIGHUP})
            EXPECT_TRUE(caught & (1ull << (number - 1))) << "signal " << number << " is not caught";
        program.Send(signalNumber);
        program.WaitForExit(10000);
        EXPECT_TRUE(program.HasExited());
        EXPECT_EQ(program.EndSignal(), signalNumber);
    }
}

}  // namespace
