#pragma once

// The pair of colours the mixer makes, as its scroll bars set them, and what
// is said of the pair: the verdict line of the sample box's menu and the
// description that its tooltip and a screen reader give. This reads the
// bars through MixerView and sets nothing; the windows set the bars.

#include "colour.h"
#include "mixer.h"

#include <array>
#include <string>

namespace tintbox {

struct ColourPair {
    ColourValue background;
    ColourValue text;

    friend bool operator==(const ColourPair&, const ColourPair&) = default;
};

// The colours of the two groups' scroll bars, the values the readouts show.
ColourPair CurrentPair(const MixerView& view);

// The value each scroll bar takes to show pair, in ScrollBar order.
std::array<ChannelValue, 6> BarValues(const ColourPair& pair);

// "コントラスト比 20.87:1　AA 合格　AAA 合格": the ratio cut off at two
// decimals and the verdicts for the sample's normal-size text.
std::string VerdictLine(const ColourPair& pair);

// "背景 #FFFEFF、文字 #000000、コントラスト比 20.87:1、AA 合格、AAA 合格".
std::string PairDescription(const ColourPair& pair);

} // namespace tintbox
