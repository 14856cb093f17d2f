#include "hyperlink/desktop_launcher.h"

#include <wx/cmdline.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/mimetype.h>
#include <wx/utils.h>

#include <memory>
#include <vector>

namespace {

// Stands in for the target while the toolkit builds the command. It has no character that
// the toolkit quotes or a shell treats specially, and is already lower case.
const char kTargetPlaceholder[] = "orrelistargetplaceholder7f3a";

// What becomes of a "file://" prefix in the command.
enum class FileScheme { Keep, Strip };

bool OpenWith(std::unique_ptr<wxFileType> fileType, const wxString& target, FileScheme scheme)
{
    if (!fileType)
        return false;
    wxArrayString arguments = BuildOpenArguments(*fileType, target);
    if (scheme == FileScheme::Strip) {
        for (wxString& argument : arguments)
            argument.Replace("file://", "");
    }
    return StartDetached(arguments);
}

// Whether `program` names an executable file, as the exec call would find it.
bool IsStartable(const wxString& program)
{
    if (program.empty())
        return false;
    if (program.Find('/') != wxNOT_FOUND)
        return wxFileName::IsFileExecutable(program);
    wxPathList searchPath;
    searchPath.AddEnvList("PATH");
    for (const wxString& folder : searchPath) {
        if (wxFileName::IsFileExecutable(wxFileName(folder, program).GetFullPath()))
            return true;
    }
    return false;
}

}  // namespace

wxArrayString SplitCommandWords(const wxString& command)
{
    return wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX);
}

wxArrayString BuildOpenArguments(wxFileType& fileType, const wxString& target)
{
    wxString command;
    if (!fileType.GetOpenCommand(&command, wxFileType::MessageParameters(kTargetPlaceholder, "")) ||
        command.empty())
        return wxArrayString();
    wxArrayString arguments = SplitCommandWords(command);
    for (wxString& argument : arguments)
        argument.Replace(kTargetPlaceholder, target);
    return arguments;
}

bool StartDetached(const wxArrayString& arguments)
{
    if (arguments.empty() || !IsStartable(arguments[0]))
        return false;
    std::vector<const wchar_t*> argv;
    for (const wxString& argument : arguments)
        argv.push_back(argument.wc_str());
    argv.push_back(nullptr);
    return wxExecute(argv.data(), wxEXEC_ASYNC) > 0;
}

bool OpenWithExtensionHandler(const wxString& extension, const wxString& path)
{
    return OpenWith(std::unique_ptr<wxFileType>(wxTheMimeTypesManager->GetFileTypeFromExtension(extension)),
                    path, FileScheme::Keep);
}

bool OpenWithMimeTypeHandler(const wxString& mimeType, const wxString& target)
{
    return OpenWith(std::unique_ptr<wxFileType>(wxTheMimeTypesManager->GetFileTypeFromMimeType(mimeType)),
                    target, FileScheme::Strip);
}
