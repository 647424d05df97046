// Where a bar's step takes it, and the wheel's notches: no window needed.

#include "scroll_steps.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tintbox::layout {
namespace {

TEST(ScrollSteps, EachStepMovesByItsAmountAndStopsAtTheEnds) {
    struct StepCase {
        const char* name;
        ScrollStep step;
        int position;
        int thumb;
        std::optional<int> expected;
    };
    const StepCase cases[] = {
        {"arrow left", ScrollStep::LineLeft, 10, 0, 9},
        {"arrow right", ScrollStep::LineRight, 10, 0, 11},
        // The layout's large step is 1: a click in the track moves one too.
        {"track left", ScrollStep::PageLeft, 10, 0, 9},
        {"track right", ScrollStep::PageRight, 10, 0, 11},
        {"Home", ScrollStep::ToLeft, 10, 0, 0},
        {"End", ScrollStep::ToRight, 10, 0, 255},
        {"thumb let go", ScrollStep::ToThumb, 10, 200, 200},
        // At an end, or where it was: no move, so no notification.
        {"arrow left at 0", ScrollStep::LineLeft, 0, 0, std::nullopt},
        {"arrow right at 255", ScrollStep::LineRight, 255, 0, std::nullopt},
        {"Home at 0", ScrollStep::ToLeft, 0, 0, std::nullopt},
        {"thumb let go where it was", ScrollStep::ToThumb, 42, 42, std::nullopt},
        {"thumb past the end", ScrollStep::ToThumb, 10, 300, 255},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SteppedPosition(c.step, c.position, c.thumb), c.expected);
    }
}

TEST(ScrollSteps, WheelTurnsAddUpToWholeNotchesPerBar) {
    struct Turn {
        int bar;
        int delta;
        int steps; // negative: to the left
    };
    const std::vector<Turn> turns{
        {1, 120, -1}, // a notch away from the user steps down
        {1, -240, 2}, // two towards the user step up
        {1, 60, 0},   // half a notch of a fine wheel waits
        {1, 60, -1},  // and the other half completes it
        {1, 90, 0},   // three quarters wait...
        {2, 30, 0},   // ...and are forgotten on another bar
        {2, 90, -1},  // whose own quarters add up
        {2, 250, -2}, // two notches and a little
        {2, -130, 1}, // the little counts towards the next
    };
    WheelTurns wheel;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wheel.Turn(turns[i].bar, turns[i].delta), turns[i].steps);
    }
    wheel.Forget();
    EXPECT_EQ(wheel.Turn(2, 110), 0);
}

} // namespace
} // namespace tintbox::layout
