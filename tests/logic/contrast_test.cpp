#include "contrast.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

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

TEST(RelativeLuminance, EndsAndTheLinearSegment) {
    EXPECT_EQ(RelativeLuminance(0x000000), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(0xFFFFFF), 1.0);
    // 10/255 = 0.0392 lies below the threshold 0.04045: divided by 12.92.
    EXPECT_DOUBLE_EQ(RelativeLuminance(0x0A0A0A), 10.0 / 255.0 / 12.92);
}

} // namespace
} // namespace tintbox
