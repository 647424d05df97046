/*
 * Drives the scroll-bar change handlers through a recording MixerView and compares the exact
 * sequence of reads and writes each one performs. A handler reads the three bars of its group,
 * sets the sample's back or fore colour to their packed value, then writes its channel's decimal
 * readout and then its hex readout. The tests also check the kChangeHandlers table against
 * kChannelBindings, and check that a handler run twice on unchanged bars repeats itself.
 */
#include "mixer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace tintbox {
namespace {

// The controls by their numbers, as the event convention names them.
std::string Name(ScrollBar bar) {
    // ScrollBar values 0 to 5 give HScroll1 to HScroll6.
    return "HScroll" + std::to_string(static_cast<int>(bar) + 1);
}
std::string Name(Readout readout) {
    // Readouts number from Label10: the expected logs show the decimal readouts as Label10 to
    // Label15 and the hex ones as Label16 to Label21.
    return "Label" + std::to_string(static_cast<int>(readout) + 10);
}

// A window that only remembers: scroll bar values to hand out, and a log of
// every operation a handler performs on it.
class RecordingView : public MixerView {
public:
    // Starts as white background bars and black text bars, which a handler sees when a test sets
    // nothing.
    std::array<ChannelValue, 6> values{255, 255, 255, 0, 0, 0};
    // Mutable because Value is const yet must log each read.
    mutable std::vector<std::string> log;

    ChannelValue Value(ScrollBar bar) const override {
        log.push_back("read " + Name(bar));
        return values[static_cast<std::size_t>(bar)];
    }
    void SetSampleBackColour(ColourValue colour) override {
        log.push_back("back " + std::to_string(colour));
    }
    void SetSampleForeColour(ColourValue colour) override {
        log.push_back("fore " + std::to_string(colour));
    }
    void SetCaption(Readout readout, std::string_view text) override {
        log.push_back(Name(readout) + " = " + std::string(text));
    }
};

TEST(Handlers, GreenBackgroundStepFromWhite) {
    RecordingView view;
    view.values[1] = 254;
    // 255 + 254*256 + 255*65536 = 16776959, so the packed colour puts the first bar in the low
    // byte; the hex readout of 254 is FE.
    HScroll2_Change(view);
    EXPECT_EQ(view.log,
              (std::vector<std::string>{"read HScroll1", "read HScroll2", "read HScroll3",
                                        "back 16776959", "Label11 = 254", "Label17 = FE"}));
}

struct HandlerCase {
    const char* name;
    ChangeHandler handler;
    std::array<ChannelValue, 6> values;
    std::vector<std::string> expected;
};

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const HandlerCase& row, std::ostream* out) {
    *out << row.name;
}

class EachHandler : public testing::TestWithParam<HandlerCase> {};

// Distinct values in every channel show that a handler reads all of its own
// group, none of the other, and writes only its own channel's readouts.
TEST_P(EachHandler, ReadsItsGroupSetsItsColourWritesItsReadouts) {
    const HandlerCase& c = GetParam();
    RecordingView view;
    view.values = c.values;
    c.handler(view);
    EXPECT_EQ(view.log, c.expected);
}

// Packs to background 18 + 52*256 + 86*65536 = 5649426 and text 10 + 171*256 + 0 = 43786; the hex
// readouts 12, 34, 56, A, AB and 0 show there is no zero padding.
constexpr std::array<ChannelValue, 6> kDistinct{18, 52, 86, 10, 171, 0};

INSTANTIATE_TEST_SUITE_P(
    Table, EachHandler,
    testing::Values(HandlerCase{"HScroll1",
                                HScroll1_Change,
                                kDistinct,
                                {"read HScroll1", "read HScroll2", "read HScroll3", "back 5649426",
                                 "Label10 = 18", "Label16 = 12"}},
                    HandlerCase{"HScroll2",
                                HScroll2_Change,
                                kDistinct,
                                {"read HScroll1", "read HScroll2", "read HScroll3", "back 5649426",
                                 "Label11 = 52", "Label17 = 34"}},
                    HandlerCase{"HScroll3",
                                HScroll3_Change,
                                kDistinct,
                                {"read HScroll1", "read HScroll2", "read HScroll3", "back 5649426",
                                 "Label12 = 86", "Label18 = 56"}},
                    HandlerCase{"HScroll4",
                                HScroll4_Change,
                                kDistinct,
                                {"read HScroll4", "read HScroll5", "read HScroll6", "fore 43786",
                                 "Label13 = 10", "Label19 = A"}},
                    HandlerCase{"HScroll5",
                                HScroll5_Change,
                                kDistinct,
                                {"read HScroll4", "read HScroll5", "read HScroll6", "fore 43786",
                                 "Label14 = 171", "Label20 = AB"}},
                    HandlerCase{"HScroll6",
                                HScroll6_Change,
                                kDistinct,
                                {"read HScroll4", "read HScroll5", "read HScroll6", "fore 43786",
                                 "Label15 = 0", "Label21 = 0"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Handlers, WiringTableListsEachHandlerUnderItsOwnScrollBar) {
    for (std::size_t i = 0; i < kChangeHandlers.size(); ++i) {
        RecordingView view;
        kChangeHandlers[i](view);
        ASSERT_GE(view.log.size(), 2u);
        const std::string decimalReadout = "Label" + std::to_string(10 + i);
        // The second-to-last entry is the decimal readout, because the hex one comes last;
        // matching its prefix ties slot i to channel i.
        EXPECT_EQ(view.log[view.log.size() - 2].substr(0, decimalReadout.size()), decimalReadout);
        EXPECT_EQ(kChannelBindings[i].bar, static_cast<ScrollBar>(i));
    }
}

TEST(Handlers, RunWithoutAChangeRewritesTheSameValues) {
    RecordingView view;
    view.values = kDistinct;
    for (const ChangeHandler handler : kChangeHandlers) {
        view.log.clear();
        handler(view);
        const auto first = view.log;
        view.log.clear();
        handler(view);
        // Equal logs show that a handler keeps nothing between calls that alters what it writes.
        EXPECT_EQ(view.log, first);
    }
}

} // namespace
} // namespace tintbox
