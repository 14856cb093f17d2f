#include "style/font_family.h"

const char kFontFamilyRule[] =
    "a font family may not hold ;, {, }, <, \\, a comment (/* or */) or a line break";

namespace {

struct RefusedPart {
    const wchar_t* text;
    const char* description;
};

// Each part with the words that name it; the line breaks are those that CSS counts as one.
const RefusedPart kRefusedParts[] = {
    {L";", "\";\""},
    {L"{", "\"{\""},
    {L"}", "\"}\""},
    {L"<", "\"<\""},
    {L"\\", "\"\\\""},
    {L"/*", "\"/*\""},
    {L"*/", "\"*/\""},
    {L"\n", "a line break"},
    {L"\r", "a line break"},
    {L"\f", "a line break"},
};

}  // namespace

std::optional<std::string> FontFamilyProblem(const wxString& family)
{
    for (const RefusedPart& part : kRefusedParts)
        if (family.find(part.text) != wxString::npos)
            return std::string("it holds ") + part.description;
    return std::nullopt;
}
