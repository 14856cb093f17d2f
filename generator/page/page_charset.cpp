#include "generator/page/page_charset.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "generator/base/read_problem.h"
#include "generator/page/html_text.h"

namespace {

char Lower(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

std::string Lowered(std::string_view text)
{
    std::string lowered;
    for (const char character : text)
        lowered += Lower(character);
    return lowered;
}

// The labels that browsers read as UTF-8, and as windows-1252 (the WHATWG encoding list).
const char* const kUtf8Labels[] = {"utf-8", "utf8", "unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8",
                                   "x-unicode20utf8"};
const char* const kWindows1252Labels[] = {
    "windows-1252", "iso-8859-1", "iso8859-1", "iso88591", "iso_8859-1", "iso_8859-1:1987", "latin1", "l1",
    "cp1252", "cp819", "ibm819", "iso-ir-100", "csisolatin1", "x-cp1252", "us-ascii", "ascii", "ansi_x3.4-1968",
    "iso-ir-6", "csascii", "cp367", "ibm367", "us"};

bool IsOneOf(const std::string& label, const char* const* labels, size_t count)
{
    for (size_t index = 0; index < count; ++index)
        if (label == labels[index])
            return true;
    return false;
}

// The length of the valid UTF-8 sequence at `at`, or 0.
size_t Utf8SequenceAt(std::string_view text, size_t at)
{
    const auto byte = [&text](size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char first = byte(at);
    if (first < 0x80)
        return 1;
    size_t length = 0;
    unsigned long lowest = 0;
    unsigned long code = 0;
    if ((first & 0xE0) == 0xC0) {
        length = 2;
        lowest = 0x80;
        code = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        lowest = 0x800;
        code = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        lowest = 0x10000;
        code = first & 0x07;
    } else {
        return 0;
    }
    if (text.size() - at < length)
        return 0;
    for (size_t index = 1; index < length; ++index) {
        if ((byte(at + index) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + index) & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// The first byte that is not part of valid UTF-8, or npos.
size_t FirstInvalidUtf8(std::string_view text)
{
    for (size_t at = 0; at < text.size();) {
        // Runs of ASCII, the most of any page, eight bytes at a time.
        while (text.size() - at >= 8) {
            std::uint64_t eight;
            std::memcpy(&eight, text.data() + at, 8);
            if (eight & 0x8080808080808080ull)
                break;
            at += 8;
        }
        if (at >= text.size())
            break;
        const size_t length = Utf8SequenceAt(text, at);
        if (length == 0)
            return at;
        at += length;
    }
    return std::string_view::npos;
}

// Where "charset" stands in the text in any case, from `from`; npos when nowhere.
size_t FindCharset(std::string_view text, size_t from)
{
    for (size_t at = text.find_first_of("cC", from); at != std::string_view::npos; at = text.find_first_of("cC", at + 1))
        if (text.size() - at >= 7 && Lowered(text.substr(at, 7)) == "charset")
            return at;
    return std::string_view::npos;
}

// The declared label: the value after the first "charset" and "=" in the head, if any.
std::optional<std::string> DeclaredLabel(std::string_view head)
{
    for (size_t at = FindCharset(head, 0); at != std::string_view::npos; at = FindCharset(head, at + 7)) {
        // The name, the "=" and a value: a label is short.
        const std::string lowered = Lowered(head.substr(at, std::min<size_t>(head.size() - at, 128)));
        size_t value = 7;
        while (value < lowered.size() && (lowered[value] == ' ' || lowered[value] == '\t'))
            ++value;
        if (value >= lowered.size() || lowered[value] != '=')
            continue;
        ++value;
        while (value < lowered.size() && (lowered[value] == ' ' || lowered[value] == '\t' ||
                                          lowered[value] == '"' || lowered[value] == '\''))
            ++value;
        size_t end = value;
        while (end < lowered.size() && lowered[end] != '"' && lowered[end] != '\'' && lowered[end] != ';' &&
               lowered[end] != '>' && lowered[end] != ' ' && lowered[end] != '/' && lowered[end] != '\t')
            ++end;
        return lowered.substr(value, end - value);
    }
    return std::nullopt;
}

// Bytes that windows-1252 leaves without a character.
bool UnassignedIn1252(unsigned char byte)
{
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

}  // namespace

PageCharset CharsetOf(std::string_view page, size_t headEnd)
{
    PageCharset charset;
    const std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::optional<std::string> label;
    if (page.substr(0, byteOrderMark.size()) != byteOrderMark)
        label = DeclaredLabel(page.substr(0, headEnd));
    if (label && IsOneOf(*label, kWindows1252Labels, std::size(kWindows1252Labels))) {
        charset.encoding = PageEncoding::Windows1252;
        for (size_t at = 0; at < page.size(); ++at) {
            if (UnassignedIn1252(static_cast<unsigned char>(page[at]))) {
                charset.problem = "a byte that " + *label + " does not allow";
                charset.problemLine = LineAt(page, at);
                break;
            }
        }
        return charset;
    }
    if (label && !IsOneOf(*label, kUtf8Labels, std::size(kUtf8Labels))) {
        charset.problem = "the page's charset \"" + *label + "\" is not one the menu can be written in "
                          "(UTF-8 or windows-1252)";
        charset.problemLine = LineAt(page, FindCharset(page.substr(0, headEnd), 0));
        return charset;
    }
    const size_t invalid = FirstInvalidUtf8(page);
    if (invalid != std::string_view::npos) {
        charset.problem = "bytes that are not valid UTF-8";
        charset.problemLine = LineAt(page, invalid);
    }
    return charset;
}

std::string InPageEncoding(std::string block, PageEncoding encoding)
{
    if (encoding == PageEncoding::Utf8)
        return block;
    std::string referenced;
    referenced.reserve(block.size());
    for (size_t at = 0; at < block.size();) {
        const unsigned char first = static_cast<unsigned char>(block[at]);
        if (first < 0x80) {
            referenced += block[at++];
            continue;
        }
        const size_t length = Utf8SequenceAt(block, at);
        if (length == 0) {
            referenced += "&#65533;";
            ++at;
            continue;
        }
        unsigned long code = first & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
        for (size_t index = 1; index < length; ++index)
            code = (code << 6) | (static_cast<unsigned char>(block[at + index]) & 0x3F);
        referenced += "&#" + std::to_string(code) + ";";
        at += length;
    }
    return referenced;
}

std::string FromPageEncoding(std::string_view block, PageEncoding encoding)
{
    if (encoding == PageEncoding::Utf8)
        return std::string(block);
    std::string utf8;
    utf8.reserve(block.size());
    for (size_t at = 0; at < block.size(); ++at) {
        if (block.compare(at, 2, "&#") == 0) {
            size_t end = at + 2;
            unsigned long code = 0;
            while (end < block.size() && end < at + 10 && block[end] >= '0' && block[end] <= '9')
                code = code * 10 + static_cast<unsigned long>(block[end++] - '0');
            if (end > at + 2 && end < block.size() && block[end] == ';' && code >= 0x80 && code <= 0x10FFFF) {
                AppendUtf8(utf8, static_cast<char32_t>(code));
                at = end;
                continue;
            }
        }
        utf8 += block[at];
    }
    return utf8;
}
