#include "generator/page/page_markers.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "generator/base/read_problem.h"

const char kNavMarkerStart[] = "<!-- orrelis:nav -->";
const char kNavMarkerEnd[] = "<!-- /orrelis:nav -->";
const char kHeadMarkerStart[] = "<!-- orrelis:head -->";
const char kHeadMarkerEnd[] = "<!-- /orrelis:head -->";

namespace {

std::vector<size_t> Occurrences(std::string_view page, std::string_view marker)
{
    // A page holds many "<" and few markers: a search that skips ahead by the marker's length.
    const std::boyer_moore_horspool_searcher searcher(marker.begin(), marker.end());
    std::vector<size_t> found;
    for (auto at = std::search(page.begin(), page.end(), searcher); at != page.end();
         at = std::search(at + static_cast<std::ptrdiff_t>(marker.size()), page.end(), searcher))
        found.push_back(static_cast<size_t>(at - page.begin()));
    return found;
}

std::string Quoted(const char* marker)
{
    return std::string("\"") + marker + "\"";
}

// One pair of markers: exactly one of each, the opening one first.
std::optional<MarkedPart> FindPair(std::string_view page, const char* start, const char* end,
                                   std::vector<PageFault>& faults)
{
    const std::vector<size_t> starts = Occurrences(page, start);
    const std::vector<size_t> ends = Occurrences(page, end);
    if (starts.empty() && ends.empty())
        return std::nullopt;
    if (starts.size() > 1 || ends.size() > 1) {
        const bool nested = starts.size() > 1 && !ends.empty() && starts[1] < ends[0];
        const size_t second = starts.size() > 1 ? starts[1] : ends[1];
        faults.push_back({LineAt(page, second),
                          nested ? Quoted(start) + " again before " + Quoted(end) + ": markers cannot be nested"
                                 : Quoted(starts.size() > 1 ? start : end) + " a second time: a page holds one menu"});
        return std::nullopt;
    }
    if (ends.empty()) {
        faults.push_back({LineAt(page, starts[0]), Quoted(start) + " without " + Quoted(end) + " after it"});
        return std::nullopt;
    }
    if (starts.empty()) {
        faults.push_back({LineAt(page, ends[0]), Quoted(end) + " without " + Quoted(start) + " before it"});
        return std::nullopt;
    }
    if (ends[0] < starts[0]) {
        faults.push_back({LineAt(page, ends[0]), Quoted(end) + " before " + Quoted(start) + ": the wrong order"});
        return std::nullopt;
    }
    return MarkedPart{starts[0] + std::strlen(start), ends[0]};
}

bool IsBlank(char character)
{
    return character == ' ' || character == '\t' || character == '\n' || character == '\r' || character == '\f';
}

char Lower(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

// Moves past blanks, then past `word` in any case; false when it does not stand there.
bool SkipWord(std::string_view text, size_t& at, std::string_view word)
{
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    if (text.size() - at < word.size())
        return false;
    for (size_t index = 0; index < word.size(); ++index)
        if (Lower(text[at + index]) != word[index])
            return false;
    at += word.size();
    return true;
}

}  // namespace

PageMarkers FindPageMarkers(std::string_view page)
{
    PageMarkers markers;
    markers.nav = FindPair(page, kNavMarkerStart, kNavMarkerEnd, markers.faults);
    markers.head = FindPair(page, kHeadMarkerStart, kHeadMarkerEnd, markers.faults);
    if (markers.nav && markers.head && markers.head->end >= markers.nav->begin) {
        markers.faults.push_back({LineAt(page, markers.head->begin), Quoted(kHeadMarkerStart) +
                                                                         " must stand before " +
                                                                         Quoted(kNavMarkerStart) +
                                                                         ", in the page's head"});
    }
    if (markers.head && !markers.nav && markers.faults.empty())
        markers.faults.push_back({LineAt(page, markers.head->begin),
                                  Quoted(kHeadMarkerStart) + " without " + Quoted(kNavMarkerStart)});
    return markers;
}

std::vector<PageFault> NearMissMarkers(std::string_view page)
{
    std::vector<PageFault> found;
    for (size_t open = page.find("<!--"); open != std::string_view::npos; open = page.find("<!--", open + 4)) {
        size_t at = open + 4;
        while (at < page.size() && IsBlank(page[at]))
            ++at;
        if (at < page.size() && page[at] == '/')
            ++at;
        if (!SkipWord(page, at, "orrelis") || !SkipWord(page, at, ":"))
            continue;
        if (!SkipWord(page, at, "nav") && !SkipWord(page, at, "head"))
            continue;
        if (!SkipWord(page, at, "-->"))
            continue;
        const std::string_view comment = page.substr(open, at - open);
        if (comment == kNavMarkerStart || comment == kNavMarkerEnd || comment == kHeadMarkerStart ||
            comment == kHeadMarkerEnd)
            continue;
        found.push_back({LineAt(page, open), "\"" + std::string(comment) +
                                                 "\" is not a marker (a marker is written exactly as " +
                                                 Quoted(kNavMarkerStart) + ", in this spacing and case)"});
    }
    return found;
}

const char* LineEndOf(std::string_view page)
{
    const size_t lineFeed = page.find('\n');
    return lineFeed != std::string_view::npos && lineFeed > 0 && page[lineFeed - 1] == '\r' ? "\r\n" : "\n";
}
