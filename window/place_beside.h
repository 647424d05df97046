#pragma once

// Where a window of its own (the verdict panel) first stands: beside its
// owner's frame, to the right, else to the left, else below, whichever first
// lies wholly within the screen's work area. Plain geometry in the toolkit's
// pixels, for both toolkits; nothing is moved here.

#include <optional>

namespace tintbox::layout {

struct PlaceRect {
    int left;
    int top;
    int width;
    int height;
};

struct PlacePoint {
    int x;
    int y;
};

// The gap between the owner's frame and the window, in pixels.
inline constexpr int kBesideGap = 8;

// Nothing where no side has room: the window system places it.
constexpr std::optional<PlacePoint> PlaceBeside(PlaceRect owner, int width, int height,
                                                PlaceRect screen) {
    const PlacePoint places[] = {
        {owner.left + owner.width + kBesideGap, owner.top},
        {owner.left - kBesideGap - width, owner.top},
        {owner.left, owner.top + owner.height + kBesideGap},
    };
    for (const PlacePoint& at : places) {
        if (at.x >= screen.left && at.y >= screen.top &&
            at.x + width <= screen.left + screen.width &&
            at.y + height <= screen.top + screen.height)
            return at;
    }
    return std::nullopt;
}

} // namespace tintbox::layout
