/*
 * Shared Win32 helpers for the side windows: placing a window beside its owner before it is first
 * shown, showing it active with a chosen focus, hiding it while handing activation back to the
 * owner, routing dialog keys, measuring text and scaling the system message font to a DPI.
 * ReadableField keeps a text and background pair from ReadableColours, built from the system's
 * dialog colours, and a brush of that background. A window must pass its messages through Answer
 * before its default procedure. The brush is rebuilt on each system colour change.
 */
#include "side_window.h"

#include "dpi.h"
#include "place_beside.h"
#include "verdicts.h"

namespace tintbox::win32 {

void ShowBeside(HWND window, HWND owner, int showCommand) {
    // Only a hidden window is placed; one already shown keeps where the user left it, and a
    // repeated call only changes its show state.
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
        // The owner's nearest monitor bounds the placement; where PlaceBeside returns nothing, the
        // window keeps its current position.
        if (const auto at = layout::PlaceBeside(place(ownerFrame), frame.right - frame.left,
                                                frame.bottom - frame.top, place(monitor.rcWork)))
            SetWindowPos(window, nullptr, at->x, at->y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(window, showCommand);
}

void ShowActiveBeside(HWND window, HWND owner, HWND focus) {
    ShowBeside(window, owner, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(focus);
}

void HideBackTo(HWND window, HWND owner) {
    // Activation is read before hiding, because hiding the active window changes which window is
    // active; the owner is activated only where this window held it.
    const bool active = GetActiveWindow() == window;
    ShowWindow(window, SW_HIDE);
    if (active)
        SetActiveWindow(owner);
}

bool TranslateDialogKeys(HWND window, MSG& message) {
    // Messages for any other window are left alone, so IsDialogMessageW never consumes keys meant
    // for them.
    if (message.hwnd != window && !IsChild(window, message.hwnd))
        return false;
    return IsDialogMessageW(window, &message) != FALSE;
}

Extent ExtentOf(HDC dc, HFONT font, const std::wstring& text) {
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // The DC's earlier font is put back, leaving the caller's DC as it was.
    SelectObject(dc, previous);
    return {static_cast<int>(size.cx), static_cast<int>(size.cy)};
}

LOGFONTW MessageFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW font = metrics.lfMessageFont;
    // The metrics come at the system DPI and MulDiv rescales them: a height of -12 at 96 dpi
    // becomes -18 at 144 dpi.
    font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
    return font;
}

ReadableField::ReadableField() {
    Pick();
}

ReadableField::~ReadableField() {
    DeleteObject(brush_);
}

void ReadableField::Pick() {
    colours_ = ReadableColours(static_cast<ColourValue>(GetSysColor(COLOR_3DFACE)),
                               static_cast<ColourValue>(GetSysColor(COLOR_WINDOWTEXT)));
    // On the first call, from the constructor, brush_ is still null and nothing is deleted.
    if (brush_)
        DeleteObject(brush_);
    brush_ = CreateSolidBrush(static_cast<COLORREF>(colours_.background));
}

bool ReadableField::Answer(HWND window, UINT message, WPARAM wParam, LRESULT& result) {
    switch (message) {
    case WM_CTLCOLORSTATIC: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, static_cast<COLORREF>(colours_.text));
        SetBkColor(dc, static_cast<COLORREF>(colours_.background));
        result = reinterpret_cast<LRESULT>(brush_);
        return true;
    }
    case WM_ERASEBKGND: {
        RECT area;
        GetClientRect(window, &area);
        FillRect(reinterpret_cast<HDC>(wParam), &area, brush_);
        // Returning 1 tells the system the background is erased.
        result = 1;
        return true;
    }
    case WM_SYSCOLORCHANGE:
        Pick();
        InvalidateRect(window, nullptr, TRUE);
        // Returning false lets the default procedure see the change too.
        return false;
    default:
        return false;
    }
}

} // namespace tintbox::win32
