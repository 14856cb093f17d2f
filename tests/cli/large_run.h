#pragma once
// A menu large enough that writing its page takes a while, the site it gives, and a way to
// catch a run while it writes that page: what the signal and concurrency tests act on.

#include "generator/base/site_files.h"
#include "support/command_run.h"
#include "support/file_bytes.h"
#include "support/folder_entries.h"
#include "support/temp_folder.h"

#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using SiteBytes = std::array<std::string, kSiteFileCount>;

// The menu lines of `entries` entries at depths 0 to 3, about 60 bytes each.
inline std::string LargeMenu(int entries)
{
    std::string lines;
    for (int entry = 0; entry < entries; ++entry)
        lines += std::string(static_cast<size_t>(entry % 4), '+') + "Entry number " + std::to_string(entry) +
                 " of a large menu|page-" + std::to_string(entry) + ".html\n";
    return lines;
}

inline SiteBytes SiteIn(const std::string& folder)
{
    SiteBytes files;
    for (size_t index = 0; index < files.size(); ++index)
        files[index] = RegularFileBytes(folder + "/" + site_files::kRunOrder[index]);
    return files;
}

// The temporary file of a write in progress in the folder, or empty when there is none.
inline std::string UnfinishedFileIn(const std::string& folder)
{
    for (const std::string& name : EntriesOf(folder))
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".part") == 0)
            return name;
    return std::string();
}

// Waits until the command has a temporary file of the page in the folder and stops it there
// (SIGSTOP), so that the test acts while the page is half written. False when the command
// ended, or wrote the page whole, before it could be caught.
inline bool StopWhileWritingThePage(StartedCommand& command, const std::string& folder)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline && !command.HasEnded()) {
        if (UnfinishedFileIn(folder).rfind(SiteFileName(SiteFile::IndexPage), 0) == 0) {
            command.Send(SIGSTOP);
            if (UnfinishedFileIn(folder).rfind(SiteFileName(SiteFile::IndexPage), 0) == 0)
                return true;
            command.Send(SIGCONT);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

// Starts the command and stops it while it writes the page. A loaded machine may let a run
// slip through between two looks at the folder; then the run is started again, after `reset`
// has put the folder back as it was, up to a few times. Null when no run was caught.
inline std::unique_ptr<StartedCommand> StartStoppedWhileWritingThePage(
    const std::vector<std::string>& command, const std::string& workingDirectory, const std::string& folder,
    const std::function<void()>& reset = [] {}, const std::vector<int>& ignoredSignals = {})
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        auto run = std::make_unique<StartedCommand>(command, workingDirectory, ignoredSignals);
        if (StopWhileWritingThePage(*run, folder))
            return run;
        run->Wait();
        reset();
    }
    return nullptr;
}
