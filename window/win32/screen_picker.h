#pragma once

// The screen picker on Win32: a frozen capture of the whole virtual screen
// (every monitor, BitBlt of the screen), under one topmost window of its own
// that shows it unchanged, and beside the pointer a loupe that magnifies the
// pixels around it, a cross on the one that will be taken, and on its own
// plate that pixel's #RRGGBB and the ratio it would give with the pair's
// other colour. It works in the monitors' own pixels (per-monitor aware,
// v2), so the pixel taken is the physical pixel under the cursor at any
// scale and on any monitor, left of or above the primary included. A click,
// Enter or Space takes it; the arrow keys move by one pixel (with Shift, by
// ten); Esc or the right button cancels.
//
// It sets no colour: it hands the colour taken to its caller; the focus goes
// back to the owner as it closes. For screen readers its window is named for what it takes
// ("画面から背景色を取る") and describes the colour under the loupe, with
// EVENT_OBJECT_DESCRIPTIONCHANGE as it moves.

#include "fallback_font.h"
#include "japanese_face.h"
#include "picked_colour.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tintbox::win32 {

class ScreenPicker final {
public:
    // faces: those the window's Japanese is drawn in; picked: the colour
    // taken, and which of the pair it is for.
    ScreenPicker(HINSTANCE instance, HWND owner, std::vector<Face> faces,
                 std::function<void(PickRole, ColourValue)> picked);
    ~ScreenPicker();

    ScreenPicker(const ScreenPicker&) = delete;
    ScreenPicker& operator=(const ScreenPicker&) = delete;

    // Freezes the screen and covers it; other: the pair's other colour.
    void Start(PickRole role, ColourValue other);
    bool Active() const { return window_ != nullptr; }
    // Its window, while active.
    HWND Handle() const { return window_; }

private:
    template <typename Owner> friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void MoveTo(POINT pixel);
    // Where the loupe and its plate stand for hot_ and words_.
    RECT LoupeRect() const;
    void Paint(HDC dc, const RECT& area) const;
    ColourValue Under() const;
    void Finish(std::optional<ColourValue> taken);

    HINSTANCE instance_;
    HWND owner_;
    std::vector<Face> faces_;
    std::function<void(PickRole, ColourValue)> picked_;

    HWND window_ = nullptr;
    HDC capture_ = nullptr;      // the frozen screen, selected into a memory DC
    HBITMAP bitmap_ = nullptr;   // its pixels, top-down 32-bit
    HGDIOBJ previous_ = nullptr; // the DC's bitmap before ours
    const std::uint32_t* pixels_ = nullptr;
    SIZE size_{};   // of the virtual screen, in physical pixels
    POINT hot_{};   // the pixel under the loupe, from the capture's top left
    POINT mouse_{}; // where the pointer was last seen, in the same pixels
    PickRole role_ = PickRole::Background;
    ColourValue other_ = 0;
    std::unique_ptr<FallbackFont> font_;
    std::wstring words_; // what the plate says of the pixel under the loupe
    RECT loupe_{};       // where the loupe and its plate stand, set with them
};

} // namespace tintbox::win32
