#pragma once

// Which means takes a colour from the screen on Linux: a capture of our own,
// which reads the X server's pixels, or the desktop portal's picker. A
// Wayland compositor lets no client read the screen, and the root window of
// its X server (Xwayland) holds no picture of the Wayland windows: a capture
// there is black or stale, and a colour taken from it would be a lie. So the
// portal picks wherever Wayland is anywhere in sight. Plain facts in, a
// choice out; nothing is asked of the system here.

#include <string_view>

namespace tintbox::layout {

enum class PickMeans { ScreenCapture, Portal };

struct DisplayFacts {
    std::string_view platform = {}; // the toolkit's platform: "xcb", "wayland", ...
    bool xwaylandServer = false; // the X server is Xwayland, by its extension or its outputs' names
    std::string_view sessionType = {}; // XDG_SESSION_TYPE, where set
    bool waylandDisplay = false;       // WAYLAND_DISPLAY names a compositor
};

constexpr PickMeans ChoosePickMeans(const DisplayFacts& facts) {
    const bool wayland = facts.platform.starts_with("wayland") || facts.xwaylandServer ||
                         facts.sessionType == "wayland" || facts.waylandDisplay;
    return wayland ? PickMeans::Portal : PickMeans::ScreenCapture;
}

} // namespace tintbox::layout
