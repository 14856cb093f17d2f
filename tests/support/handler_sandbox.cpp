/*
 * Builds a private data folder in which shell scripts stand in as desktop handlers, and points
 * this process's environment at it. The constructor lays out the folder, RegisterRecorder adds a
 * script with its .desktop entry, and Activate saves and switches the environment and reloads the
 * MIME database, so the entries must be on disk by then. A started script leaves its arguments
 * under "records", where WaitForArguments polls for them.
 */
#include "support/handler_sandbox.h"

#include "support/file_bytes.h"
#include "support/text_lines.h"
#include "support/wait_for.h"

#include <wx/filename.h>
#include <wx/mimetype.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"};

std::string LowerCaseTemporaryFolder()
{
    // The MIME manager lower-cases the whole Exec line, so the recorder's path must be lower
    // case already.
    std::random_device random;
    // mkdir both tests and claims the name in one step: it fails when the path is taken, which
    // leads to another draw.
    for (;;) {
        std::string path = "/tmp/orrelis-handlers-" + std::to_string(random() % 100000000);
        if (mkdir(path.c_str(), 0700) == 0)
            return path;
    }
}

void ReloadMimeDatabase()
{
    // Drops what was read from the former data folders, so that the reload reflects the variables
    // as they stand now.
    wxTheMimeTypesManager->ClearData();
    wxTheMimeTypesManager->Initialize(wxMAILCAP_ALL);
}

}  // namespace

HandlerSandbox::HandlerSandbox() : m_folder(LowerCaseTemporaryFolder())
{
    mkdir((m_folder + "/applications").c_str(), 0700);
    mkdir((m_folder + "/records").c_str(), 0700);
    // The MIME manager maps extensions to types only from the MIME database in the data
    // folders, and GTK finds its image loaders and icons there too: the sandbox links the
    // system's copies.
    symlink("/usr/share/mime", (m_folder + "/mime").c_str());
    symlink("/usr/share/icons", (m_folder + "/icons").c_str());
}

HandlerSandbox::~HandlerSandbox()
{
    if (m_active) {
        for (const auto& [name, value] : m_savedEnvironment) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        // Comes after the variables are back, so that the manager reads the user's own folders
        // again and not the sandbox about to be removed.
        ReloadMimeDatabase();
    }
    wxFileName::Rmdir(m_folder, wxPATH_RMDIR_RECURSIVE);
}

void HandlerSandbox::RegisterRecorder(const std::string& name, const std::string& mimeType)
{
    const std::string script = m_folder + "/" + name + ".sh";
    {
        // The inner block closes the script before it can be started; Linux refuses to execute a
        // file that is still open for writing.
        std::ofstream out(script);
        // The script writes to a ".part" file and renames it when done, so a record that exists is
        // complete. WasStarted and WaitForArguments rely on this.
        out << "#!/bin/sh\n"
            << "record='" << RecordPath(name) << "'\n"
            << "{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$record.part\"\n"
            << "mv \"$record.part\" \"$record\"\n";
    }
    chmod(script.c_str(), 0755);
    std::ofstream desktop(m_folder + "/applications/" + name + ".desktop");
    desktop << "[Desktop Entry]\nType=Application\nName=" << name << "\nExec=" << script
            << " %u\nMimeType=" << mimeType << ";\n";
}

void HandlerSandbox::Activate()
{
    for (const char* variable : kVariables) {
        // An unset variable is kept as an empty optional, apart from one set to an empty text, so
        // that the destructor unsets it again.
        const char* value = std::getenv(variable);
        m_savedEnvironment[variable] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    setenv("HOME", m_folder.c_str(), 1);
    setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
    setenv("XDG_DATA_DIRS", m_folder.c_str(), 1);
    m_active = true;
    ReloadMimeDatabase();
}

std::vector<std::string> HandlerSandbox::EnvironmentAssignments() const
{
    return {"HOME=" + m_folder, "XDG_DATA_HOME=" + m_folder, "XDG_DATA_DIRS=" + m_folder};
}

std::string HandlerSandbox::RecordPath(const std::string& name) const
{
    return m_folder + "/records/" + name + ".txt";
}

bool HandlerSandbox::WasStarted(const std::string& name) const
{
    return access(RecordPath(name).c_str(), F_OK) == 0;
}

std::optional<std::vector<std::string>> HandlerSandbox::WaitForArguments(const std::string& name,
                                                                         int timeoutMs) const
{
    if (!WaitFor([&] { return WasStarted(name); }, timeoutMs))
        return std::nullopt;
    // A start without arguments leaves an empty record and gives an empty vector, unlike the
    // nullopt of a recorder that did not run in time.
    return SplitLines(ReadFileBytes(RecordPath(name)));
}
