/*
 * Tests ComposeColour and the two channel-to-text helpers against fixed tables. The ComposeColour
 * rows fix the layout: red in the low byte, green in the middle and blue in the high byte. The
 * text helpers are also checked against printf for every channel value from 0 to 255.
 */
#include "colour.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace tintbox {
namespace {

// One table row. Its name labels both the generated test and its failure messages.
struct ComposeCase {
    const char* name;
    ChannelValue red, green, blue;
    ColourValue colour;
};

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const ComposeCase& row, std::ostream* out) {
    *out << row.name;
}

class ComposeColourTest : public testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeColourTest, PutsRedLowGreenMiddleBlueHigh) {
    const ComposeCase& c = GetParam();
    EXPECT_EQ(ComposeColour(c.red, c.green, c.blue), c.colour);
}

// Each instance is named by its row, so row names must be unique identifiers. The "mixed" row
// shows the packing: 18, 52 and 86 are 0x12, 0x34 and 0x56, and they give 0x563412.
INSTANTIATE_TEST_SUITE_P(
    Table, ComposeColourTest,
    testing::Values(ComposeCase{"black", 0, 0, 0, 0}, ComposeCase{"white", 255, 255, 255, 16777215},
                    ComposeCase{"red", 255, 0, 0, 255}, ComposeCase{"green", 0, 255, 0, 65280},
                    ComposeCase{"blue", 0, 0, 255, 16711680},
                    ComposeCase{"mixed", 18, 52, 86, 0x563412},
                    ComposeCase{"greenOneBelowWhite", 255, 254, 255, 16776959}),
    [](const auto& row) { return std::string(row.param.name); });

struct TextCase {
    ChannelValue value;
    const char* decimal;
    const char* hex;
};

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const TextCase& row, std::ostream* out) {
    *out << row.value;
}

class TextFormTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextFormTest, RendersWithoutPaddingOrPrefix) {
    const TextCase& c = GetParam();
    EXPECT_EQ(DecimalText(c.value), c.decimal);
    EXPECT_EQ(HexText(c.value), c.hex);
}

// Instance names are "value" plus the channel number, so each value may appear only once. The rows
// cover single digits, the step from one to two digits (9 to 10 decimal, F to 10 hex) and the top
// value.
INSTANTIATE_TEST_SUITE_P(Table, TextFormTest,
                         testing::Values(TextCase{0, "0", "0"}, TextCase{7, "7", "7"},
                                         TextCase{9, "9", "9"}, TextCase{10, "10", "A"},
                                         TextCase{15, "15", "F"}, TextCase{16, "16", "10"},
                                         TextCase{171, "171", "AB"}, TextCase{254, "254", "FE"},
                                         TextCase{255, "255", "FF"}),
                         [](const auto& row) { return "value" + std::to_string(row.param.value); });

TEST(TextForms, AgreeWithPrintfForEveryChannelValue) {
    for (int v = 0; v < 256; ++v) {
        char decimal[8];
        char hex[8];
        std::snprintf(decimal, sizeof decimal, "%d", v);
        // %X takes an unsigned value and gives upper-case digits with no padding, the form HexText
        // must match.
        std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(v));
        EXPECT_EQ(DecimalText(static_cast<ChannelValue>(v)), decimal);
        EXPECT_EQ(HexText(static_cast<ChannelValue>(v)), hex);
    }
}

} // namespace
} // namespace tintbox
