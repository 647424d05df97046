// Holds a Wine session whose clipboard reaches the X server, for the
// end-to-end tests under Wine.
//
// The session's desktop process bridges the Windows clipboard to the X
// clipboard. As the bridge starts, it empties the Windows clipboard and takes
// it, to bring in what the X clipboard holds; a copy made before that moment
// is lost, and a program's first copy can come before it. This program waits
// until the clipboard has an owner, which in a new session is the bridge
// alone, writes "ready" and stays, so that the session and its bridge stay,
// until the session is ended. It writes "no bridge" and ends with status 1
// if the clipboard has no owner within a minute.
//
// usage: wine_clipboard_ready

#include <windows.h>

#include <cstdio>

namespace {

constexpr UINT kGiveUpMs = 60'000;
constexpr UINT_PTR kGiveUpTimer = 1;

} // namespace

int main() {
    // Listening before looking: an owner that comes between the two is heard.
    const HWND listener = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE,
                                          nullptr, nullptr, nullptr);
    if (!listener || !AddClipboardFormatListener(listener)) {
        std::puts("no listener");
        return 1;
    }
    SetTimer(listener, kGiveUpTimer, kGiveUpMs, nullptr);
    MSG message;
    while (!GetClipboardOwner()) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0 ||
            (message.message == WM_TIMER && message.wParam == kGiveUpTimer)) {
            std::puts("no bridge");
            return 1;
        }
        DispatchMessageW(&message);
    }
    std::puts("ready");
    std::fflush(stdout);
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
