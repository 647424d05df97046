#include "clipboard.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace tintbox::win32 {

namespace {

// The owner window's timer that tries a waiting copy again; its procedure
// is called from the message loop's DispatchMessage, not the window's.
constexpr UINT_PTR kRetryTimer = 0x7C1B;

// The one copy waiting for the clipboard: the latest, as on the clipboard
// itself the latest copy is the one that counts.
struct WaitingCopy {
    HWND owner = nullptr;
    std::wstring text;
    int triesLeft = 0;
};

WaitingCopy& Waiting() {
    static WaitingCopy waiting;
    return waiting;
}

bool PutOnClipboard(HWND owner, const std::wstring& text) {
    if (!OpenClipboard(owner))
        return false;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* memory = GlobalLock(data)) {
            std::memcpy(memory, text.c_str(), bytes);
            GlobalUnlock(data);
            if (!SetClipboardData(CF_UNICODETEXT, data))
                GlobalFree(data);
        } else {
            GlobalFree(data);
        }
    }
    CloseClipboard();
    return true;
}

void StopWaiting() {
    WaitingCopy& waiting = Waiting();
    if (waiting.owner)
        KillTimer(waiting.owner, kRetryTimer);
    waiting = {};
}

void CALLBACK TryAgain(HWND, UINT, UINT_PTR, DWORD) {
    WaitingCopy& waiting = Waiting();
    const HWND owner = waiting.owner;
    if (PutOnClipboard(owner, waiting.text)) {
        StopWaiting();
    } else if (--waiting.triesLeft <= 0) {
        StopWaiting();
        MessageBeep(MB_ICONWARNING);
        MessageBoxW(owner, kClipboardBusyText, kClipboardBusyTitle, MB_OK | MB_ICONWARNING);
    }
}

} // namespace

std::wstring ClipboardText(HWND owner, std::size_t longest) {
    std::wstring text;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner))
        return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
            const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
            text.assign(characters, wcsnlen(characters, std::min(room, longest)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void SetClipboardText(HWND owner, const std::wstring& text) {
    StopWaiting();
    if (PutOnClipboard(owner, text))
        return;
    Waiting() = {owner, text, kClipboardTries};
    SetTimer(owner, kRetryTimer, kClipboardRetryMs, TryAgain);
}

} // namespace tintbox::win32
