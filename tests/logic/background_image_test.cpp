// The one-pixel background images: the bytes our encoder writes, loaded back by the toolkit's
// own decoders (exact pixels for PNG, a small tolerance for the lossy JPEG), and compared with
// what the toolkit's encoders write for the same image.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/mstream.h>

#include "generator/images/background_image.h"

namespace {

// Plain char may be signed, and then the byte 0xFF would read as -1 and never equal 0xFF in the
// checks on the file headers. Going through unsigned char gives 0 to 255 on every platform.
std::vector<unsigned char> Unsigned(const std::string& bytes)
{
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

// The result of LoadFile is not looked at here: a failed load leaves an image whose IsOk is false,
// so callers assert that before they touch a pixel. The toolkit needs a handler registered for the
// given type.
wxImage Load(const std::string& bytes, wxBitmapType type)
{
    // The stream reads straight from the string's memory without copying it, so the string has to
    // outlive the stream.
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    image.LoadFile(stream, type);
    return image;
}

// The 1x1 image as the window toolkit held it, and the bytes its own handler writes for it: the
// bytes that every site written before the encoder moved to libpng and libjpeg holds.
std::string ToolkitEncoding(const RgbColour& colour, ImageFormat format, int transparency)
{
    wxImage image(1, 1);
    // Only PNG gets an alpha channel, and InitAlpha has to come before SetAlpha. The mask keeps
    // the low byte of the doubled value: 100 gives 200, while 130 gives 260 and so 4.
    if (format == ImageFormat::Png) {
        image.InitAlpha();
        image.SetAlpha(0, 0, static_cast<unsigned char>((transparency * 2) & 0xFF));
    }
    image.SetRGB(0, 0, colour.red, colour.green, colour.blue);
    wxMemoryOutputStream encoded;
    // The text returned on failure cannot equal an encoded image, so the comparison fails and
    // prints the cause.
    if (!image.SaveFile(encoded, format == ImageFormat::Png ? wxBITMAP_TYPE_PNG : wxBITMAP_TYPE_JPEG))
        return "(the toolkit failed)";
    std::string bytes(encoded.GetLength(), '\0');
    encoded.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The expected alpha is written out as a number instead of being computed, so the test does not
// repeat the encoder's arithmetic.
struct AlphaCase {
    int transparency;
    int alpha;
};

class PngAlphaTest : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(PngAlphaTest, PngKeepsColourAndTwiceTheTransparencyAsAlpha)
{
    // Three different channel values, so that swapped channels would show.
    const RgbColour colour{18, 52, 86};
    const std::string encoded = EncodeBackgroundImage(colour, ImageFormat::Png, GetParam().transparency);

    // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4), bit depth, colour type.
    const std::vector<unsigned char> bytes = Unsigned(encoded);
    // Index 25 is the last one read below, so a shorter result must stop the test here. The
    // offsets add up as 8 + 4 = 12 for the chunk name, 16 for the width, 20 for the height, 24 for
    // the bit depth and 25 for the colour type.
    ASSERT_GT(bytes.size(), 25u);
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(bytes[24], 8) << "bits per channel";
    EXPECT_EQ(bytes[25], 6) << "colour type RGB with alpha";

    const wxImage loaded = Load(encoded, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(loaded.IsOk());
    EXPECT_EQ(loaded.GetWidth(), 1);
    EXPECT_EQ(loaded.GetHeight(), 1);
    ASSERT_TRUE(loaded.HasAlpha());
    EXPECT_EQ(loaded.GetAlpha(0, 0), GetParam().alpha);
    EXPECT_EQ(loaded.GetRed(0, 0), colour.red);
    EXPECT_EQ(loaded.GetGreen(0, 0), colour.green);
    EXPECT_EQ(loaded.GetBlue(0, 0), colour.blue);
}

// The last two cases go past 127, where doubling no longer fits a byte: 128 becomes 256 and wraps
// to 0.
INSTANTIATE_TEST_SUITE_P(BackgroundImage, PngAlphaTest,
                         ::testing::Values(AlphaCase{0, 0}, AlphaCase{35, 70}, AlphaCase{50, 100},
                                           AlphaCase{90, 180}, AlphaCase{100, 200},
                                           AlphaCase{128, 0}, AlphaCase{130, 4}),
                         [](const ::testing::TestParamInfo<AlphaCase>& info) {
                             // The number becomes part of the test's name, so each transparency
                             // may occur once, and a minus sign would not be allowed.
                             return "Transparency" + std::to_string(info.param.transparency);
                         });

// The name also serves as the test's name: letters, digits and underscores only, and no
// duplicates.
struct JpegCase {
    const char* name;
    RgbColour colour;
    int transparency;
};

class JpegColourTest : public ::testing::TestWithParam<JpegCase> {};

TEST_P(JpegColourTest, JpegCarriesTheColourAloneWithinAFewUnits)
{
    const JpegCase& example = GetParam();
    const std::string encoded = EncodeBackgroundImage(example.colour, ImageFormat::Jpeg, example.transparency);

    const std::vector<unsigned char> bytes = Unsigned(encoded);
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8) << "JPEG start of image";

    const wxImage loaded = Load(encoded, wxBITMAP_TYPE_JPEG);
    ASSERT_TRUE(loaded.IsOk());
    EXPECT_EQ(loaded.GetWidth(), 1);
    EXPECT_EQ(loaded.GetHeight(), 1);
    EXPECT_FALSE(loaded.HasAlpha());
    // JPEG converts and rounds the colour, so the channels come back near the original, not equal
    // to it.
    constexpr int kTolerance = 4;
    EXPECT_NEAR(loaded.GetRed(0, 0), example.colour.red, kTolerance);
    EXPECT_NEAR(loaded.GetGreen(0, 0), example.colour.green, kTolerance);
    EXPECT_NEAR(loaded.GetBlue(0, 0), example.colour.blue, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(BackgroundImage, JpegColourTest,
                         ::testing::Values(JpegCase{"MenuColourAtNoTransparency", {18, 52, 86}, 0},
                                           JpegCase{"HoverColour", {255, 214, 140}, 90},
                                           JpegCase{"Black", {0, 0, 0}, 100},
                                           JpegCase{"White", {255, 255, 255}, 50}),
                         [](const ::testing::TestParamInfo<JpegCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(BackgroundImage, DecodedPixelIsExactlyTheColour)
{
    // Values close to both ends of the range, read back through our own decoder instead of the
    // toolkit's. Transparency 35 comes back as alpha 70.
    const RgbColour colour{1, 2, 253};
    const std::optional<DecodedPng> image =
        DecodePngImage(EncodeBackgroundImage(colour, ImageFormat::Png, 35));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 1u);
    EXPECT_EQ(image->height, 1u);
    EXPECT_TRUE(image->hasAlpha);
    EXPECT_EQ(image->colour.red, 1);
    EXPECT_EQ(image->colour.green, 2);
    EXPECT_EQ(image->colour.blue, 253);
    EXPECT_EQ(image->alpha, 70);
}

TEST(BackgroundImage, DecodingGivesTheShapeOfOtherPngsAndNothingForOtherBytes)
{
    // Width and height differ so that a mix-up would show, and no alpha is set, so the saved PNG
    // has none.
    wxImage larger(3, 2);
    wxMemoryOutputStream encoded;
    ASSERT_TRUE(larger.SaveFile(encoded, wxBITMAP_TYPE_PNG));
    std::string bytes(encoded.GetLength(), '\0');
    encoded.CopyTo(bytes.data(), bytes.size());
    const std::optional<DecodedPng> image = DecodePngImage(bytes);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 3u);
    EXPECT_EQ(image->height, 2u);
    EXPECT_FALSE(image->hasAlpha);

    EXPECT_FALSE(DecodePngImage(EncodeBackgroundImage(RgbColour{1, 2, 3}, ImageFormat::Jpeg, 0)).has_value());
    EXPECT_FALSE(DecodePngImage("").has_value());
    const std::string png = EncodeBackgroundImage(RgbColour{1, 2, 3}, ImageFormat::Png, 0);
    EXPECT_FALSE(DecodePngImage(png.substr(0, png.size() / 2)).has_value()) << "cut short";
}

// Every colour channel value and every transparency the settings allow (and the wrapped ones
// beyond), in both formats: the bytes are those of the toolkit's handlers.
TEST(BackgroundImage, BytesAreThoseTheToolkitsHandlersWrite)
{
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Jpeg}) {
        for (int value = 0; value < 256; value += 3) {
            // Red climbs from 0 to 255 in steps of 3 while green falls and blue jumps about: value
            // 39 gives 39, 216 and 17.
            const RgbColour colour{static_cast<unsigned char>(value), static_cast<unsigned char>(255 - value),
                                   static_cast<unsigned char>((value * 7) % 256)};
            for (const int transparency : {0, 1, 35, 50, 99, 100, 128, 130}) {
                SCOPED_TRACE((format == ImageFormat::Png ? "PNG" : "JPEG") + std::string(" channel value ") +
                             std::to_string(value) + ", transparency " + std::to_string(transparency));
                // Stops at the first mismatch, with the trace above naming the combination,
                // instead of reporting hundreds.
                ASSERT_EQ(EncodeBackgroundImage(colour, format, transparency),
                          ToolkitEncoding(colour, format, transparency));
            }
        }
    }
    // The loop above samples eight transparencies; this one takes each from 0 to 100 with a single
    // colour, for PNG alone because JPEG stores no alpha.
    for (int alpha = 0; alpha <= 100; ++alpha)
        ASSERT_EQ(EncodeBackgroundImage(kInitialMenuColour, ImageFormat::Png, alpha),
                  ToolkitEncoding(kInitialMenuColour, ImageFormat::Png, alpha)) << "transparency " << alpha;
}

}  // namespace
