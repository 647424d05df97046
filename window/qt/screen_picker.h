#pragma once

// The screen picker where Qt can read the screens (X11): a frozen capture of
// every monitor, each under a borderless window of its own that shows it
// unchanged, and beside the pointer a loupe that magnifies the pixels around
// it, a cross on the one that will be taken, and on its own plate that
// pixel's #RRGGBB and the ratio it would give with the pair's other colour.
// A click, Enter or Space takes the pixel; the arrow keys move by one device
// pixel (with Shift, by ten); Esc or the right button cancels. The pixel
// taken is the device pixel under the pointer's hot spot, at any scale.
//
// It sets no colour: it hands the colour taken to its caller and tells when
// it is done. For screen readers each window is named for what it takes
// ("画面から背景色を取る") and describes the colour under the loupe.

#include "picked_colour.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tintbox::qt {

class PickOverlay;

class ScreenPicker final {
public:
    // picked: the colour taken; finished: after it, or after a cancel.
    ScreenPicker(std::function<void(ColourValue)> picked, std::function<void()> finished);
    ~ScreenPicker();

    ScreenPicker(const ScreenPicker&) = delete;
    ScreenPicker& operator=(const ScreenPicker&) = delete;

    // Freezes every screen and covers it; other: the pair's other colour.
    void Start(PickRole role, ColourValue other);
    bool Active() const { return !overlays_.empty(); }

private:
    friend class PickOverlay;
    void MoveLoupeTo(PickOverlay* overlay);
    void Finish(std::optional<ColourValue> taken);

    std::function<void(ColourValue)> picked_;
    std::function<void()> finished_;
    std::vector<std::unique_ptr<PickOverlay>> overlays_;
};

} // namespace tintbox::qt
