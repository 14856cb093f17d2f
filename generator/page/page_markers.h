#pragma once
// Where a page of the user's own site holds the menu: between the marker comments
// "<!-- orrelis:nav -->" and "<!-- /orrelis:nav -->", and, when the page has them, the style
// sheet and script references between "<!-- orrelis:head -->" and "<!-- /orrelis:head -->".
// Orrelis owns only the bytes between the markers of a pair; everything else is the page's own.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern const char kNavMarkerStart[];
extern const char kNavMarkerEnd[];
extern const char kHeadMarkerStart[];
extern const char kHeadMarkerEnd[];

// The bytes that one pair of markers encloses, as offsets into the page.
struct MarkedPart {
    size_t begin = 0;  // just after the opening marker
    size_t end = 0;    // where the closing marker starts
};

// A fault of the markers that keeps a page from taking part, at a line of the page.
struct PageFault {
    size_t line = 0;  // from 1
    std::string reason;
};

struct PageMarkers {
    std::optional<MarkedPart> nav;   // none: the page has no nav markers and is left alone
    std::optional<MarkedPart> head;  // none: the nav block carries the references itself
    std::vector<PageFault> faults;   // markers unpaired, nested, twice or in the wrong order
};

PageMarkers FindPageMarkers(std::string_view page);

// Comments that look like a marker but are not its exact bytes (other spacing or case), each
// with its line: they are taken for no marker, which a user would not expect.
std::vector<PageFault> NearMissMarkers(std::string_view page);

// The page's own line end: "\r\n" when its first line ends so, else "\n".
const char* LineEndOf(std::string_view page);
