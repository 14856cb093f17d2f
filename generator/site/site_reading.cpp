#include "generator/site/site_reading.h"

#include "style/font_family.h"

SiteReading FailedReading(const char* fileName, ReadProblem problem)
{
    problem.file = fileName;
    SiteReading failed;
    failed.problem = std::move(problem);
    return failed;
}

SiteReading FailedReading(const char* fileName, const std::string& reason)
{
    ReadProblem problem;
    problem.reason = reason;
    return FailedReading(fileName, std::move(problem));
}

ReadProblem CannotBeRead(const std::string& why)
{
    ReadProblem problem;
    problem.reason = "cannot be read (" + why + ")";
    return problem;
}

std::optional<ReadProblem> FontFamilyNotWrittenAgain(std::string_view sheet, std::string_view familyStart,
                                                     const StyleSettings& settings)
{
    const std::optional<std::string> refused = FontFamilyProblem(settings.fontFamily);
    if (!refused)
        return std::nullopt;
    return ProblemOnLine(sheet, sheet.find(familyStart),
                         "its font family cannot be written again: " + *refused + "; " + kFontFamilyRule);
}
