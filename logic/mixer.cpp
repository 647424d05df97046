/*
 * Every scroll-bar handler funnels into ChannelChange with its own row of kChannelBindings.
 * ChannelChange reads the group's three bars, composes them into one colour for the sample box and
 * writes the moved bar's value into that bar's two readouts. The handlers differ only by the index
 * they pass, which must follow ScrollBar order.
 */
#include "mixer.h"

#include <cstddef>

namespace tintbox {

std::array<ScrollBar, 3> GroupScrollBars(ColourGroup group) {
    if (group == ColourGroup::Background)
        return {ScrollBar::HScroll1, ScrollBar::HScroll2, ScrollBar::HScroll3};
    return {ScrollBar::HScroll4, ScrollBar::HScroll5, ScrollBar::HScroll6};
}

void ChannelChange(MixerView& view, const ChannelBinding& binding) {
    // All three channels are read afresh on every call: the colours live only
    // in the window, and nothing is remembered between calls.
    const std::array<ScrollBar, 3> bars = GroupScrollBars(binding.group);
    std::array<ChannelValue, 3> values{};
    for (std::size_t i = 0; i < bars.size(); ++i)
        values[i] = view.Value(bars[i]);

    const ColourValue colour = ComposeColour(values[0], values[1], values[2]);
    if (binding.group == ColourGroup::Background)
        view.SetSampleBackColour(colour);
    else
        view.SetSampleForeColour(colour);

    // binding.channel, Red to Blue, indexes values 0 to 2, the same order in which GroupScrollBars
    // returned the bars.
    const ChannelValue own = values[static_cast<std::size_t>(binding.channel)];
    view.SetCaption(binding.decimalReadout, DecimalText(own));
    view.SetCaption(binding.hexReadout, HexText(own));
}

// Each index is its bar's row: HScroll4 is row 3, the Text group's Red.
void HScroll1_Change(MixerView& view) {
    ChannelChange(view, kChannelBindings[0]);
}
void HScroll2_Change(MixerView& view) {
    ChannelChange(view, kChannelBindings[1]);
}
void HScroll3_Change(MixerView& view) {
    ChannelChange(view, kChannelBindings[2]);
}
void HScroll4_Change(MixerView& view) {
    ChannelChange(view, kChannelBindings[3]);
}
void HScroll5_Change(MixerView& view) {
    ChannelChange(view, kChannelBindings[4]);
}
void HScroll6_Change(MixerView& view) {
    ChannelChange(view, kChannelBindings[5]);
}

} // namespace tintbox
