#include "menu/menu_file.h"

#include <cstring>

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

bool IsBlank(const char* begin, const char* end)
{
    for (const char* at = begin; at != end; ++at)
        if (*at != ' ' && *at != '\t')
            return false;
    return true;
}

}  // namespace

MenuFileLines SplitMenuFile(const std::string& bytes)
{
    MenuFileLines result;
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    if (bytes.compare(0, sizeof(kByteOrderMark) - 1, kByteOrderMark) == 0)
        at += sizeof(kByteOrderMark) - 1;

    for (size_t lineNumber = 1; at < end; ++lineNumber) {
        const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', end - at));
        const char* const next = lineEnd ? lineEnd + 1 : end;
        if (!lineEnd)
            lineEnd = end;
        if (lineEnd != at && lineEnd[-1] == '\r')
            --lineEnd;
        if (!IsBlank(at, lineEnd)) {
            const wxString line = wxString::FromUTF8(at, lineEnd - at);
            // The toolkit gives an empty string for bytes that are not UTF-8.
            if (line.empty())
                return MenuFileLines{wxArrayString(), {}, lineNumber};
            result.lines.Add(line);
            result.lineNumbers.push_back(lineNumber);
        }
        at = next;
    }
    return result;
}
