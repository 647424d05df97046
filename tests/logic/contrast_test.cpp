/*
 * Checks the contrast functions against fixed figures: ContrastRatio against a table of pairs with
 * known ratios, RatioText's two-decimal cut, and RelativeLuminance at black, white and the linear
 * low segment. Colours are written 0xBBGGRR, so 0x0000FF is red.
 */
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
    // The 0.005 tolerance matches the two decimals the figures are given in; the second check
    // requires the ratio not to depend on argument order, so the lighter colour need not come
    // first.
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
    // Truncation shows 4.47 although the table rounds this ratio to 4.48, so the text never claims
    // more than the ratio; the AA line of 4.5 falls between the two greys.
    EXPECT_EQ(RatioText(grey), "4.47:1");
    EXPECT_LT(grey, kAaRatio);
    EXPECT_GE(ContrastRatio(0x767676, 0xFFFFFF), kAaRatio);
}

TEST(RelativeLuminance, EndsAndTheLinearSegment) {
    EXPECT_EQ(RelativeLuminance(0x000000), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(0xFFFFFF), 1.0);
    // 10/255 = 0.0392 lies below the threshold 0.04045: divided by 12.92.
    EXPECT_DOUBLE_EQ(RelativeLuminance(0x0A0A0A), 10.0 / 255.0 / 12.92);
}

} // namespace
} // namespace tintbox
