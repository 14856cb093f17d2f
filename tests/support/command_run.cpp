#include "support/command_run.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// The environment of a bare start: a path to the system's tools and the sanitizers' settings
// (so that a sanitizer build keeps its suppressions), nothing else.
std::vector<std::string> BareEnvironment()
{
    std::vector<std::string> kept{"PATH=/usr/bin:/bin"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string assignment(*variable);
        const std::string name = assignment.substr(0, assignment.find('='));
        // "SAN_OPTIONS" has 11 characters. The length test keeps the subtraction from wrapping
        // round and asks for at least one letter in front: ASAN_OPTIONS has 12, so the comparison
        // starts at 1.
        if (name.size() > 11 && name.compare(name.size() - 11, 11, "SAN_OPTIONS") == 0)
            kept.push_back(assignment);
    }
    return kept;
}

[[noreturn]] void BecomeCommand(const std::vector<std::string>& command, const CommandSetup& setup, int input,
                                int output, int errors)
{
    if (setup.fileSizeLimit != RLIM_INFINITY) {
        // Both the ignored signal and the limit stay with the program that replaces this one.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{setup.fileSizeLimit, setup.fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(127);
    }
    if (setup.addressSpaceLimit != RLIM_INFINITY) {
        const rlimit limit{setup.addressSpaceLimit, setup.addressSpaceLimit};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(127);
    }
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    if (!setup.workingDirectory.empty() && chdir(setup.workingDirectory.c_str()) != 0)
        _exit(127);
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    if (setup.bareEnvironment) {
        std::vector<std::string> environment = BareEnvironment();
        std::vector<char*> variables;
        for (std::string& assignment : environment)
            variables.push_back(assignment.data());
        variables.push_back(nullptr);
        execve(arguments[0], arguments.data(), variables.data());
    } else {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        execv(arguments[0], arguments.data());
    }
    _exit(127);
}

