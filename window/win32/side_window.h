#pragma once

// What the windows of their own beside the mixer window share on Win32:
// where each first stands, how it is shown, hidden and toggled, its dialog
// keys, the system's message font at a window's DPI, the measure of a text,
// and colours of their own that read at 7:1 or more on any colour scheme,
// high contrast included. Nothing here knows what such a window shows.

#include "colour_pair.h"

#include <windows.h>

#include <memory>
#include <string>
#include <utility>

namespace tintbox::win32 {

// Moves window beside owner's frame (right, else left, else below, within
// the monitor's work area) unless it is already shown, then shows it with
// showCommand.
void ShowBeside(HWND window, HWND owner, int showCommand);

// Shows window beside owner as ShowBeside does, active, focus focused.
void ShowActiveBeside(HWND window, HWND owner, HWND focus);

// Hides window, giving owner the activation where window had it.
void HideBackTo(HWND window, HWND owner);

// window's dialog keys (Tab, the labels' keys, Esc), while message is for it
// or one of its controls; true where message was one of them.
bool TranslateDialogKeys(HWND window, MSG& message);

// Hides a side window where it is shown; else builds it on first use, so
// that start-up stays as it was, and shows it with the pair and the sample.
// Window: ShowPair, ShowSample, Show, Hide, Visible; make builds one.
template <typename Window, typename Make>
void ToggleSideWindow(std::unique_ptr<Window>& side, Make make, const ColourPair& pair,
                      std::wstring sample) {
    if (side && side->Visible()) {
        side->Hide();
        return;
    }
    if (!side)
        side = make();
    if (!side)
        return;
    side->ShowPair(pair);
    side->ShowSample(std::move(sample));
    side->Show();
}

// The font the system reads messages in, at dpi.
LOGFONTW MessageFont(UINT dpi);

// The width and height of text in font, in pixels.
struct Extent {
    int width;
    int height;
};
Extent ExtentOf(HDC dc, HFONT font, const std::wstring& text);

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
