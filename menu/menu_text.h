#pragma once
// The characters of a menu title, link or line, viewed where they already are: the UTF-8 bytes
// of a menu file that orrelis-generate read, or the wide characters of the window's strings.
// Nothing is copied, so a run from a file holds the file's bytes and no wide copy of them.

#include <cstdint>
#include <string>
#include <string_view>

class MenuText {
public:
    constexpr MenuText() : size_(0), wide_(0) {}
    // Wide characters, as a wxString holds them.
    constexpr MenuText(std::wstring_view wide) : data_(wide.data()), size_(wide.size()), wide_(1) {}
    // UTF-8 bytes; they must be valid, as a menu file's lines are after SplitMenuFile. Code
    // points of lone surrogates in the three-byte form are read as they stand.
    static constexpr MenuText Utf8(std::string_view bytes)
    {
        MenuText text;
        text.data_ = bytes.data();
        text.size_ = bytes.size();
        return text;
    }

    bool empty() const { return size_ == 0; }
    // Characters when wide, bytes when UTF-8: the most characters the text holds.
    size_t units() const { return size_; }
    bool IsWide() const { return wide_ != 0; }
    std::wstring_view WideView() const { return {static_cast<const wchar_t*>(data_), size_}; }
    std::string_view Utf8View() const { return {static_cast<const char*>(data_), size_}; }

    // Calls visitAscii(run) for each run of ASCII characters (as the bytes they are) and
    // visitOther(codePoint) for every other character, in text order.
    template <typename AsciiVisitor, typename OtherVisitor>
    void ForEachCharacter(AsciiVisitor visitAscii, OtherVisitor visitOther) const;

    // Whether the text holds this run of ASCII characters.
    bool Contains(std::string_view ascii) const;
    // The characters as a wide string, for the checks that read a text as a whole.
    std::wstring Wide() const;

private:
    // Sixteen bytes: a menu of a million entries holds two million of these.
    const void* data_ = nullptr;
    std::uint64_t size_ : 63;
    std::uint64_t wide_ : 1;
};

// The code point of the UTF-8 sequence at `at`, which is moved past it. The bytes must be
// valid (see MenuText::Utf8).
inline char32_t NextUtf8CodePoint(const unsigned char*& at)
{
    const unsigned char lead = *at++;
    if (lead < 0x80)
        return lead;
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t code = lead & (0x7F >> length);
    for (int byte = 1; byte < length; ++byte)
        code = (code << 6) | (*at++ & 0x3F);
    return code;
}

template <typename AsciiVisitor, typename OtherVisitor>
void MenuText::ForEachCharacter(AsciiVisitor visitAscii, OtherVisitor visitOther) const
{
    if (wide_) {
        const wchar_t* at = static_cast<const wchar_t*>(data_);
        const wchar_t* const end = at + size_;
        std::string run;
        while (at < end) {
            run.clear();
            while (at < end && static_cast<std::uint32_t>(*at) < 0x80)
                run += static_cast<char>(*at++);
            if (!run.empty())
                visitAscii(std::string_view(run));
            if (at < end)
                visitOther(static_cast<char32_t>(static_cast<std::uint32_t>(*at++)));
        }
        return;
    }
    const unsigned char* at = static_cast<const unsigned char*>(data_);
    const unsigned char* const end = at + size_;
    while (at < end) {
        const unsigned char* const runStart = at;
        while (at < end && *at < 0x80)
            ++at;
        if (at != runStart)
            visitAscii(std::string_view(reinterpret_cast<const char*>(runStart), static_cast<size_t>(at - runStart)));
        if (at < end)
            visitOther(NextUtf8CodePoint(at));
    }
}
