/*
 * Checks NearestPassing against a brute-force search. For each row the result must be the same
 * colour as a scan of all 16,777,216 colours finds, or be absent when the scan finds none. The
 * scan looks for the colour closest in Oklab to the current colour that still meets the target
 * ratio against the other colour. Rows cover greys near the AA line, saturated hues, a pair that
 * no colour can pass, and one that passes already.
 */
#include "nearest_passing.h"

#include "contrast.h"
#include "web_colour.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>

namespace tintbox {
namespace {

constexpr ColourValue Rgb(int r, int g, int b) {
    // Puts red in the low byte, matching ColourValue's 0xBBGGRR layout; Rgb(0x33, 0x66, 0xFF) is
    // 0xFF6633.
    return r + 256 * g + 65536 * b;
}

// What a search of every colour finds: the reference the fix must equal.
std::optional<ColourValue> EveryColour(ColourValue current, ColourValue other, double target) {
    const Triple from = OklabOf(current);
    std::optional<ColourValue> best;
    double bestDistance = 0;
    // In (R, G, B) order, so that the first of equal distances stays.
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; ++g) {
            for (int b = 0; b < 256; ++b) {
                const ColourValue colour = Rgb(r, g, b);
                if (ContrastRatio(colour, other) < target)
                    continue;
                const double distance = DeltaEOk(OklabOf(colour), from);
                // The strict less-than keeps the first colour found among equal distances;
                // bestDistance is read only once best is set.
                if (!best || distance < bestDistance) {
                    best = colour;
                    bestDistance = distance;
                }
            }
        }
    }
    return best;
}

struct HardPair {
    const char* name;
    ColourValue current;
    ColourValue other;
    double target;
};

void PrintTo(const HardPair& row, std::ostream* out) {
    *out << row.name;
}

class NearestPassingTest : public testing::TestWithParam<HardPair> {};

TEST_P(NearestPassingTest, FindsWhatASearchOfEveryColourFinds) {
    const HardPair& pair = GetParam();
    // Where the current colour already meets the target, as black on white does at 7:1, the scan
    // finds that colour itself at distance zero, so the function must return it unchanged.
    const std::optional<ColourValue> found = NearestPassing(pair.current, pair.other, pair.target);
    const std::optional<ColourValue> expected = EveryColour(pair.current, pair.other, pair.target);
    // A row with no passing colour, such as AAA against mid grey, must give no result from either
    // side.
    ASSERT_EQ(found.has_value(), expected.has_value());
    if (found) {
        EXPECT_EQ(WebColour(*found), WebColour(*expected));
        EXPECT_GE(ContrastRatio(*found, pair.other), pair.target);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NearestPassingTest,
    testing::Values(
        HardPair{"mid_grey_on_white_AA", Rgb(0x77, 0x77, 0x77), Rgb(255, 255, 255), 4.5},
        HardPair{"saturated_blue_on_grey_AA", Rgb(0x33, 0x66, 0xFF), Rgb(0x80, 0x80, 0x80), 4.5},
        HardPair{"red_on_black_AAA", Rgb(255, 0, 0), Rgb(0, 0, 0), 7.0},
        HardPair{"green_on_white_AAA", Rgb(0, 255, 0), Rgb(255, 255, 255), 7.0},
        HardPair{"yellow_on_white_large", Rgb(255, 255, 0), Rgb(255, 255, 255), 3.0},
        HardPair{"near_threshold", Rgb(0x76, 0x76, 0x77), Rgb(255, 255, 255), 4.5},
        HardPair{"mid_grey_background_AAA_impossible", Rgb(0x80, 0x80, 0x80), Rgb(0x77, 0x77, 0x77),
                 7.0},
        HardPair{"grey_text_on_mid_grey_AA", Rgb(0x70, 0x70, 0x70), Rgb(0x76, 0x76, 0x76), 4.5},
        HardPair{"orange_background_for_black_text", Rgb(0xFF, 0x80, 0x00), Rgb(0, 0, 0), 7.0},
        HardPair{"blue_on_blue_AA", Rgb(0, 0, 0xFF), Rgb(0, 0, 0x80), 4.5},
        HardPair{"passes_already", Rgb(0, 0, 0), Rgb(255, 255, 255), 7.0}));

} // namespace
} // namespace tintbox
