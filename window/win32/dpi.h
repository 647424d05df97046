#pragma once

// Dots per inch on every Windows the exe runs on.
//
// GetDpiForWindow, GetDpiForSystem and AdjustWindowRectExForDpi came with
// Windows 10 version 1607; they are looked up when the program starts, not
// linked, so the exe also starts on older Windows. Where they are missing
// the whole desktop has one DPI, the system's, and the frame is worked out
// at that DPI.

#include <windows.h>

namespace tintbox::win32 {

struct DpiApi {
    UINT(WINAPI* forWindow)(HWND) = nullptr;
    HANDLE(WINAPI* setThreadContext)(HANDLE) = nullptr; // SetThreadDpiAwarenessContext
    UINT(WINAPI* forSystem)() = nullptr;
    BOOL(WINAPI* adjustWindowRect)(LPRECT, DWORD, BOOL, DWORD, UINT) = nullptr;
};

// What this Windows has of the three.
const DpiApi& SystemDpiApi();

UINT SystemDpi(const DpiApi& api = SystemDpiApi());
UINT WindowDpi(HWND window, const DpiApi& api = SystemDpiApi());

// The outer size of a window with no menu whose client area is client.
void AdjustFrame(RECT& client, DWORD style, DWORD extendedStyle, UINT dpi,
                 const DpiApi& api = SystemDpiApi());

// While it lives, this thread works in the monitors' own pixels (per-monitor
// awareness, v2), whatever the process declared: the coordinates it reads and
// the windows it creates are physical pixels. Where Windows has no such
// thing (before Windows 10 1607) it changes nothing.
class PhysicalPixels {
public:
    explicit PhysicalPixels(const DpiApi& api = SystemDpiApi());
    ~PhysicalPixels();
    PhysicalPixels(const PhysicalPixels&) = delete;
    PhysicalPixels& operator=(const PhysicalPixels&) = delete;

private:
    const DpiApi& api_;
    HANDLE previous_ = nullptr;
};

} // namespace tintbox::win32
