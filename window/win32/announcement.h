#pragma once

// Text told to screen readers without moving the focus: a UI Automation
// notification from the window (UiaRaiseNotificationEvent, Windows 10
// version 1709 and later), which NVDA and Narrator speak. Where the system
// has no such notification it does nothing; the window works the same.

#include <windows.h>

#include <string>

namespace tintbox::win32 {

void AnnounceToScreenReaders(HWND window, const std::wstring& text);

} // namespace tintbox::win32
