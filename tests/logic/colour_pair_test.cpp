#include "colour_pair.h"
#include "contrast.h"
#include "pair_commands.h"

#include <gtest/gtest.h>

namespace tintbox {
namespace {

class BarsView : public MixerView {
public:
    std::array<ChannelValue, 6> values{255, 254, 255, 0, 0, 0};

    ChannelValue Value(ScrollBar bar) const override {
        return values[static_cast<std::size_t>(bar)];
    }
    void SetSampleBackColour(ColourValue) override {}
    void SetSampleForeColour(ColourValue) override {}
    void SetCaption(Readout, std::string_view) override {}
};

TEST(ColourPair, ReadsEachGroupsBarsAndGivesThemBack) {
    BarsView view;
    view.values = {1, 2, 3, 250, 251, 252};
    const ColourPair pair = CurrentPair(view);
    EXPECT_EQ(pair.background, ComposeColour(1, 2, 3));
    EXPECT_EQ(pair.text, ComposeColour(250, 251, 252));
    EXPECT_EQ(BarValues(pair), view.values);
}

TEST(ColourPair, DescriptionAndVerdictLine) {
    const BarsView view;
    const ColourPair pair = CurrentPair(view);
    EXPECT_EQ(PairDescription(pair),
              "背景 #FFFEFF、文字 #000000、コントラスト比 20.87:1、AA 合格、AAA 合格");
    EXPECT_EQ(VerdictLine(pair), "コントラスト比 20.87:1　AA 合格　AAA 合格");
    // #777777 on white: 4.478:1 fails AA and AAA; #767676 passes AA only.
    EXPECT_EQ(VerdictLine({0xFFFFFF, 0x777777}), "コントラスト比 4.47:1　AA 不合格　AAA 不合格");
    EXPECT_EQ(VerdictLine({0xFFFFFF, 0x767676}), "コントラスト比 4.54:1　AA 合格　AAA 不合格");
}

TEST(ColourCommands, WhatEachAsksOfTheWindow) {
    ColourCommands commands;
    const ColourPair pair{ComposeColour(255, 254, 255), 0};
    EXPECT_EQ(commands.Run(ColourCommand::CopyCss, pair, "").copy,
              "color: #000000; background-color: #FFFEFF;");
    EXPECT_EQ(commands.Run(ColourCommand::CopyBackground, pair, "").copy, "#FFFEFF");
    EXPECT_EQ(commands.Run(ColourCommand::Swap, pair, "").pair, (ColourPair{0, pair.background}));
    EXPECT_EQ(commands.Run(ColourCommand::PasteBackground, pair, " #369\n").pair,
              (ColourPair{ComposeColour(0x33, 0x66, 0x99), 0}));
    EXPECT_EQ(commands.Run(ColourCommand::PasteText, pair, "rgb(1, 2, 3)").pair,
              (ColourPair{pair.background, ComposeColour(1, 2, 3)}));
    EXPECT_EQ(commands.Run(ColourCommand::CopyVerdict, pair, "").copy,
              "コントラスト比 20.87:1　AA 合格　AAA 合格");
    // The panel is the window's own: nothing for the clipboard or the bars.
    EXPECT_TRUE(commands.CanRun(ColourCommand::ShowVerdict, pair, ""));
    EXPECT_FALSE(commands.Run(ColourCommand::ShowVerdict, pair, "").copy ||
                 commands.Run(ColourCommand::ShowVerdict, pair, "").pair);
    // Nothing to do: no colour on the clipboard, a pair that passes.
    for (const ColourCommand command :
         {ColourCommand::PasteBackground, ColourCommand::PasteText, ColourCommand::FixTextAa}) {
        EXPECT_FALSE(commands.CanRun(command, pair, "#12345G"));
        const CommandOutcome outcome = commands.Run(command, pair, "#12345G");
        EXPECT_FALSE(outcome.copy || outcome.pair);
    }
}

// Each fix: the colour it sets and how far that is, or why it cannot run.
TEST(ColourCommands, FixesSayWhatTheySetOrWhyNot) {
    ColourCommands commands;
    const ColourPair failing{0xFFFFFF, 0x777777}; // #777777 on white: 4.48:1
    // Green and blue a step down: nearer to the eye than all three.
    EXPECT_EQ(commands.Detail(ColourCommand::FixTextAa, failing, ""), "#777676、ほとんど同じ");
    EXPECT_EQ(commands.Run(ColourCommand::FixTextAa, failing, "").pair,
              (ColourPair{0xFFFFFF, 0x767677}));
    EXPECT_EQ(commands.Detail(ColourCommand::FixTextLarge, failing, ""),
              "すでに大きな文字の AA 合格");
    EXPECT_FALSE(commands.CanRun(ColourCommand::FixTextLarge, failing, ""));
    EXPECT_EQ(commands.Detail(ColourCommand::FixTextAaa, {0xFFFFFF, 0}, ""), "すでに AAA 合格");
    // Against a mid grey no text colour reaches 7:1; the item points to the other colour.
    const ColourPair grey{0x777777, 0x808080};
    EXPECT_FALSE(commands.CanRun(ColourCommand::FixTextAaa, grey, ""));
    EXPECT_EQ(commands.Detail(ColourCommand::FixTextAaa, grey, ""),
              "背景が中間の明るさのため、文字色だけでは AAA に届きません（「背景色を AAA に」で）");
    EXPECT_EQ(
        commands.Detail(ColourCommand::FixBackgroundAaa, grey, ""),
        "文字色が中間の明るさのため、背景色だけでは AAA に届きません（「文字色を AAA に」で）");
    // Each sets a colour that passes, the other colour untouched.
    for (const ColourCommand fix :
         {ColourCommand::FixTextAa, ColourCommand::FixBackgroundAa, ColourCommand::FixTextLarge}) {
        const ColourPair fixed = *commands.Run(fix, grey, "").pair;
        EXPECT_TRUE(fixed.text == grey.text || fixed.background == grey.background);
        EXPECT_GE(ContrastRatio(fixed.text, fixed.background),
                  fix == ColourCommand::FixTextLarge ? 3.0 : 4.5);
    }
}

TEST(ColourCommands, FixDistanceInWords) {
    EXPECT_EQ(FixDistanceWords(0.0199), "ほとんど同じ");
    EXPECT_EQ(FixDistanceWords(0.02), "わずかに違う");
    EXPECT_EQ(FixDistanceWords(0.0999), "わずかに違う");
    EXPECT_EQ(FixDistanceWords(0.1), "はっきり違う");
}

} // namespace
} // namespace tintbox
