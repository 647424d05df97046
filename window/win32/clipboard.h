#pragma once

// The Windows clipboard's text, read and written as a user's paste and copy
// do. Each call opens the clipboard and closes it again.
//
// Another program may hold the clipboard open for a moment: a clipboard
// manager or a remote desktop reading what was copied, Wine's bridge to the
// X clipboard answering a paste elsewhere. A read in that moment finds no
// text. A copy in that moment waits: the text is put on the clipboard on a
// timer of the owner window's thread, again and again for about a second,
// while the window goes on working; a later copy takes the place of one
// still waiting. Only when every try fails is the user told, in a message
// box, that nothing was copied.

#include <windows.h>

#include "clipboard_busy.h"

#include <cstddef>
#include <string>

namespace tintbox::win32 {

// The clipboard's text, or its first longest characters.
std::wstring ClipboardText(HWND owner, std::size_t longest = std::wstring::npos);

// Puts text on the clipboard in place of what was there, now or, where the
// clipboard is held, as soon as it is free.
void SetClipboardText(HWND owner, const std::wstring& text);

} // namespace tintbox::win32
