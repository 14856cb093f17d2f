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

// Where each of the four markers stands, found in one pass over the page: a page holds many
// "<" and few markers, so the search skips ahead by the length of the name they share.
struct MarkerPlaces {
    std::vector<size_t> navStarts, navEnds, headStarts, headEnds;
};

MarkerPlaces FindMarkers(std::string_view page)
{
    MarkerPlaces places;
    const std::string_view name = "orrelis:";
    const std::boyer_moore_horspool_searcher searcher(name.begin(), name.end());
    const std::pair<const char*, std::vector<size_t>*> markers[] = {{kNavMarkerStart, &places.navStarts},
                                                                    {kNavMarkerEnd, &places.navEnds},
                                                                    {kHeadMarkerStart, &places.headStarts},
                                                                    {kHeadMarkerEnd, &places.headEnds}};
    for (auto at = std::search(page.begin(), page.end(), searcher); at != page.end();
         at = std::search(at + 1, page.end(), searcher)) {
        const size_t found = static_cast<size_t>(at - page.begin());
        for (const auto& [marker, list] : markers) {
            const size_t before = std::string_view(marker).find(name);
            if (found >= before && page.compare(found - before, std::strlen(marker), marker) == 0)
                list->push_back(found - before);
        }
    }
    return places;
}

std::string Quoted(const char* marker)
{
    return std::string("\"") + marker + "\"";
}

// One pair of markers: exactly one of each, the opening one first.
std::optional<MarkedPart> FindPair(std::string_view page, const char* start, const std::vector<size_t>& starts,
                                   const char* end, const std::vector<size_t>& ends, std::vector<PageFault>& faults)
{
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
    const MarkerPlaces places = FindMarkers(page);
    markers.nav = FindPair(page, kNavMarkerStart, places.navStarts, kNavMarkerEnd, places.navEnds, markers.faults);
    markers.head =
        FindPair(page, kHeadMarkerStart, places.headStarts, kHeadMarkerEnd, places.headEnds, markers.faults);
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
