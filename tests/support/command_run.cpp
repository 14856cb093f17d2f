#include "support/command_run.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void BecomeCommand(const std::vector<std::string>& command, const std::string& workingDirectory,
                                rlim_t fileSizeLimit, int input, int output, int errors)
{
    if (fileSizeLimit != RLIM_INFINITY) {
        // Both the ignored signal and the limit stay with the program that replaces this one.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(127);
    }
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0)
        _exit(127);
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    execv(arguments[0], arguments.data());
    _exit(127);
}

// Feeds the input and collects both outputs without letting any pipe fill up.
void Exchange(int input, int output, int errors, const std::string& text, CommandResult& result)
{
    size_t written = 0;
    if (text.empty()) {
        close(input);
        input = -1;
    }
    while (output >= 0 || errors >= 0) {
        pollfd watched[3] = {{output, POLLIN, 0}, {errors, POLLIN, 0}, {input, POLLOUT, 0}};
        if (poll(watched, 3, -1) < 0 && errno != EINTR)
            break;
        char buffer[65536];
        for (int which = 0; which < 2; ++which) {
            int& stream = which == 0 ? output : errors;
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

}  // namespace

CommandResult RunCommand(const std::vector<std::string>& command, const std::string& input,
                         const std::string& workingDirectory, rlim_t fileSizeLimit)
{
    int toChild[2], fromOutput[2], fromErrors[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromOutput, O_CLOEXEC) != 0 || pipe2(fromErrors, O_CLOEXEC) != 0)
        return CommandResult();
    signal(SIGPIPE, SIG_IGN);
    const pid_t child = fork();
    if (child == 0)
        BecomeCommand(command, workingDirectory, fileSizeLimit, toChild[0], fromOutput[1], fromErrors[1]);
    close(toChild[0]);
    close(fromOutput[1]);
    close(fromErrors[1]);

    CommandResult result;
    Exchange(toChild[1], fromOutput[0], fromErrors[0], input, result);
    int status = 0;
    waitpid(child, &status, 0);
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
