#pragma once

// The window procedure of a window class whose windows each belong to one
// object: the object comes as CreateWindowEx's last parameter, is kept in the
// window's GWLP_USERDATA, and its HandleMessage answers each message while
// its window_ is the window: set once CreateWindowEx returns, and null again
// at WM_NCDESTROY, when the object lets go of the window. DefWindowProc
// answers the rest.

#include <windows.h>

namespace tintbox::win32 {

template <typename Owner>
LRESULT CALLBACK OwnedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!owner || !owner->window_)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        owner->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return owner->HandleMessage(message, wParam, lParam);
}

} // namespace tintbox::win32
