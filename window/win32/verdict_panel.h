#pragma once

// The verdict panel on Win32: a small window of its own, titled "判定" and
// owned by the mixer window (it closes with it and stays out of the
// taskbar), that shows a pair's contrast ratio in large type and, in words,
// its verdict under each WCAG 2.2 criterion of logic/verdicts.h. It is
// handed each pair and shows it; it sets no colour and knows nothing of the
// mixer window's controls. Its text reads at 7:1 or more on any colour
// scheme, high contrast included. Esc in it closes it.
//
// For screen readers its static "verdict" holds the verdict line; each new
// line sends EVENT_OBJECT_NAMECHANGE for it.

#include "colour_pair.h"
#include "side_window.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <memory>

namespace tintbox::win32 {

class VerdictPanel final {
public:
    // Creates the panel, hidden.
    static std::unique_ptr<VerdictPanel> Create(HINSTANCE instance, HWND owner);
    ~VerdictPanel();

    VerdictPanel(const VerdictPanel&) = delete;
    VerdictPanel& operator=(const VerdictPanel&) = delete;

    void ShowPair(const ColourPair& pair);

    // Shows the panel beside its owner, without taking the activation.
    void ShowBeside();
    void Hide();
    bool Visible() const;

    HWND Handle() const { return window_; }
    // The static that holds the verdict line.
    HWND Verdict() const { return verdict_; }
    // The verdict of a row of kCriteria.
    HWND Row(std::size_t criterion) const { return words_[criterion]; }

private:
    VerdictPanel() = default;

    template <typename Owner> friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Layout();

    HWND window_ = nullptr;
    HWND owner_ = nullptr;
    HWND ratio_ = nullptr;
    HWND verdict_ = nullptr;
    std::array<HWND, 5> words_{};
    HFONT font_ = nullptr;
    HFONT large_ = nullptr;
    ReadableField field_; // its own colours
};

} // namespace tintbox::win32