// Feeds the input and collects both outputs without letting any pipe fill up; gives up
// waiting (and kills the child) at the deadline, if there is one.
void Exchange(pid_t child, int input, int output, int errors, const std::string& text, unsigned timeoutSeconds,
              CommandResult& result)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    size_t written = 0;
    // With nothing to write, the command sees the end of its input at once instead of waiting for
    // it.
    if (text.empty() && input >= 0) {
        close(input);
        input = -1;
    }
    // The loop ends when both outputs have closed, not when the child exits, so what is still in
    // the pipes at its death is read too.
    while (output >= 0 || errors >= 0) {
        // poll skips negative descriptors and reports nothing for them, so a closed stream can
        // keep its place in the array.
        pollfd watched[3] = {{output, POLLIN, 0}, {errors, POLLIN, 0}, {input, POLLOUT, 0}};
        // With a time limit the wait is cut into steps of 100 ms, so the deadline is noticed even
        // when the command prints nothing.
        const int waitMs = timeoutSeconds == 0 ? -1 : 100;
        if (poll(watched, 3, waitMs) < 0 && errno != EINTR)
            break;
        if (timeoutSeconds != 0 && std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Prevents a second kill and lets poll wait without limit for the closing of the pipes
            // that the child's death brings.
            timeoutSeconds = 0;
        }
        char buffer[65536];
        for (int which = 0; which < 2; ++which) {
            int& stream = which == 0 ? output : errors;
            // A closed pipe may report POLLHUP without POLLIN; the read then gives 0, and the
            // stream is closed below.
            if (stream < 0 || !(watched[which].revents & (POLLIN | POLLHUP)))
                continue;
            const ssize_t count = read(stream, buffer, sizeof buffer);
            if (count <= 0) {
                close(stream);
                stream = -1;
            } else {
                (which == 0 ? result.output : result.errors).append(buffer, static_cast<size_t>(count));
            }
        }
        // POLLERR means the command has closed its end: the write then fails and the input is
        // given up, while the outputs are still read.
        if (input >= 0 && (watched[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t count = write(input, text.data() + written, text.size() - written);
            written += count > 0 ? static_cast<size_t>(count) : 0;
            if (count < 0 || written == text.size()) {
                close(input);
                input = -1;
            }
        }
    }
    if (input >= 0)
        close(input);
}

// An exit with 3 gives 3 and signal 0; a death by SIGKILL gives -1 and signal 9.
void NoteEnd(int status, CommandResult& result)
{
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// What a memory file holds from its start. Read without moving its offset, which the
// command, still writing, shares.
std::string ReadAll(int descriptor)
{
    std::string text;
    char buffer[65536];
    ssize_t count;
    // The length read so far is the next place to read from, so the loop goes on to the file's end
    // at that moment, even while it grows.
    while ((count = pread(descriptor, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0)
        text.append(buffer, static_cast<size_t>(count));
    return text;
}

}  // namespace

CommandResult RunCommand(const std::vector<std::string>& command, const std::string& input,
                         const std::string& workingDirectory, rlim_t fileSizeLimit)
{
    CommandSetup setup;
    setup.input = input;
    setup.workingDirectory = workingDirectory;
    setup.fileSizeLimit = fileSizeLimit;
    return RunCommand(command, setup);
}

CommandResult RunCommand(const std::vector<std::string>& command, const CommandSetup& setup)
{
    int toChild[2], fromOutput[2], fromErrors[2];
    // Close-on-exec keeps a command started at the same time from inheriting a write end, which
    // would hold back the end of the stream here.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromOutput, O_CLOEXEC) != 0 || pipe2(fromErrors, O_CLOEXEC) != 0)
        return CommandResult();
    // A command that writes to a closed pipe gets an error, and so does this process.
    signal(SIGPIPE, SIG_IGN);
    const pid_t child = fork();
    if (child == 0)
        BecomeCommand(command, setup, setup.inputDescriptor >= 0 ? setup.inputDescriptor : toChild[0],
                      setup.outputDescriptor >= 0 ? setup.outputDescriptor : fromOutput[1], fromErrors[1]);
    // The parent has to drop the child's ends: while it held a write end itself, the outputs would
    // never come to an end.
    close(toChild[0]);
    close(fromOutput[1]);
    close(fromErrors[1]);
    int output = fromOutput[0];
    if (setup.outputDescriptor >= 0) {
        close(output);
        // Tells Exchange that there is no output to read; -1 does the same for the input below.
        output = -1;
    }
    int input = toChild[1];
    if (setup.inputDescriptor >= 0) {
        close(input);
        input = -1;
    }

    CommandResult result;
    Exchange(child, input, output, fromErrors[0], setup.input, setup.timeoutSeconds, result);
    int status = 0;
    // Waited for after the exchange, because a child blocked on a full pipe would never exit.
    waitpid(child, &status, 0);
    NoteEnd(status, result);
    return result;
}

StartedCommand::StartedCommand(const std::vector<std::string>& command, const std::string& workingDirectory,
                               const std::vector<int>& ignoredSignals)
{
    int toChild[2];
    // Input written after the command has gone gives an error, not the end of the test.
    signal(SIGPIPE, SIG_IGN);
    output = memfd_create("output", MFD_CLOEXEC);
    errors = memfd_create("errors", MFD_CLOEXEC);
    // On failure `process` stays -1, which makes Send do nothing and lets Wait return without
    // waiting.
    if (output < 0 || errors < 0 || pipe2(toChild, O_CLOEXEC) != 0)
        return;
    CommandSetup setup;
    setup.workingDirectory = workingDirectory;
    process = fork();
    // An ignored signal stays ignored across exec, so the defaults have to be set here in the
    // child. The requested ones are ignored afterwards and so win: with SIGHUP in the list, it is
    // first reset and then ignored.
    if (process == 0) {
        // This process may ignore SIGPIPE; the command starts with the default actions.
        for (const int number : {SIGPIPE, SIGINT, SIGTERM, SIGHUP})
            signal(number, SIG_DFL);
        for (const int number : ignoredSignals)
            signal(number, SIG_IGN);
        BecomeCommand(command, setup, toChild[0], output, errors);
    }
    // With this end closed, a write after the command has gone fails instead of filling a pipe
    // that nobody reads.
    close(toChild[0]);
    input = toChild[1];
}

StartedCommand::~StartedCommand()
{
    // Once the child has been waited for, its number may belong to another process, so `ended`
    // guards the kill. The wait clears the killed child from the process table.
    if (process > 0 && !ended) {
        kill(process, SIGKILL);
        waitpid(process, &status, 0);
    }
    for (const int descriptor : {input, output, errors})
        if (descriptor >= 0)
            close(descriptor);
}

// Goes on after a partial write and gives up silently on an error. It blocks while the pipe is
// full, until the command reads.
void StartedCommand::WriteInput(const std::string& text)
{
    size_t written = 0;
    while (input >= 0 && written < text.size()) {
        const ssize_t count = write(input, text.data() + written, text.size() - written);
        if (count <= 0)
            break;
        written += static_cast<size_t>(count);
    }
}

void StartedCommand::CloseInput()
{
    if (input >= 0)
        close(input);
    // Makes a second call harmless, along with Wait and the destructor, which also close the
    // input.
    input = -1;
}

void StartedCommand::Send(int signalNumber) const
{
    if (process > 0)
        kill(process, signalNumber);
}

std::string StartedCommand::ErrorsSoFar() const
{
    return ReadAll(errors);
}

bool StartedCommand::HasEnded()
{
    // waitpid gives 0 while the command runs and its id just once, after the end; `ended`
    // remembers that, and `status` keeps its value for Wait.
    if (!ended && process > 0 && waitpid(process, &status, WNOHANG) == process)
        ended = true;
    return ended;
}

CommandResult StartedCommand::Wait(unsigned timeoutSeconds)
{
    // A command that reads to the end of its input would otherwise wait here until the deadline.
    CloseInput();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (!HasEnded() && process > 0) {
        // May be sent again each round until HasEnded has collected the child; until then the
        // number is still the child's own.
        if (std::chrono::steady_clock::now() > deadline)
            kill(process, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    CommandResult result;
    NoteEnd(status, result);
    result.output = ReadAll(output);
    result.errors = ReadAll(errors);
    return result;
}
