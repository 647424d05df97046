/*
 * Checks that ChoosePickMeans picks the desktop portal whenever the display facts show Wayland:
 * the wayland or wayland-egl platform, or an X platform revealed as Xwayland by its extension, a
 * "wayland" session type or a compositor's socket. Screen capture is expected only on X with none
 * of these.
 */
#include "pick_means.h"

#include <gtest/gtest.h>

namespace tintbox::layout {
namespace {

TEST(PickMeans, ThePortalPicksWhereverWaylandIs) {
    // Each row's name is streamed into the failure message.
    struct Case {
        const char* name;
        DisplayFacts facts;
        PickMeans expected;
    };
    const Case cases[] = {
        {"a plain X server", {.platform = "xcb"}, PickMeans::ScreenCapture},
        {"an X11 session that says so",
         {.platform = "xcb", .sessionType = "x11"},
         PickMeans::ScreenCapture},
        {"Wayland natively", {.platform = "wayland"}, PickMeans::Portal},
        {"Wayland natively, EGL", {.platform = "wayland-egl"}, PickMeans::Portal},
        {"Xwayland by its extension",
         {.platform = "xcb", .xwaylandServer = true},
         PickMeans::Portal},
        {"Xwayland in a session that says it is Wayland",
         {.platform = "xcb", .sessionType = "wayland"},
         PickMeans::Portal},
        {"Xwayland beside a compositor's socket",
         {.platform = "xcb", .waylandDisplay = true},
         PickMeans::Portal},
    };
    // The loop runs every row even after one fails, and each failure names its case.
    for (const Case& c : cases)
        EXPECT_EQ(ChoosePickMeans(c.facts), c.expected) << c.name;
}

} // namespace
} // namespace tintbox::layout
