#include "web_colour.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace tintbox {
namespace {

TEST(WebColour, TwoUpperCaseDigitsAChannelRedFirst) {
    EXPECT_EQ(WebColour(ComposeColour(0, 10, 255)), "#000AFF");
    EXPECT_EQ(WebColour(ComposeColour(255, 254, 255)), "#FFFEFF");
    EXPECT_EQ(WebColour(0), "#000000");
    EXPECT_EQ(WebColour(ComposeColour(18, 52, 86)), "#123456");
}

TEST(CssPair, TextColourFirstExactly) {
    EXPECT_EQ(CssPair(0, ComposeColour(255, 254, 255)),
              "color: #000000; background-color: #FFFEFF;");
}

struct ParseCase {
    const char* name;
    const char* text;
    std::optional<ColourValue> colour;
};

void PrintTo(const ParseCase& row, std::ostream* out) {
    *out << row.name;
}

class ParseColourTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseColourTest, ReadsOnlyOneWholeColour) {
    EXPECT_EQ(ParseColour(GetParam().text), GetParam().colour);
}

constexpr ColourValue Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseColourTest,
    testing::Values(ParseCase{"short_hex_doubles_each_digit", "#369", Rgb(0x33, 0x66, 0x99)},
                    ParseCase{"long_hex", "#12AbEf", Rgb(0x12, 0xAB, 0xEF)},
                    ParseCase{"hex_without_hash", "ffFEff", Rgb(255, 254, 255)},
                    ParseCase{"rgb", "rgb(1, 2, 3)", Rgb(1, 2, 3)},
                    ParseCase{"rgb_upper_case_without_spaces", "RGB(255,0,128)", Rgb(255, 0, 128)},
                    ParseCase{"rgb_spaces_inside", "rgb(  0 ,10 ,  255  )", Rgb(0, 10, 255)},
                    ParseCase{"white_space_around", " \t#FFFFFF\r\n", Rgb(255, 255, 255)},
                    ParseCase{"empty", "", std::nullopt},
                    ParseCase{"only_white_space", " \n", std::nullopt},
                    ParseCase{"not_a_hex_digit", "#12345G", std::nullopt},
                    ParseCase{"alpha", "#11223344", std::nullopt},
                    ParseCase{"short_alpha", "#1234", std::nullopt},
                    ParseCase{"three_digits_without_hash", "369", std::nullopt},
                    ParseCase{"rgba", "rgba(1, 2, 3, 0.5)", std::nullopt},
                    ParseCase{"rgb_with_four_channels", "rgb(1, 2, 3, 4)", std::nullopt},
                    ParseCase{"rgb_with_two_channels", "rgb(1, 2)", std::nullopt},
                    ParseCase{"channel_out_of_range", "rgb(256, 0, 0)", std::nullopt},
                    ParseCase{"negative_channel", "rgb(-1, 0, 0)", std::nullopt},
                    ParseCase{"percent_channel", "rgb(100%, 0, 0)", std::nullopt},
                    ParseCase{"empty_channel", "rgb(, 0, 0)", std::nullopt},
                    ParseCase{"space_before_parenthesis", "rgb (1, 2, 3)", std::nullopt},
                    ParseCase{"extra_text", "color: #FFFFFF;", std::nullopt},
                    ParseCase{"two_colours", "#FFF #000", std::nullopt},
                    ParseCase{"hash_alone", "#", std::nullopt}),
    [](const testing::TestParamInfo<ParseCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace tintbox
