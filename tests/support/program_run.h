#pragma once
// Runs the built orrelis executable as a separate process, as a user would start it, and
// talks to its window through xdotool.

#include <string>
#include <vector>

#include <sys/wait.h>

class ProgramRun {
public:
    // Starts `executable` with `arguments` in `workingDirectory`, with the extra environment
    // assignments ("NAME=value") added to this process's environment.
    ProgramRun(const std::string& executable, const std::vector<std::string>& arguments,
               const std::string& workingDirectory,
               const std::vector<std::string>& environment = {});
    ~ProgramRun();  // kills the process if it still runs

    // Waits until the process has a visible window with the program's title; returns its id
    // (empty when none appeared in time).
    std::string WaitForWindow(int timeoutMs = 10000);
    // Waits for the process to end; returns its exit code, or -1 when it did not end in time
    // (or ended by a signal).
    int WaitForExit(int timeoutMs = 10000);
    bool HasExited() const { return m_exited; }
    int Pid() const { return m_pid; }
    // The signal that ended the process, 0 while it runs or when it exited by itself.
    int EndSignal() const { return m_exited && WIFSIGNALED(m_status) ? WTERMSIG(m_status) : 0; }
    void Send(int signalNumber) const;

    // "x y width height" of the window, through xdotool.
    std::vector<int> WindowGeometry(const std::string& windowId) const;
    // Moves the pointer over the window and gives it the focus, then presses the keys
    // (xdotool key names, e.g. "alt+x").
    void PressKeys(const std::string& windowId, const std::string& keys) const;

private:
    int m_pid = -1;
    bool m_exited = false;
    int m_status = 0;
};

// Runs a shell-free command line and returns what it printed on standard output.
std::string CaptureOutput(const std::vector<std::string>& command);
