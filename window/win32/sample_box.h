#pragma once

// The sample box's behaviour on top of the EDIT control.
//
// Every road to a paste keeps the text on one line, as one step that Ctrl+Z
// takes back: WM_PASTE, Ctrl+V and Shift+Insert (which edit controls handle
// without WM_PASTE on some systems), and the box's own context menu, whose
// Paste does too; the edit control alone would keep only the text before the
// first line break. The menu's editing commands are in Japanese; the window
// adds its own items after them. The box paints in the colours it is given,
// and its tooltip says what its accessible description says. The wheel over
// the box goes to the window, which steps the bar under the pointer.

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>

namespace tintbox::win32 {

class SampleBox {
public:
    // Subclasses edit until the box is destroyed. showMenu gets the point of
    // WM_CONTEXTMENU on the screen, or -1 where the keyboard asked for it.
    SampleBox(HWND edit, HINSTANCE instance, std::function<void(LPARAM)> showMenu);
    ~SampleBox();

    SampleBox(const SampleBox&) = delete;
    SampleBox& operator=(const SampleBox&) = delete;

    HWND Handle() const { return edit_; }

    void SetBackColour(COLORREF colour);
    void SetForeColour(COLORREF colour);
    // The window's answer to WM_CTLCOLOREDIT from control: the box's brush,
    // with dc set to its colours, or null for another control.
    HBRUSH Colours(HWND control, HDC dc) const;

    // The accessible description and the tooltip, told to screen readers.
    void Describe(std::wstring description);

    // Shows the editing commands, each enabled as the box stands now, and
    // after them the window's own (addItems, with ids from kFirstFreeId on),
    // at the point of showMenu. Runs an editing command itself; answers the
    // id of one of the window's, or 0.
    static constexpr UINT kFirstFreeId = 100;
    UINT ShowMenu(LPARAM at, const std::function<void(HMENU)>& addItems);

    // The text's first count characters, or all of a shorter text.
    std::wstring Start(std::size_t count) const;

private:
    static LRESULT CALLBACK Proc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR self);
    HMENU EditMenu() const;
    void RunEditCommand(UINT id);
    void PasteOnOneLine();
    void UpdateTooltip(UINT message);

    HWND edit_;
    std::function<void(LPARAM)> showMenu_;
    COLORREF back_ = 0;
    COLORREF fore_ = 0;
    HBRUSH brush_ = nullptr;
    HWND tooltip_ = nullptr;
    std::wstring description_;
};

} // namespace tintbox::win32
