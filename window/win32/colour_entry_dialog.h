#pragma once

// The dialog for typing both colours on Win32, titled "色を入力" and owned by
// the mixer window: two fields, 背景 and 文字, that start with the pair in
// "#RRGGBB" and take every form that a paste takes (logic/pair_commands.h
// ReadEntry). Under each field, as the user types, what it reads: the
// colour (and for the text its ratio) or why it reads none; the same words
// are the field's MSAA description, with the event that tells a screen
// reader. It is a real dialog, for the dialog manager's keys (Tab, the
// labels' keys, Enter for OK, Esc), modal in effect: its owner is disabled
// while it shows. OK hands the pair to the callback given at creation and
// closes; Esc or キャンセル closes with nothing handed over.

#include "colour_pair.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tintbox::win32 {

class ColourEntryDialog final {
public:
    // Creates the dialog, hidden, in face at the dialog's own size.
    static std::unique_ptr<ColourEntryDialog> Create(HINSTANCE instance, HWND owner,
                                                     const std::wstring& face,
                                                     std::function<void(ColourPair)> chosen);
    ~ColourEntryDialog();

    ColourEntryDialog(const ColourEntryDialog&) = delete;
    ColourEntryDialog& operator=(const ColourEntryDialog&) = delete;

    // Shows the dialog with both fields holding pair, the background's
    // selected, and disables the owner until it closes.
    void Start(const ColourPair& pair);
    bool Visible() const;

    // The dialog manager's keys for the dialog; true when it took message.
    bool TranslateDialogMessage(MSG& message);

    HWND Handle() const { return window_; }
    HWND BackgroundField() const { return background_; }
    HWND TextField() const { return text_; }
    HWND BackgroundReading() const { return backgroundReading_; }
    HWND TextReading() const { return textReading_; }

private:
    ColourEntryDialog() = default;

    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Build();
    void Read();
    void Close(bool accepted);

    HWND window_ = nullptr;
    HWND owner_ = nullptr;
    HWND background_ = nullptr;
    HWND text_ = nullptr;
    HWND backgroundReading_ = nullptr;
    HWND textReading_ = nullptr;
    HWND ok_ = nullptr;
    ColourPair start_{};
    std::optional<ColourPair> read_;
    std::function<void(ColourPair)> chosen_;
};

} // namespace tintbox::win32
