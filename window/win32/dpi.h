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

} // namespace tintbox::win32
