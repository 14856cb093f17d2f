#pragma once
// Registers recording programs as the desktop's handlers for file types, inside a private
// lower-case temporary folder that the toolkit's MIME manager reads through the XDG variables.
// Each recorder writes the arguments it was started with to a file the test can read.

#include <wx/string.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class HandlerSandbox {
public:
    HandlerSandbox();
    ~HandlerSandbox();
    HandlerSandbox(const HandlerSandbox&) = delete;
    HandlerSandbox& operator=(const HandlerSandbox&) = delete;

    // Registers a recorder called `name` for the MIME type. Call before Activate().
    void RegisterRecorder(const std::string& name, const std::string& mimeType);
    // Points the environment and the toolkit's MIME manager at the sandbox.
    void Activate();

    // The arguments (without the program itself) of the recorder's first start, once it has
    // written them; nothing when it did not run within the time.
    std::optional<std::vector<std::string>> WaitForArguments(const std::string& name,
                                                             int timeoutMs = 3000) const;
    bool WasStarted(const std::string& name) const;

    const std::string& Folder() const { return m_folder; }
    // The environment assignments ("NAME=value") that make another process use the sandbox.
    std::vector<std::string> EnvironmentAssignments() const;

private:
    std::string RecordPath(const std::string& name) const;

    std::string m_folder;
    std::map<std::string, std::optional<std::string>> m_savedEnvironment;
    bool m_active = false;
};
