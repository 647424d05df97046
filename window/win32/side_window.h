#pragma once

// What the windows of their own beside the mixer window share on Win32:
// where each first stands, the system's message font at a window's DPI, and
// colours of their own that read at 7:1 or more on any colour scheme, high
// contrast included. Nothing here knows what such a window shows.

#include "colour_pair.h"

#include <windows.h>

namespace tintbox::win32 {

// Moves window beside owner's frame (right, else left, else below, within
// the monitor's work area) unless it is already shown, then shows it with
// showCommand.
void ShowBeside(HWND window, HWND owner, int showCommand);

// The font the system reads messages in, at dpi.
LOGFONTW MessageFont(UINT dpi);

// The scheme's dialog colours where they read at 7:1, else black and white.
ColourPair ReadableSchemeColours();

} // namespace tintbox::win32
