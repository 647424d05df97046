#include "colour_pair.h"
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
         {ColourCommand::PasteBackground, ColourCommand::PasteText, ColourCommand::Adjust}) {
        EXPECT_FALSE(commands.CanRun(command, pair, "#12345G"));
        const CommandOutcome outcome = commands.Run(command, pair, "#12345G");
        EXPECT_FALSE(outcome.copy || outcome.pair);
    }
    const ColourPair failing{0xFFFFFF, 0x777777};
    ASSERT_TRUE(commands.CanRun(ColourCommand::Adjust, failing, ""));
    EXPECT_EQ(commands.Run(ColourCommand::Adjust, failing, "").pair,
              (ColourPair{0xFFFFFF, 0x767676}));
}

} // namespace
} // namespace tintbox
