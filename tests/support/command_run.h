#pragma once
// Runs a command-line program to its end, as a script would, and keeps what it printed.

#include <string>
#include <vector>

#include <sys/resource.h>

struct CommandResult {
    int exitStatus = -1;  // -1 when it ended by a signal
    std::string output;   // standard output
    std::string errors;   // standard error
};

// Runs `command` (no shell) in `workingDirectory` (the current one when empty) with `input` on
// its standard input. DISPLAY and WAYLAND_DISPLAY are removed from its environment, so a
// program that tried to open a window would fail. With a `fileSizeLimit`, a write past that
// many bytes into a file comes back short in the command, as on a full disk (SIGXFSZ is
// ignored there).
CommandResult RunCommand(const std::vector<std::string>& command, const std::string& input = "",
                         const std::string& workingDirectory = "", rlim_t fileSizeLimit = RLIM_INFINITY);
