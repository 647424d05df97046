#include "side_window.h"

#include "dpi.h"
#include "place_beside.h"
#include "verdicts.h"

namespace tintbox::win32 {

void ShowBeside(HWND window, HWND owner, int showCommand) {
    if (!IsWindowVisible(window)) {
        const auto place = [](const RECT& rect) {
            return layout::PlaceRect{rect.left, rect.top, rect.right - rect.left,
                                     rect.bottom - rect.top};
        };
        RECT ownerFrame{}, frame{};
        GetWindowRect(owner, &ownerFrame);
        GetWindowRect(window, &frame);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
        if (const auto at = layout::PlaceBeside(place(ownerFrame), frame.right - frame.left,
                                                frame.bottom - frame.top, place(monitor.rcWork)))
            SetWindowPos(window, nullptr, at->x, at->y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(window, showCommand);
}

LOGFONTW MessageFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW font = metrics.lfMessageFont;
    font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
    return font;
}

ColourPair ReadableSchemeColours() {
    return ReadableColours(static_cast<ColourValue>(GetSysColor(COLOR_3DFACE)),
                           static_cast<ColourValue>(GetSysColor(COLOR_WINDOWTEXT)));
}

} // namespace tintbox::win32
