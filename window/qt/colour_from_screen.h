#pragma once

// Takes one colour of the pair from the screen by the means the platform
// allows: wherever Wayland is, natively or through Xwayland, the desktop
// portal's own picker (portal_picker.h, chosen by pick_means.h); elsewhere
// the screen picker of our own (screen_picker.h), each built on
// first use. It hands the colour taken, and which of the pair it is for, to
// its caller; where no colour can be had it says why in a message box over
// the owner. It sets no colour itself.

#include "picked_colour.h"

#include <functional>
#include <memory>

class QWidget;

namespace tintbox::qt {

class PortalPicker;
class ScreenPicker;

class ColourFromScreen final {
public:
    ColourFromScreen(QWidget& owner, std::function<void(PickRole, ColourValue)> taken);
    ~ColourFromScreen();

    ColourFromScreen(const ColourFromScreen&) = delete;
    ColourFromScreen& operator=(const ColourFromScreen&) = delete;

    // other: the pair's other colour, for the ratio the loupe shows.
    void Start(PickRole role, ColourValue other);

private:
    QWidget& owner_;
    std::function<void(PickRole, ColourValue)> taken_;
    PickRole role_ = PickRole::Background;
    std::unique_ptr<ScreenPicker> picker_;
    std::unique_ptr<PortalPicker> portal_;
};

} // namespace tintbox::qt
