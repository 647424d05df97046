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
LRESULT CALLBACK OwnedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A window class for Owner's windows, with that procedure and the arrow
// cursor; the caller adds what else its windows have, then registers it.
template <typename Owner> WNDCLASSEXW OwnedWindowClass(HINSTANCE instance, const wchar_t* name) {
    WNDCLASSEXW definition{};
    definition.cbSize = sizeof definition;
    definition.lpfnWndProc = OwnedWindowProc<Owner>;
    definition.hInstance = instance;
    definition.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    definition.lpszClassName = name;
    return definition;
}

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
