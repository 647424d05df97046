/*
 * Moves the six channel scroll bars itself from what Windows reports. Scrolled turns a WM_HSCROLL
 * code into a layout step, Wheel turns wheel notches into line steps, and Set moves a bar as a
 * let-go thumb does. All three end in Step, which asks layout::SteppedPosition for the new
 * position, sets it and calls changed_. Adopt must have run for a bar first, since Handle reads
 * bars_ by the bar's index and Find searches bars_ by handle.
 */
#include "channel_bars.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tintbox::win32 {

namespace {

// A channel scroll bar hands the wheel to its window, which steps the bar
// under the pointer by one a notch.
LRESULT CALLBACK WheelToParent(HWND bar, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR) {
    // Only the wheel goes to the parent; every other message reaches the scroll bar through the
    // default subclass procedure.
    if (message == WM_MOUSEWHEEL)
        return SendMessageW(GetParent(bar), message, wParam, lParam);
    return DefSubclassProc(bar, message, wParam, lParam);
}

// What the Windows scroll bar's codes ask; nothing for SB_THUMBTRACK and
// SB_ENDSCROLL, for which nothing moves until the thumb is let go.
std::optional<layout::ScrollStep> StepOf(int code) {
    using layout::ScrollStep;
    switch (code) {
    case SB_LINELEFT:
        return ScrollStep::LineLeft;
    case SB_LINERIGHT:
        return ScrollStep::LineRight;
    case SB_PAGELEFT:
        return ScrollStep::PageLeft;
    case SB_PAGERIGHT:
        return ScrollStep::PageRight;
    case SB_LEFT:
        return ScrollStep::ToLeft;
    case SB_RIGHT:
        return ScrollStep::ToRight;
    case SB_THUMBPOSITION:
        return ScrollStep::ToThumb;
    // SB_THUMBTRACK, SB_ENDSCROLL and any other code give no step, so Scrolled does nothing for
    // them.
    default:
        return std::nullopt;
    }
}

} // namespace

void ChannelBars::Adopt(ScrollBar bar, HWND control) {
    bars_[static_cast<std::size_t>(bar)] = control;
    // Subclass id 0 and no reference data, since WheelToParent needs neither.
    SetWindowSubclass(control, WheelToParent, 0, 0);
}

ChannelValue ChannelBars::Value(ScrollBar bar) const {
    // The Windows scroll position is taken as the channel value as it stands, with no scaling.
    return static_cast<ChannelValue>(GetScrollPos(Handle(bar), SB_CTL));
}

std::optional<ScrollBar> ChannelBars::Find(HWND control) const {
    const auto found = std::find(bars_.begin(), bars_.end(), control);
    if (found == bars_.end())
        return std::nullopt;
    // A handle's index in bars_ is its bar, as Adopt stored it at static_cast<std::size_t>(bar).
    return static_cast<ScrollBar>(found - bars_.begin());
}

void ChannelBars::Scrolled(HWND control, int code, int thumb) {
    const std::optional<ScrollBar> bar = Find(control);
    const std::optional<layout::ScrollStep> step = StepOf(code);
    // A message from another control, or with a code that moves nothing, is dropped.
    if (bar && step)
        Step(*bar, *step, thumb);
}

void ChannelBars::Set(ScrollBar bar, ChannelValue value) {
    // value goes in as the thumb, so SteppedPosition treats it as where a let-go thumb landed.
    Step(bar, layout::ScrollStep::ToThumb, value);
}

void ChannelBars::Wheel(HWND under, int delta) {
    const std::optional<ScrollBar> bar = Find(under);
    if (!bar) {
        // Forget is called when the pointer is over no bar, so that parts of a notch gathered
        // earlier do not add to a later turn over a bar.
        wheel_.Forget();
        return;
    }
    // Turn gets the bar's index and returns whole steps; a negative count steps left, so -2 gives
    // two LineLeft steps, each one calling changed_ only if it moves the bar.
    const int steps = wheel_.Turn(static_cast<int>(*bar), delta);
    for (int n = 0; n < std::abs(steps); ++n)
        Step(*bar, steps < 0 ? layout::ScrollStep::LineLeft : layout::ScrollStep::LineRight);
}

void ChannelBars::Step(ScrollBar bar, layout::ScrollStep step, int thumb) {
    const HWND control = Handle(bar);
    const std::optional<int> position =
        layout::SteppedPosition(step, GetScrollPos(control, SB_CTL), thumb);
    // No position means the step leaves the bar where it is; changed_ is then not called.
    if (!position)
        return;
    SetScrollPos(control, SB_CTL, *position, TRUE);
    changed_(bar);
}

} // namespace tintbox::win32
