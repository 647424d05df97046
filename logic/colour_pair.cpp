/*
 * Converts between the mixer's six scroll bars and a pair of colours, and words the pair for the
 * sample box. CurrentPair composes each group's three bars, read through MixerView. BarValues
 * splits each colour back into bytes by the group and channel that each binding names. VerdictLine
 * and PairDescription share one ratio-and-verdicts phrase; they differ in the separator and in
 * whether the colours' web forms come first.
 */
#include "colour_pair.h"

#include "contrast.h"
#include "verdicts.h"
#include "web_colour.h"

#include <cstddef>

namespace tintbox {

namespace {

ColourValue GroupColour(const MixerView& view, ColourGroup group) {
    const std::array<ScrollBar, 3> bars = GroupScrollBars(group);
    return ComposeColour(view.Value(bars[0]), view.Value(bars[1]), view.Value(bars[2]));
}

// "コントラスト比 20.87:1", "AA 合格" and "AAA 合格", joined by separator.
std::string RatioAndVerdicts(const ColourPair& pair, const std::string& separator) {
    return "コントラスト比 " + RatioText(ContrastRatio(pair.text, pair.background)) + separator +
           VerdictWords(pair, separator);
}

} // namespace

ColourPair CurrentPair(const MixerView& view) {
    return {GroupColour(view, ColourGroup::Background), GroupColour(view, ColourGroup::Text)};
}

std::array<ChannelValue, 6> BarValues(const ColourPair& pair) {
    std::array<ChannelValue, 6> values{};
    for (const ChannelBinding& binding : kChannelBindings) {
        const ColourValue colour =
            binding.group == ColourGroup::Background ? pair.background : pair.text;
        // The byte is picked by eight times the channel's integer value, so channel values 0, 1
        // and 2 line up with ColourValue's red, green and blue bytes.
        const int shift = 8 * static_cast<int>(binding.channel);
        values[static_cast<std::size_t>(binding.bar)] =
            static_cast<ChannelValue>((colour >> shift) & 0xFF);
    }
    return values;
}

std::string VerdictLine(const ColourPair& pair) {
    return RatioAndVerdicts(pair, "　");
}

std::string PairDescription(const ColourPair& pair) {
    return "背景 " + WebColour(pair.background) + "、文字 " + WebColour(pair.text) + "、" +
           RatioAndVerdicts(pair, "、");
}

} // namespace tintbox
