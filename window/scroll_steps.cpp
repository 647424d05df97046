/*
 * Turns reported scroll steps into clamped bar positions, and gathers wheel deltas per bar into
 * whole notches, remainders kept.
 */
#include "scroll_steps.h"

#include <algorithm>

namespace tintbox::layout {

std::optional<int> SteppedPosition(ScrollStep step, int position, int thumb,
                                   const ScrollRange& range) {
    int next = position;
    switch (step) {
    case ScrollStep::LineLeft:
        next -= range.smallStep;
        break;
    case ScrollStep::LineRight:
        next += range.smallStep;
        break;
    case ScrollStep::PageLeft:
        next -= range.largeStep;
        break;
    case ScrollStep::PageRight:
        next += range.largeStep;
        break;
    case ScrollStep::ToLeft:
        next = range.minimum;
        break;
    case ScrollStep::ToRight:
        next = range.maximum;
        break;
    case ScrollStep::ToThumb:
        next = thumb;
        break;
    }
    // A step pushed past an end is clamped back, so LineRight at the maximum comes out unchanged
    // and returns nothing.
    next = std::clamp(next, range.minimum, range.maximum);
    if (next == position)
        return std::nullopt;
    return next;
}

int WheelTurns::Turn(int bar, int delta) {
    if (bar_ != bar) {
        bar_ = bar;
        pending_ = 0;
    }
    pending_ += delta;
    // Whole notches step; what is left over waits for the next turn.
    const int notches = pending_ / kWheelNotch;
    pending_ -= notches * kWheelNotch;
    // Negated: 240 away from the user gives two notches, answered as -2, two steps left.
    return -notches;
}

} // namespace tintbox::layout
