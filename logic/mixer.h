#pragma once

// The six change handlers and the window operations they need.
//
// A handler reads its group's three scroll bars through MixerView, composes
// the group's colour, sets it on the sample box and writes its own channel's
// decimal and hexadecimal readouts. Handlers keep no state and create nothing;
// they do not know which toolkit draws the window, nor how a change is noticed.

#include "colour.h"

#include <array>
#include <string_view>

namespace tintbox {

enum class ScrollBar { HScroll1, HScroll2, HScroll3, HScroll4, HScroll5, HScroll6 };

// The twelve value readouts, named after their labels.
enum class Readout {
    Label10,
    Label11,
    Label12,
    Label13,
    Label14,
    Label15,
    Label16,
    Label17,
    Label18,
    Label19,
    Label20,
    Label21,
};

// Background colours the sample box's background, Text its characters.
enum class ColourGroup { Background, Text };

// A scroll bar's place in its group.
enum class Channel { Red, Green, Blue };

// What the handlers ask of the window. The window layer implements it over
// its real controls; tests implement it over a record of calls.
class MixerView {
public:
    virtual ~MixerView() = default;

    virtual ChannelValue Value(ScrollBar bar) const = 0;
    // Both repaint the whole sample box, its text included.
    virtual void SetSampleBackColour(ColourValue colour) = 0;
    virtual void SetSampleForeColour(ColourValue colour) = 0;
    virtual void SetCaption(Readout readout, std::string_view text) = 0;
};

// One row per scroll bar: the group it mixes, its channel in the group and
// the two readouts of that channel.
struct ChannelBinding {
    ScrollBar bar;
    ColourGroup group;
    Channel channel;
    Readout decimalReadout;
    Readout hexReadout;
};

inline constexpr std::array<ChannelBinding, 6> kChannelBindings = [] {
    using enum ColourGroup;
    using enum Channel;
    return std::array<ChannelBinding, 6>{{
        {ScrollBar::HScroll1, Background, Red, Readout::Label10, Readout::Label16},
        {ScrollBar::HScroll2, Background, Green, Readout::Label11, Readout::Label17},
        {ScrollBar::HScroll3, Background, Blue, Readout::Label12, Readout::Label18},
        {ScrollBar::HScroll4, Text, Red, Readout::Label13, Readout::Label19},
        {ScrollBar::HScroll5, Text, Green, Readout::Label14, Readout::Label20},
        {ScrollBar::HScroll6, Text, Blue, Readout::Label15, Readout::Label21},
    }};
}();

// The red, green and blue scroll bars of a group, in that order.
std::array<ScrollBar, 3> GroupScrollBars(ColourGroup group);

// The work of every handler, over its row of kChannelBindings.
void ChannelChange(MixerView& view, const ChannelBinding& binding);

void HScroll1_Change(MixerView& view);
void HScroll2_Change(MixerView& view);
void HScroll3_Change(MixerView& view);
void HScroll4_Change(MixerView& view);
void HScroll5_Change(MixerView& view);
void HScroll6_Change(MixerView& view);

using ChangeHandler = void (*)(MixerView&);

// The handler of each scroll bar, in ScrollBar order, for the event wiring.
inline constexpr std::array<ChangeHandler, 6> kChangeHandlers{
    HScroll1_Change, HScroll2_Change, HScroll3_Change,
    HScroll4_Change, HScroll5_Change, HScroll6_Change,
};

} // namespace tintbox
