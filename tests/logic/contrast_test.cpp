#include "contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>

namespace tintbox {
namespace {

struct RatioCase {
    const char* name;
    ColourValue first, second;
    double ratio; // from WCAG's own worked figures and common checkers
};

void PrintTo(const RatioCase& row, std::ostream* out) {
    *out << row.name;
}

class ContrastRatioTest : public testing::TestWithParam<RatioCase> {};

TEST_P(ContrastRatioTest, MatchesTheKnownFigure) {
    const RatioCase& c = GetParam();
    EXPECT_NEAR(ContrastRatio(c.first, c.second), c.ratio, 0.005);
    EXPECT_DOUBLE_EQ(ContrastRatio(c.first, c.second), ContrastRatio(c.second, c.first));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContrastRatioTest,
    testing::Values(RatioCase{"black_on_white", 0x000000, 0xFFFFFF, 21.0},
                    RatioCase{"same_colour", 0x123456, 0x123456, 1.0},
                    RatioCase{"grey_767676_on_white", 0x767676, 0xFFFFFF, 4.54},
                    RatioCase{"grey_777777_on_white", 0x777777, 0xFFFFFF, 4.48},
                    RatioCase{"pure_red_on_white", 0x0000FF, 0xFFFFFF, 4.00},
                    RatioCase{"pure_blue_on_black", 0xFF0000, 0x000000, 2.44}),
    [](const testing::TestParamInfo<RatioCase>& row) { return std::string(row.param.name); });

TEST(RatioText, CutsOffAtTwoDecimalsNeverRoundingUp) {
    EXPECT_EQ(RatioText(4.4999), "4.49:1");
    EXPECT_EQ(RatioText(4.5), "4.50:1");
    EXPECT_EQ(RatioText(20.999), "20.99:1");
    EXPECT_EQ(RatioText(21.0), "21.00:1");
    EXPECT_EQ(RatioText(1.0), "1.00:1");
    // #777777 on white is 4.478:1: shown 4.47 and failing AA.
    const double grey = ContrastRatio(0x777777, 0xFFFFFF);
    EXPECT_EQ(RatioText(grey), "4.47:1");
    EXPECT_LT(grey, kAaRatio);
    EXPECT_GE(ContrastRatio(0x767676, 0xFFFFFF), kAaRatio);
}

struct ReadableCase {
    const char* name;
    ColourValue text, background;
};

void PrintTo(const ReadableCase& row, std::ostream* out) {
    *out << row.name;
}

// Hue and saturation as whole degrees and percents, as a user reads them.
std::pair<long, long> HueAndSaturation(ColourValue colour) {
    const double r = (colour & 0xFF) / 255.0, g = ((colour >> 8) & 0xFF) / 255.0,
                 b = ((colour >> 16) & 0xFF) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    const double chroma = high - low;
    if (chroma == 0)
        return {0, 0};
    const double hue = high == r   ? std::fmod((g - b) / chroma + 6, 6.0)
                       : high == g ? (b - r) / chroma + 2
                                   : (r - g) / chroma + 4;
    const double saturation = chroma / (1 - std::abs(high + low - 1));
    return {std::lround(hue * 60), std::lround(saturation * 100)};
}

class NearestReadableTest : public testing::TestWithParam<ReadableCase> {};

TEST_P(NearestReadableTest, ReachesAaWithTheSameHueByTheSmallestChangeOfLightness) {
    const ReadableCase& c = GetParam();
    const ColourValue readable = NearestReadableText(c.text, c.background);
    EXPECT_GE(ContrastRatio(readable, c.background), kAaRatio);
    const auto [hue, saturation] = HueAndSaturation(c.text);
    const auto [newHue, newSaturation] = HueAndSaturation(readable);
    // Black and white have no hue; rounding to whole channels moves a
    // colour's hue and saturation by a little.
    if (readable != 0 && readable != 0xFFFFFF && saturation > 0) {
        EXPECT_NEAR(double(newHue), double(hue), 3.0);
        EXPECT_NEAR(double(newSaturation), double(saturation), 3.0);
    }
    // One lightness step less of change would not pass.
    const auto lightness = [](ColourValue colour) {
        const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
        return (std::max({r, g, b}) + std::min({r, g, b})) / 2;
    };
    const int moved = lightness(readable) - lightness(c.text);
    const int back = moved > 0 ? -2 : 2;
    if (moved != 0 && saturation == 0) {
        const int grey = std::clamp(lightness(readable) + back, 0, 255);
        EXPECT_LT(ContrastRatio(grey * 0x010101, c.background), kAaRatio);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NearestReadableTest,
    testing::Values(ReadableCase{"grey_on_white_darkens", 0x777777, 0xFFFFFF},
                    ReadableCase{"grey_on_black_lightens", 0x555555, 0x000000},
                    ReadableCase{"white_on_white_goes_dark", 0xFFFFFF, 0xFFFFFF},
                    ReadableCase{"black_on_black_goes_light", 0x000000, 0x000000},
                    ReadableCase{"pure_red_on_white", 0x0000FF, 0xFFFFFF},
                    ReadableCase{"pure_blue_on_black", 0xFF0000, 0x000000},
                    ReadableCase{"pure_green_on_mid_grey", 0x00FF00, 0x808080},
                    ReadableCase{"yellow_on_white", 0x00FFFF, 0xFFFFFF},
                    ReadableCase{"mid_grey_on_mid_grey", 0x777777, 0x777777},
                    ReadableCase{"dark_blue_on_dark_red", 0x800000, 0x000080}),
    [](const testing::TestParamInfo<ReadableCase>& row) { return std::string(row.param.name); });

TEST(NearestReadable, APassingPairIsLeftAlone) {
    EXPECT_EQ(NearestReadableText(0x767676, 0xFFFFFF), 0x767676);
    EXPECT_EQ(NearestReadableText(0x000000, 0xFFFFFF), 0x000000);
}

TEST(NearestReadable, PicksTheNearerOfBlackAndWhiteSides) {
    // #777777 on white fails by a hair: one step darker, not all the way to white's side.
    EXPECT_EQ(NearestReadableText(0x777777, 0xFFFFFF), 0x767676);
}

TEST(RelativeLuminance, EndsAndTheLinearSegment) {
    EXPECT_EQ(RelativeLuminance(0x000000), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(0xFFFFFF), 1.0);
    // 10/255 = 0.0392 lies below the threshold 0.04045: divided by 12.92.
    EXPECT_DOUBLE_EQ(RelativeLuminance(0x0A0A0A), 10.0 / 255.0 / 12.92);
}

} // namespace
} // namespace tintbox
