/*
 * Looks up user32's per-DPI functions once by name and falls back to system-wide calls wherever a
 * lookup gave null. SystemDpiApi fills its table on the first call and returns the same one after
 * that, and each function here tests a pointer before calling it. PhysicalPixels sets the thread's
 * awareness context for its lifetime and restores the previous one when it is destroyed.
 */
#include "dpi.h"

namespace tintbox::win32 {

namespace {

// GetProcAddress's type says nothing of the function's; the name does.
template <typename Function> Function Find(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

} // namespace

const DpiApi& SystemDpiApi() {
    // The lambda runs only on the first call. User32 is already loaded because this file calls it
    // directly, so GetModuleHandleW finds it without loading it.
    static const DpiApi api = [] {
        const HMODULE user = GetModuleHandleW(L"user32.dll");
        DpiApi found;
        found.forWindow = Find<decltype(found.forWindow)>(user, "GetDpiForWindow");
        found.forSystem = Find<decltype(found.forSystem)>(user, "GetDpiForSystem");
        found.adjustWindowRect =
            Find<decltype(found.adjustWindowRect)>(user, "AdjustWindowRectExForDpi");
        found.setThreadContext =
            Find<decltype(found.setThreadContext)>(user, "SetThreadDpiAwarenessContext");
        return found;
    }();
    return api;
}

UINT SystemDpi(const DpiApi& api) {
    if (api.forSystem)
        return api.forSystem();
    // Without GetDpiForSystem, the screen DC's logical pixels per inch give the same system-wide
    // value. The DC is released at once.
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

UINT WindowDpi(HWND window, const DpiApi& api) {
    return api.forWindow ? api.forWindow(window) : SystemDpi(api);
}

void AdjustFrame(RECT& client, DWORD style, DWORD extendedStyle, UINT dpi, const DpiApi& api) {
    if (api.adjustWindowRect)
        api.adjustWindowRect(&client, style, FALSE, extendedStyle, dpi);
    else
        AdjustWindowRectEx(&client, style, FALSE, extendedStyle);
}

namespace {

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, which older headers lack.
const HANDLE kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));

} // namespace

PhysicalPixels::PhysicalPixels(const DpiApi& api) : api_(api) {
    if (api_.setThreadContext)
        previous_ = api_.setThreadContext(kPerMonitorAwareV2);
}

PhysicalPixels::~PhysicalPixels() {
    // A null previous_ means the switch failed or never happened, so there is nothing to restore.
    if (api_.setThreadContext && previous_)
        api_.setThreadContext(previous_);
}

} // namespace tintbox::win32
