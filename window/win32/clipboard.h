#pragma once

// The Windows clipboard's text, read and written as a user's paste and copy
// do. Each call opens the clipboard and closes it again; a clipboard that
// another program holds open reads as empty and takes no text.

#include <windows.h>

#include <cstddef>
#include <string>

namespace tintbox::win32 {

// The clipboard's text, or its first longest characters.
std::wstring ClipboardText(HWND owner, std::size_t longest = std::wstring::npos);

// Puts text on the clipboard in place of what was there.
void SetClipboardText(HWND owner, const std::wstring& text);

} // namespace tintbox::win32
