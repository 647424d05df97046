/*
 * Checks the helpers used when a colour is taken for one side of the pair. PortalColour turns
 * three channel fractions into a packed colour, rounding to the nearest step and giving nothing
 * for NaN. PickRoleOf says which side a command takes, if any. OtherColour and WithTaken read and
 * replace the sides of a ColourPair. PickedLine words the result together with its contrast ratio
 * against the other side.
 */
#include "picked_colour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tintbox {
namespace {

// Each channel rounded to the nearest step, where cutting would lose one.
TEST(PickedColour, PortalChannelsRoundToTheNearestStep) {
    // Packed values hold red in the low byte and blue in the high one, so red 0.5 becomes 128,
    // 0x80, at the right end of 0x00FF80.
    const struct {
        double red, green, blue;
        ColourValue colour;
    } cases[] = {
        {0.5, 0.999, 0.0, 0x00FF80},               // 127.5 up to 128; 254.7 up to 255
        {1.0, 0.0019, 0.0021, 0x0100FF},           // 0.48 down to 0; 0.54 up to 1
        {0.2, 0.4, 0.6, 0x996633},                 // 51, 102, 153 exactly
        {127.0 / 255, 127.4 / 255, 0.0, 0x007F7F}, // 127 and 127.4 both 127
        {1.0000001, -0.0000001, 0.5, 0x8000FF},    // a hair outside, clamped
    };
    for (const auto& c : cases)
        EXPECT_EQ(PortalColour(c.red, c.green, c.blue), c.colour) << c.red << " " << c.green;
    // A NaN channel gives no colour at all, not a clamped one.
    EXPECT_FALSE(PortalColour(std::numeric_limits<double>::quiet_NaN(), 0, 0));
}

TEST(PickedColour, EachCommandTakesItsColourAndLeavesTheOther) {
    const ColourPair pair{0xFFFFFF, 0x000000};
    EXPECT_EQ(PickRoleOf(ColourCommand::PickBackground), PickRole::Background);
    EXPECT_EQ(PickRoleOf(ColourCommand::PickText), PickRole::Text);
    // Swap takes neither side, so it has no role.
    EXPECT_FALSE(PickRoleOf(ColourCommand::Swap));
    EXPECT_EQ(OtherColour(pair, PickRole::Background), 0x000000);
    EXPECT_EQ(OtherColour(pair, PickRole::Text), 0xFFFFFF);
    // ColourPair lists the background first, then the text.
    EXPECT_EQ(WithTaken(pair, PickRole::Background, 0x336699), (ColourPair{0x336699, 0x000000}));
    EXPECT_EQ(WithTaken(pair, PickRole::Text, 0x336699), (ColourPair{0xFFFFFF, 0x336699}));
}

TEST(PickedColour, LineNamesTheColourAndItsRatioWithTheOther) {
    // The picked colour is written in web order, red first: 0x00CCFF holds red 0xFF in its low
    // byte and reads #FFCC00.
    EXPECT_EQ(PickedLine(PickRole::Background, 0x00CCFF, 0x000000),
              "#FFCC00　文字色 #000000 とのコントラスト比 13.88:1");
    EXPECT_EQ(PickedLine(PickRole::Text, 0x777777, 0xFFFFFF),
              "#777777　背景色 #FFFFFF とのコントラスト比 4.47:1");
}

} // namespace
} // namespace tintbox
