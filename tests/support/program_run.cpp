/*
 * Starts programs with fork and exec, and follows one of them through its window to its end.
 * ProgramRun keeps the child's process id and, once a wait has collected it, its status. m_exited
 * then bars further signals, because the system may give a collected id to another process. The
 * window methods send their xdotool commands through CaptureOutput, which blocks until the command
 * has ended.
 */
#include "support/program_run.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The pointers lead into the strings themselves, so the vector must stay alive and unchanged until
// exec. The closing null marks the end of the list for exec.
std::vector<char*> PointerArray(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void Sleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace

std::string CaptureOutput(const std::vector<std::string>& command)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "";
    // A copy, because exec takes pointers to writable characters and the command is const.
    std::vector<std::string> words = command;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], 1);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv = PointerArray(words);
        execvp(argv[0], argv.data());
        // Reached only when exec fails. _exit skips the exit handlers and buffered output that the
        // child inherited from the test process.
        _exit(127);
    }
    // The parent must give up its own write end: read reports the end of the output only when no
    // process holds one, so the loop below would otherwise hang.
    close(pipeEnds[1]);
    std::string output;
    char buffer[512];
    ssize_t count;
    while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<size_t>(count));
    close(pipeEnds[0]);
    int status = 0;
    // Waits only after the pipe is drained, since a child blocked on a full pipe would never end.
    waitpid(pid, &status, 0);
    return output;
}

ProgramRun::ProgramRun(const std::string& executable, const std::vector<std::string>& arguments,
                       const std::string& workingDirectory,
                       const std::vector<std::string>& environment)
{
    std::vector<std::string> words{executable};
    words.insert(words.end(), arguments.begin(), arguments.end());
    m_pid = fork();
    if (m_pid == 0) {
        // The folder changes before exec, so a relative executable path is looked up from
        // workingDirectory. Status 126 tells this failure from a failed exec, 127.
        if (chdir(workingDirectory.c_str()) != 0)
            _exit(126);
        // putenv keeps the pointer it is given, hence the duplicate that outlives the loop.
        for (const std::string& assignment : environment)
            putenv(strdup(assignment.c_str()));
        std::vector<char*> argv = PointerArray(words);
        execv(argv[0], argv.data());
        _exit(127);
    }
}

ProgramRun::~ProgramRun()
{
    if (m_pid > 0 && !m_exited) {
        // SIGKILL cannot be caught or ignored, so the blocking wait that follows comes to an end.
        kill(m_pid, SIGKILL);
        waitpid(m_pid, &m_status, 0);
    }
}

std::string ProgramRun::WaitForWindow(int timeoutMs)
{
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        const std::string found = CaptureOutput(
            {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(m_pid), "--name", "^Orrelis 0\\.1\\.4$"});
        std::istringstream lines(found);
        std::string id;
        if (lines >> id)
            return id;
        // WaitForExit(0) looks once without sleeping. Its -1 means either still running or ended
        // by a signal, and m_exited tells the two apart.
        if (WaitForExit(0) != -1 || m_exited)
            return "";
        Sleep(100);
    }
    return "";
}

int ProgramRun::WaitForExit(int timeoutMs)
{
    // The state is checked before the time, so a timeout of 0 still gets one look. With 50, the
    // looks come at counts 0, 20, 40 and 60, and the last one gives up.
    for (int waited = 0;; waited += 20) {
        if (!m_exited && waitpid(m_pid, &m_status, WNOHANG) == m_pid)
            m_exited = true;
        if (m_exited)
            return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
        if (waited >= timeoutMs)
            return -1;
        Sleep(20);
    }
}

void ProgramRun::Send(int signalNumber) const
{
    if (m_pid > 0 && !m_exited)
        kill(m_pid, signalNumber);
}

std::vector<int> ProgramRun::WindowGeometry(const std::string& windowId) const
{
    // "--shell" prints X=, Y=, WIDTH=, HEIGHT= lines.
    std::istringstream lines(CaptureOutput({"xdotool", "getwindowgeometry", "--shell", windowId}));
    // A value that xdotool does not print stays -1.
    std::vector<int> geometry(4, -1);
    std::string line;
    while (std::getline(lines, line)) {
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        // For "WIDTH=640" the sign is at index 5, so the key is "WIDTH" and the number is read
        // from index 6.
        const int value = std::atoi(line.c_str() + equals + 1);
        if (key == "X") geometry[0] = value;
        else if (key == "Y") geometry[1] = value;
        else if (key == "WIDTH") geometry[2] = value;
        else if (key == "HEIGHT") geometry[3] = value;
    }
    return geometry;
}

void ProgramRun::PressKeys(const std::string& windowId, const std::string& keys) const
{
    // Without a window manager the keyboard focus follows the pointer.
    CaptureOutput({"xdotool", "mousemove", "--window", windowId, "60", "60"});
    CaptureOutput({"xdotool", "windowfocus", "--sync", windowId});
    Sleep(300);
    CaptureOutput({"xdotool", "key", keys});
}
