#pragma once

// The palette window on Win32, titled "組み合わせ表" and owned by the mixer
// window (it closes with it and stays out of the taskbar): the palette as
// text the user pastes or types, what of it holds no colour and why, and the
// grid of every pair of its colours (PaletteGridView), filtered and seen as
// its lists choose. Two buttons add the mixer's colours to the text, one
// copies the grid as a table. The text stays while the program runs, shown
// or hidden; nothing is written to a file. It is handed the pair and the
// sample text, and passes a chosen pair on; it sets no colour itself. Esc
// in it closes it, and the activation goes back to the mixer window.

#include "colour_pair.h"
#include "fallback_font.h"
#include "japanese_face.h"
#include "palette_grid_view.h"
#include "side_window.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tintbox::win32 {

class PaletteWindow final {
public:
    // Creates the window, hidden; choose: a pair chosen in the grid, for the
    // mixer to set in one step.
    static std::unique_ptr<PaletteWindow> Create(HINSTANCE instance, HWND owner,
                                                 const std::vector<Face>& sampleFaces,
                                                 std::function<void(const ColourPair&)> choose);
    ~PaletteWindow();

    PaletteWindow(const PaletteWindow&) = delete;
    PaletteWindow& operator=(const PaletteWindow&) = delete;

    void ShowPair(const ColourPair& pair);
    void ShowSample(std::wstring text);

    // Shows the window beside its owner, active, the field focused.
    void Show();
    void Hide();
    bool Visible() const;

    // Its keys, while a message is for it or one of its controls: Tab, the
    // labels' keys, Esc. True where the message was one of them.
    bool TranslateDialogMessage(MSG& message);

    HWND Handle() const { return window_; }
    HWND Field() const { return field_; }
    HWND Notes() const { return notes_; }
    HWND Filter() const { return filter_; }
    HWND View() const { return view_; }
    HWND AddBackground() const { return addBackground_; }
    HWND AddText() const { return addText_; }
    HWND CopyTable() const { return copy_; }
    PaletteGridView& Grid() { return *grid_; }

private:
    PaletteWindow() = default;

    template <typename Owner> friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Layout(UINT dpi);
    void ReadText();
    void AddColour(ColourValue colour);

    HWND window_ = nullptr;
    HWND owner_ = nullptr;
    HWND fieldLabel_ = nullptr;
    HWND field_ = nullptr;
    HWND addBackground_ = nullptr;
    HWND addText_ = nullptr;
    HWND notes_ = nullptr;
    HWND filterLabel_ = nullptr;
    HWND filter_ = nullptr;
    HWND viewLabel_ = nullptr;
    HWND view_ = nullptr;
    HWND copy_ = nullptr;
    std::unique_ptr<PaletteGridView> grid_;
    ColourPair pair_{0xFFFFFF, 0x000000};
    HFONT font_ = nullptr;
    std::vector<Face> sampleFaces_;
    std::unique_ptr<FallbackFont> sampleFont_;
    UINT dpi_ = 96;
    ReadableField colours_;
};

} // namespace tintbox::win32
