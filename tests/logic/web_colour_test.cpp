/*
 * Checks that WebColour writes a packed colour from ComposeColour as #RRGGBB with upper-case
 * digits, and that CssPair puts the text colour before the background.
 */
#include "web_colour.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace tintbox
