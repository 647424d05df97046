#pragma once

// Where a scroll bar's step takes it, and how turns of a wheel add up to
// steps: the arithmetic of a toolkit whose bars only report what the user
// did (Win32 sends the kind of step and leaves the moving to the window).
// Plain functions and values; nothing here touches a control.

#include "layout.h"

#include <optional>

namespace tintbox::layout {

// What the user did to a bar, as the Windows scroll bar reports it.
enum class ScrollStep { LineLeft, LineRight, PageLeft, PageRight, ToLeft, ToRight, ToThumb };

// The bar's new position after step, within range, or nothing when the bar
// stays where it is (a step at an end): a bar that keeps its value does not
// notify. thumb is where a dragged thumb was let go, for ToThumb.
std::optional<int> SteppedPosition(ScrollStep step, int position, int thumb = 0,
                                   const ScrollRange& range = kScrollRange);

// One notch of a wheel, in the units Windows reports turns in.
inline constexpr int kWheelNotch = 120;

// A high-resolution wheel reports parts of a notch; they add up, per bar,
// until they make a whole one. A turn away from the user steps the bar down
// (left), as on Linux.
class WheelTurns {
public:
    // Adds delta turned over bar (any id; a new bar starts from nothing) and
    // answers the whole steps it completes: negative to the left, positive
    // to the right.
    int Turn(int bar, int delta);
    // The pointer left the bars: what was turned so far is forgotten.
    void Forget() { *this = {}; }

private:
    std::optional<int> bar_;
    int pending_ = 0; // less than a notch, not yet stepped
};

} // namespace tintbox::layout
