// Typed text into the 8-bit bytes of the generated files; nothing typed may be lost.
#include <gtest/gtest.h>

#include <string>

#include "generator/latin1_text.h"

namespace {

struct EncodingCase {
    const char* name;
    const wchar_t* text;
    std::string html;
    std::string css;
};

class Latin1TextTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Latin1TextTest, EncodesForPageAndStyleSheet)
{
    const EncodingCase& example = GetParam();
    EXPECT_EQ(HtmlLatin1(wxString(example.text)), example.html);
    EXPECT_EQ(CssLatin1(wxString(example.text)), example.css);
}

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
                     "a\\1F600 b"}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

TEST(Latin1, NulCharacterIsKept)
{
    const wxString text(L"a\0b", 3);
    EXPECT_EQ(HtmlLatin1(text), std::string("a\0b", 3));
}

}  // namespace
