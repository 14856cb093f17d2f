// The one-pixel background images, saved and loaded back: exact pixels for PNG, a small
// tolerance for the lossy JPEG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include <wx/image.h>
#include <wx/log.h>

#include "generator/background_image.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace {

class SavedImageTest : public ::testing::Test {
protected:
    std::string Save(const wxImage& image, const char* name, wxBitmapType type)
    {
        const std::string path = folder_.Child(name);
        EXPECT_TRUE(image.SaveFile(path, type)) << path;
        return path;
    }

    TempFolder folder_;
};

std::vector<unsigned char> ReadBytes(const std::string& path)
{
    const std::string bytes = ReadFileBytes(path);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

struct AlphaCase {
    int transparency;
    int alpha;
};

class PngAlphaTest : public SavedImageTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(PngAlphaTest, PngKeepsColourAndTwiceTheTransparencyAsAlpha)
{
    const RgbColour colour{18, 52, 86};
    const std::string path =
        Save(BuildBackgroundImage(colour, ImageFormat::Png, GetParam().transparency), "link_bg.png",
             wxBITMAP_TYPE_PNG);

    // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4), bit depth, colour type.
    const std::vector<unsigned char> bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 25u);
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(bytes[24], 8) << "bits per channel";
    EXPECT_EQ(bytes[25], 6) << "colour type RGB with alpha";

    wxImage loaded(path, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(loaded.IsOk());
    EXPECT_EQ(loaded.GetWidth(), 1);
    EXPECT_EQ(loaded.GetHeight(), 1);
    ASSERT_TRUE(loaded.HasAlpha());
    EXPECT_EQ(loaded.GetAlpha(0, 0), GetParam().alpha);
    EXPECT_EQ(loaded.GetRed(0, 0), colour.red);
    EXPECT_EQ(loaded.GetGreen(0, 0), colour.green);
    EXPECT_EQ(loaded.GetBlue(0, 0), colour.blue);
}

INSTANTIATE_TEST_SUITE_P(BackgroundImage, PngAlphaTest,
                         ::testing::Values(AlphaCase{0, 0}, AlphaCase{35, 70}, AlphaCase{50, 100},
                                           AlphaCase{90, 180}, AlphaCase{100, 200},
                                           AlphaCase{128, 0}, AlphaCase{130, 4}),
                         [](const ::testing::TestParamInfo<AlphaCase>& info) {
                             return "Transparency" + std::to_string(info.param.transparency);
                         });

struct JpegCase {
    const char* name;
    RgbColour colour;
    int transparency;
};

class JpegColourTest : public SavedImageTest, public ::testing::WithParamInterface<JpegCase> {};

TEST_P(JpegColourTest, JpegCarriesTheColourAloneWithinAFewUnits)
{
    const JpegCase& example = GetParam();
    const wxImage image = BuildBackgroundImage(example.colour, ImageFormat::Jpeg, example.transparency);
    EXPECT_FALSE(image.HasAlpha());
    const std::string path = Save(image, "hover_bg.jpg", wxBITMAP_TYPE_JPEG);

    const std::vector<unsigned char> bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8) << "JPEG start of image";

    wxImage loaded(path, wxBITMAP_TYPE_JPEG);
    ASSERT_TRUE(loaded.IsOk());
    EXPECT_EQ(loaded.GetWidth(), 1);
    EXPECT_EQ(loaded.GetHeight(), 1);
    EXPECT_FALSE(loaded.HasAlpha());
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

TEST(BackgroundImage, InMemoryPixelIsExactlyTheColour)
{
    const RgbColour colour{1, 2, 253};
    const wxImage image = BuildBackgroundImage(colour, ImageFormat::Png, 35);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetSize(), wxSize(1, 1));
    EXPECT_EQ(image.GetRed(0, 0), 1);
    EXPECT_EQ(image.GetGreen(0, 0), 2);
    EXPECT_EQ(image.GetBlue(0, 0), 253);
    EXPECT_EQ(image.GetAlpha(0, 0), 70);
}

}  // namespace
