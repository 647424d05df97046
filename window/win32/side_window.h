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

// A side window's own colours: the scheme's dialog colours where they read at
// 7:1, else black and white, picked anew as the user picks another scheme;
// it paints the window's field and hands its statics the colours.
class ReadableField {
public:
    ReadableField();
    ~ReadableField();

    ReadableField(const ReadableField&) = delete;
    ReadableField& operator=(const ReadableField&) = delete;

    // Answers WM_CTLCOLORSTATIC, WM_ERASEBKGND and WM_SYSCOLORCHANGE for
    // window; false for every other message, and for WM_SYSCOLORCHANGE, which
    // the default procedure also sees.
    bool Answer(HWND window, UINT message, WPARAM wParam, LRESULT& result);

    const ColourPair& Colours() const { return colours_; } // background and text
    HBRUSH Brush() const { return brush_; }

private:
    void Pick();

    ColourPair colours_{};
    HBRUSH brush_ = nullptr;
};

} // namespace tintbox::win32
