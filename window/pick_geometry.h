#pragma once

// The screen picker's geometry, as plain arithmetic for both toolkits: which
// device pixel lies under a pointer given in logical pixels, and where the
// loupe stands beside it. Nothing here reads a screen or draws.

#include "place_beside.h"

#include <algorithm>
#include <cmath>

namespace tintbox::layout {

// The loupe shows this many device pixels each side of the one under the
// pointer, each this many times as large: 15 × 15 pixels in 150 × 150.
inline constexpr int kLoupeReach = 7;
inline constexpr int kLoupeZoom = 10;
inline constexpr int kLoupeSide = (2 * kLoupeReach + 1) * kLoupeZoom;

// The device pixel whose square holds a point given in logical pixels, on a
// screen with ratio device pixels to the logical one, measured from the
// screen's own origin. A position that came from a whole device pixel,
// divided by the ratio and multiplied back, may land a hair below the whole
// number; it is that pixel.
inline int DevicePixel(double logical, double ratio) {
    return static_cast<int>(std::floor(logical * ratio + 1e-6));
}

// Where a loupe of this size stands beside the pointer at hot: below and to
// the right, by gap, else on the other side in each direction, and always
// within the screen.
inline PlacePoint LoupePlace(PlacePoint hot, int width, int height, PlaceRect screen, int gap) {
    const auto along = [gap](int at, int size, int start, int length) {
        int place = at + gap;
        if (place + size > start + length)
            place = at - gap - size;
        return std::clamp(place, start, std::max(start, start + length - size));
    };
    return {along(hot.x, width, screen.left, screen.width),
            along(hot.y, height, screen.top, screen.height)};
}

} // namespace tintbox::layout
