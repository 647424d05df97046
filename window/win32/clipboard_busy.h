#pragma once

// How a copy waits for a clipboard that another program holds open, and
// what the user is told when it waits in vain (see clipboard.h).

#include <windows.h>

namespace tintbox::win32 {

// How a copy waits for a held clipboard.
inline constexpr UINT kClipboardRetryMs = 20;
inline constexpr int kClipboardTries = 50;
// The message box's texts when no try succeeds.
inline constexpr wchar_t kClipboardBusyTitle[] = L"コピー";
inline constexpr wchar_t kClipboardBusyText[] =
    L"ほかのプログラムがクリップボードを使っているため、コピーできませんでした。"
    L"もう一度コピーしてください。";

} // namespace tintbox::win32
