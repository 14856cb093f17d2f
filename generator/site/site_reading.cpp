#include "generator/site/site_reading.h"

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
