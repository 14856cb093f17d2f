// Typed text into the 8-bit bytes of the generated files and back; nothing typed may be lost.
#include <gtest/gtest.h>

#include <string>

#include "generator/page/html_text.h"
#include "generator/base/latin1_text.h"

namespace {

// One typed text and the bytes it must become in the page and in the style sheet. The name becomes
// part of the test's name, so it must be unique and made of letters and digits.
struct EncodingCase {
    const char* name;
    const wchar_t* text;
    std::string html;
    std::string css;
};

class Latin1TextTest : public ::testing::TestWithParam<EncodingCase> {};

// Both directions are checked with the same pair, so writer and reader cannot drift apart.
TEST_P(Latin1TextTest, EncodesForPageAndStyleSheetAndReadsBack)
{
    const EncodingCase& example = GetParam();
    EXPECT_EQ(HtmlLatin1(wxString(example.text)), example.html);
    EXPECT_EQ(CssLatin1(wxString(example.text)), example.css);
    EXPECT_EQ(TextFromHtmlLatin1(example.html), wxString(example.text));
    EXPECT_EQ(TextFromCssLatin1(example.css), wxString(example.text));
}

// Characters up to U+00FF are one byte; those above become a decimal reference in HTML and an
// upper-case hexadecimal escape in CSS, as 8364 = 0x20AC for the euro sign. The blank ending a CSS
// escape is part of it: without it the "9" in the last case, or the "b" after 1F600, would be read
// as one more hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(
    Latin1, Latin1TextTest,
    ::testing::Values(
        EncodingCase{"Empty", L"", "", ""},
        EncodingCase{"AsciiUnchanged", L"Pro & Con <b>|x.html", "Pro & Con <b>|x.html",
                     "Pro & Con <b>|x.html"},
        EncodingCase{"LatinOneIsOneByte", L"Caf\u00e9 \u00ff\u00a0", "Caf\xE9 \xFF\xA0",
                     "Caf\xE9 \xFF\xA0"},
        EncodingCase{"EuroSign", L"Caf\u00e9 \u20ac", "Caf\xE9 &#8364;", "Caf\xE9 \\20AC "},
        EncodingCase{"FirstCharacterAboveLatinOne", L"\u0100", "&#256;", "\\100 "},
        EncodingCase{"CharacterOutsideBasicPlane", L"a\U0001F600b", "a&#128512;b",
                     "a\\1F600 b"},
        EncodingCase{"LastCharacter", L"\U0010FFFF", "&#1114111;", "\\10FFFF "},
        EncodingCase{"ReferencesSideBySide", L"\u20ac\u20ac9", "&#8364;&#8364;9", "\\20AC \\20AC 9"}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

TEST(Latin1, NulCharacterIsKept)
{
    // The lengths are given because a text built from the pointer alone would end at the NUL.
    const wxString text(L"a\0b", 3);
    EXPECT_EQ(HtmlLatin1(text), std::string("a\0b", 3));
    EXPECT_EQ(TextFromHtmlLatin1(std::string("a\0b", 3)), text);
}

// Texts that look like references but are none that the writers make: they were typed so,
// and read back as they stand, so that writing them again gives the same bytes.
TEST(Latin1, TextThatNoWriterMakesAsAReferenceStaysAsItStands)
{
    // 65 and 255 fit into one byte and are not written as references; 55296 to 57343 are
    // surrogates, and 1114112 is one past the last character. The others have a leading zero, a
    // missing part or another notation.
    for (const char* html : {"&#65;", "&#255;", "&#0256;", "&#55296;", "&#57343;", "&#1114112;", "&#99999999;",
                             "&#256", "&#;", "&#x100;", "& #256;", "&#", "&"}) {
        SCOPED_TRACE(html);
        const wxString text = TextFromHtmlLatin1(html);
        EXPECT_EQ(text, wxString(html));
        EXPECT_EQ(HtmlLatin1(text), html);
    }
    // The same for CSS, where lower-case digits or a missing closing blank are also enough to
    // leave the text alone.
    for (const char* css : {"\\41 ", "\\FF ", "\\0100 ", "\\20ac ", "\\D800 ", "\\110000 ", "\\1000000 ",
                            "\\20AC", "\\ ", "\\"}) {
        SCOPED_TRACE(css);
        const wxString text = TextFromCssLatin1(css);
        EXPECT_EQ(text, wxString(css));
        EXPECT_EQ(CssLatin1(text), css);
    }
}

TEST(Latin1, BytesAboveAsciiAreTheirLatinOneCharacters)
{
    // The bytes 0x80 to 0x9F map to the control characters of the same number, not to the signs
    // that Windows-1252 has there.
    EXPECT_EQ(TextFromHtmlLatin1("Caf\xE9 \xFF\x80"), wxString(L"Caf\u00e9 \u00ff\u0080"));
    EXPECT_EQ(TextFromCssLatin1("\xA0\xE9"), wxString(L"\u00a0\u00e9"));
}

}  // namespace

namespace {

// The page writers read a menu file's UTF-8 bytes and the window's wide characters alike.
TEST(Latin1, Utf8AndWideTextGiveTheSameBytes)
{
    // Sequences of one to four UTF-8 bytes, with characters on both sides of the one-byte limit.
    const char* const texts[] = {"", "plain ASCII", "caf\xC3\xA9 \xC3\xBF", "\xE2\x82\xAC 5 & <b> \"q\"",
                                 "\xF0\x9F\x98\x80\xC2\x85", "\xC3\xA4\xE6\x97\xA5x"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const wxString wide = wxString::FromUTF8(text);
        const std::wstring characters(wide.wc_str(), wide.length());
        std::string fromUtf8, fromWide;
        AppendHtmlLatin1(fromUtf8, MenuText::Utf8(text));
        AppendHtmlLatin1(fromWide, MenuText(characters));
        EXPECT_EQ(fromUtf8, fromWide);
        // Ties the appending form to the one that returns a string.
        EXPECT_EQ(fromWide, HtmlLatin1(wide));
        std::string escapedUtf8, escapedWide;
        AppendEscapedHtml(escapedUtf8, MenuText::Utf8(text));
        AppendEscapedHtml(escapedWide, MenuText(characters));
        EXPECT_EQ(escapedUtf8, escapedWide);
        EXPECT_EQ(MenuText::Utf8(text).Wide(), characters);
    }
}

}  // namespace
