#pragma once

// The palette window's grid on Win32: a control of its own over a
// PaletteGrid, one row for each colour as text, one column for each as
// background, the names heading them and staying in view as it scrolls. A
// cell shows the first characters of the sample on its pair as the view
// sees it, and under them its ratio and level in the window's own colours;
// the cells of the mixer's pair are framed, the current cell too while the
// control has the focus. Only the cells in view are drawn.
//
// Arrows, Home, End, Page Up and Page Down move between cells (Ctrl+Home and
// Ctrl+End to the corners), a click picks a cell; Enter or a double click
// chooses its pair. For screen readers the control is named by the current
// cell's whole line, and says each move by EVENT_OBJECT_NAMECHANGE. It sets
// no colour: the window passes a chosen pair on.

#include "colour_pair.h"
#include "fallback_font.h"
#include "palette_grid.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

namespace tintbox::win32 {

class PaletteGridView final {
public:
    static std::unique_ptr<PaletteGridView> Create(HINSTANCE instance, HWND parent,
                                                   std::function<void(const ColourPair&)> choose);
    ~PaletteGridView();

    PaletteGridView(const PaletteGridView&) = delete;
    PaletteGridView& operator=(const PaletteGridView&) = delete;

    layout::PaletteGrid& Grid() { return grid_; }
    // After the grid's text, view or filter changed.
    void Refresh();
    void ShowPair(const ColourPair& pair);
    void ShowSample(std::wstring text);
    // The window's colours and fonts at dpi: words, and the sample's faces.
    void SetLook(const ColourPair& colours, HFONT words, const FallbackFont* sample, UINT dpi);

    HWND Handle() const { return window_; }
    int Row() const { return row_; }
    int Column() const { return column_; }
    // Where a cell stands in the control's client area, scrolled as it is.
    RECT CellRect(int row, int column) const;

private:
    PaletteGridView() = default;

    template <typename Owner> friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc, const RECT& dirty);
    void DrawCell(HDC dc, int row, int column, const RECT& box);
    // The cell under a point of the client area, or false.
    bool CellAt(POINT point, int& row, int& column) const;
    void MoveTo(int row, int column);
    void ScrollInto(int row, int column);
    void ScrollBy(int bar, int code, int track);
    void UpdateScrollBars();
    void ChooseCurrent();
    void Speak();
    int Count() const { return static_cast<int>(grid_.Size()); }
    int VisibleRows() const;
    int VisibleColumns() const;

    HWND window_ = nullptr;
    layout::PaletteGrid grid_;
    std::function<void(const ColourPair&)> choose_;
    ColourPair pair_{0xFFFFFF, 0x000000};
    ColourPair colours_{0xFFFFFF, 0x000000}; // the window's background and text
    std::wstring sample_;
    HFONT words_ = nullptr;
    const FallbackFont* sampleFont_ = nullptr;
    int cellWidth_ = 132, cellHeight_ = 64, headerWidth_ = 80, headerHeight_ = 24;
    int sampleHeight_ = 24, line_ = 16, margin_ = 4;
    int row_ = 0, column_ = 0;           // the current cell
    int firstRow_ = 0, firstColumn_ = 0; // the first in view
};

} // namespace tintbox::win32
