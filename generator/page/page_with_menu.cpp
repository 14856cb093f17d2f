#include "generator/page/page_with_menu.h"

#include <unordered_set>

#include "generator/base/read_problem.h"

namespace {

bool IsIdCharacter(char character)
{
    return character != '"' && character != '\'' && character != ' ' && character != '>' && character != '\t' &&
           character != '\n' && character != '\r' && character != '/';
}

char Lower(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

// The page's own elements that carry an id the block gives its elements: every "=" of the
// text looked at, with an attribute name "id" before it (blanks between) that follows a blank.
void CheckIds(std::string_view page, size_t begin, size_t end, const std::unordered_set<std::string>& ids,
              std::vector<PageFault>& faults)
{
    const auto isBlank = [](char character) {
        return character == ' ' || character == '\t' || character == '\n' || character == '\r';
    };
    for (size_t equals = page.find('=', begin); equals < end; equals = page.find('=', equals + 1)) {
        size_t name = equals;
        while (name > begin && (page[name - 1] == ' ' || page[name - 1] == '\t'))
            --name;
        if (name < begin + 3 || Lower(page[name - 1]) != 'd' || Lower(page[name - 2]) != 'i' ||
            !isBlank(page[name - 3]))
            continue;
        size_t value = equals + 1;
        while (value < end && (page[value] == ' ' || page[value] == '\t'))
            ++value;
        if (value < end && (page[value] == '"' || page[value] == '\''))
            ++value;
        size_t valueEnd = value;
        while (valueEnd < end && IsIdCharacter(page[valueEnd]))
            ++valueEnd;
        const std::string id(page.substr(value, valueEnd - value));
        if (ids.count(id))
            faults.push_back({LineAt(page, name - 2), "the page's own element has the id \"" + id +
                                                          "\", which the menu needs for its own"});
    }
}

}  // namespace

PageWithMenu MenuIntoPage(const SiteMenu& menu, const std::string& path, std::string_view page,
                          PageBlockCache& cache)
{
    PageWithMenu result;
    const PageMarkers markers = FindPageMarkers(page);
    result.faults = markers.faults;
    if (!markers.nav && markers.faults.empty())
        return result;
    result.marked = true;
    if (!result.faults.empty())
        return result;
    const size_t headEnd = markers.head ? markers.head->begin : markers.nav->begin;
    const PageCharset charset = CharsetOf(page, headEnd);
    if (charset.problem) {
        result.faults.push_back({charset.problemLine, *charset.problem});
        return result;
    }
    PageInSite place;
    place.path = path;
    place.encoding = charset.encoding;
    place.lineEnd = LineEndOf(page);
    place.headMarkers = markers.head.has_value();
    const PageBlockCache::Blocks& built = cache.For(menu, place);
    const PageBlocks& blocks = built.blocks;
    const std::unordered_set<std::string>& ids = built.ids;
    if (markers.head) {
        CheckIds(page, 0, markers.head->begin, ids, result.faults);
        CheckIds(page, markers.head->end, markers.nav->begin, ids, result.faults);
    } else {
        CheckIds(page, 0, markers.nav->begin, ids, result.faults);
    }
    CheckIds(page, markers.nav->end, page.size(), ids, result.faults);
    if (!result.faults.empty())
        return result;

    std::string& bytes = result.bytes;
    bytes.reserve(page.size() + blocks.nav.size() + blocks.head.size());
    if (markers.head) {
        bytes.append(page.substr(0, markers.head->begin));
        bytes += blocks.head;
        bytes.append(page.substr(markers.head->end, markers.nav->begin - markers.head->end));
    } else {
        bytes.append(page.substr(0, markers.nav->begin));
    }
    bytes += blocks.nav;
    bytes.append(page.substr(markers.nav->end));
    return result;
}

