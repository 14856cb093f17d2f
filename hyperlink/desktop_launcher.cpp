#include "hyperlink/desktop_launcher.h"

#include <wx/mimetype.h>
#include <wx/utils.h>

#include <memory>
#include <vector>

namespace {

// Stands in for the target while the toolkit builds the command. It has no character that
// the toolkit quotes or a shell treats specially, and is already lower case.
const char kTargetPlaceholder[] = "orrelistargetplaceholder7f3a";

void OpenWith(std::unique_ptr<wxFileType> fileType, const wxString& target, bool stripFileScheme)
{
    if (!fileType)
        return;
    wxArrayString arguments = BuildOpenArguments(*fileType, target);
    if (stripFileScheme) {
        for (wxString& argument : arguments)
            argument.Replace("file://", "");
    }
    StartDetached(arguments);
}

}  // namespace

wxArrayString SplitCommandWords(const wxString& command)
{
    wxArrayString words;
    wxString word;
    bool inWord = false;
    enum { Plain, Single, Double } quoting = Plain;
    for (size_t i = 0; i < command.length(); ++i) {
        const wxUniChar c = command[i];
        if (quoting == Single) {
            if (c == '\'')
                quoting = Plain;
            else
                word += c;
            continue;
        }
        if (quoting == Double) {
            if (c == '"') {
                quoting = Plain;
            } else if (c == '\\' && i + 1 < command.length() &&
                       wxString("\"\\$`").Find(command[i + 1]) != wxNOT_FOUND) {
                word += command[++i];
            } else {
                word += c;
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord) {
                words.Add(word);
                word.clear();
                inWord = false;
            }
            continue;
        }
        inWord = true;
        if (c == '\'')
            quoting = Single;
        else if (c == '"')
            quoting = Double;
        else if (c == '\\' && i + 1 < command.length())
            word += command[++i];
        else
            word += c;
    }
    if (inWord)
        words.Add(word);
    return words;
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
    if (arguments.empty())
        return false;
    std::vector<const wchar_t*> argv;
    for (const wxString& argument : arguments)
        argv.push_back(argument.wc_str());
    argv.push_back(nullptr);
    return wxExecute(argv.data(), wxEXEC_ASYNC) > 0;
}

void OpenWithExtensionHandler(const wxString& extension, const wxString& path)
{
    OpenWith(std::unique_ptr<wxFileType>(wxTheMimeTypesManager->GetFileTypeFromExtension(extension)),
             path, false);
}

void OpenWithMimeTypeHandler(const wxString& mimeType, const wxString& target)
{
    OpenWith(std::unique_ptr<wxFileType>(wxTheMimeTypesManager->GetFileTypeFromMimeType(mimeType)),
             target, true);
}
