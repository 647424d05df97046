#pragma once

// The six channel scroll bars of the mixer window on Win32.
//
// The Windows scroll bar only reports what the user did; ChannelBars moves
// the bar for it, by the shared step arithmetic (scroll_steps.h): a step, a
// let-go thumb, or the wheel's notches over the bar under the pointer, parts
// of a notch adding up. Each move that changes a bar's value calls changed
// with the bar, once; a bar that stays where it is stays quiet. It knows
// nothing of colours.

#include "mixer.h"
#include "scroll_steps.h"

#include <windows.h>

#include <array>
#include <functional>
#include <optional>

namespace tintbox::win32 {

class ChannelBars {
public:
    explicit ChannelBars(std::function<void(ScrollBar)> changed) : changed_(std::move(changed)) {}

    // Takes a created bar for its place in ScrollBar order; the wheel over
    // it goes to its parent window, which hands it to Wheel.
    void Adopt(ScrollBar bar, HWND control);

    HWND Handle(ScrollBar bar) const { return bars_[static_cast<std::size_t>(bar)]; }
    ChannelValue Value(ScrollBar bar) const;

    // WM_HSCROLL from one of the bars (other controls' are ignored).
    void Scrolled(HWND control, int code, int thumb);
    // Moves a bar to value, as a let-go thumb does.
    void Set(ScrollBar bar, ChannelValue value);
    // The wheel turned by delta over under, a bar or any other control.
    void Wheel(HWND under, int delta);

private:
    std::optional<ScrollBar> Find(HWND control) const;
    void Step(ScrollBar bar, layout::ScrollStep step, int thumb = 0);

    std::array<HWND, 6> bars_{};
    std::function<void(ScrollBar)> changed_;
    layout::WheelTurns wheel_;
};

} // namespace tintbox::win32
