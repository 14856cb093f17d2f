#include "generator/files/unfinished_file.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The temporary file of the write in progress, for the signal handler: the descriptor of its
// folder (-1 while no write is in progress) and its name in that folder. The name is set only
// while the descriptor is -1, so the handler never sees half a name.
std::atomic<int> unfinishedFolder{-1};
char unfinishedName[NAME_MAX + 1];

const int kCleanUpSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveUnfinishedFileAndEnd(int signalNumber)
{
    const int folder = unfinishedFolder.load();
    if (folder != -1)
        unlinkat(folder, unfinishedName, 0);
    // The handler was reset to the default action on entry; the signal, raised again, takes
    // effect as soon as the handler returns.
    raise(signalNumber);
}

}  // namespace

void NoteUnfinishedFile(int folder, const char* name)
{
    unfinishedFolder.store(-1);
    std::strncpy(unfinishedName, name, NAME_MAX);
    unfinishedName[NAME_MAX] = '\0';
    unfinishedFolder.store(folder);
}

void ForgetUnfinishedFile()
{
    unfinishedFolder.store(-1);
}

void RemoveUnfinishedFileOnSignals()
{
    for (const int signalNumber : kCleanUpSignals) {
        struct sigaction previous {};
        if (sigaction(signalNumber, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = RemoveUnfinishedFileAndEnd;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND | SA_RESTART;
        sigaction(signalNumber, &action, nullptr);
    }
}
