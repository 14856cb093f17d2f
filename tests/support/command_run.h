#pragma once
// Runs a command-line program to its end, as a script would, and keeps what it printed; or
// starts it and leaves it running, for a test that acts on it meanwhile (a signal, a second
// program at the same time).

#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/types.h>

struct CommandResult {
    int exitStatus = -1;  // -1 when it ended by a signal
    int signal = 0;       // the signal that ended it, 0 when it exited
    std::string output;   // standard output
    std::string errors;   // standard error
};

// How a command is started, beyond its words. DISPLAY and WAYLAND_DISPLAY are always removed
// from its environment, so a program that tried to open a window would fail.
struct CommandSetup {
    std::string input;             // written to its standard input
    std::string workingDirectory;  // the current one when empty
    // With a limit, a write past that many bytes into a file comes back short in the command,
    // as on a full disk (SIGXFSZ is ignored there).
    rlim_t fileSizeLimit = RLIM_INFINITY;
    // With a limit, the command's address space ends there (as under `ulimit -v`), so a large
    // allocation fails in it.
    rlim_t addressSpaceLimit = RLIM_INFINITY;
    // Standard output goes to this descriptor instead of being kept (-1: kept).
    int outputDescriptor = -1;
    // Standard input comes from this descriptor instead of `input` (-1: from `input`).
    int inputDescriptor = -1;
    // Only PATH=/usr/bin:/bin and the sanitizers' settings: the C locale, as under cron.
    bool bareEnvironment = false;
    // Killed when it has not ended after so many seconds (0: never), so a program that hangs
    // fails its test instead of stopping the suite.
    unsigned timeoutSeconds = 0;
};

// Runs `command` (no shell) in `workingDirectory` (the current one when empty) with `input` on
// its standard input. With a `fileSizeLimit`, see CommandSetup.
CommandResult RunCommand(const std::vector<std::string>& command, const std::string& input = "",
                         const std::string& workingDirectory = "", rlim_t fileSizeLimit = RLIM_INFINITY);

CommandResult RunCommand(const std::vector<std::string>& command, const CommandSetup& setup);

// A command started and left running. Its standard input is a pipe that the test writes to
// (or closes); standard output and error are kept in memory files until it ends. Its signal
// dispositions are the default ones but for those it is started ignoring (as nohup does).
class StartedCommand {
public:
    StartedCommand(const std::vector<std::string>& command, const std::string& workingDirectory,
                   const std::vector<int>& ignoredSignals = {});
    ~StartedCommand();  // kills it when it still runs
    StartedCommand(const StartedCommand&) = delete;
    StartedCommand& operator=(const StartedCommand&) = delete;

    pid_t Id() const { return process; }
    // Writes to its standard input; CloseInput() ends that input.
    void WriteInput(const std::string& text);
    void CloseInput();
    void Send(int signalNumber) const;
    // What it has written to standard error so far.
    std::string ErrorsSoFar() const;
    // Whether it has ended, without waiting.
    bool HasEnded();
    // Waits for its end (killing it after `timeoutSeconds`) and gives what it printed.
    CommandResult Wait(unsigned timeoutSeconds = 60);

private:
    pid_t process = -1;
    int input = -1;
    int output = -1;
    int errors = -1;
    bool ended = false;
    int status = 0;
};
