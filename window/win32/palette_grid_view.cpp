/*
 * Draws and runs the palette grid control, a window whose messages `OwnedWindowProc` passes to
 * `HandleMessage`. `SetLook` measures the window's fonts into cell, header, line and margin sizes,
 * and the rest works in those. The current cell (`row_`, `column_`) and the first cell in view
 * (`firstRow_`, `firstColumn_`) are the shared state: `MoveTo`, `ScrollInto`, `ScrollBy` and
 * `Refresh` change them, `UpdateScrollBars` mirrors them, and invalidation leads to `Paint`.
 * `Speak` renames the control after each move, so screen readers follow it.
 */
#include "palette_grid_view.h"

#include "accessible.h"
#include "owned_window.h"
#include "side_window.h"
#include "side_window_specs.h"
#include "wide_text.h"

#include <algorithm>
#include <utility>

namespace tintbox::win32 {

namespace {

// Registered once per process, by the static in `Create`.
constexpr wchar_t kWindowClass[] = L"Tintbox.PaletteGrid";

// Room inside a cell around what it draws, in pixels at 96 dpi.
constexpr int kMargin = 4;

// A brush is made for each fill and deleted at once, so no GDI object outlives the call.
void Fill(HDC dc, const RECT& box, ColourValue colour) {
    const HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(colour));
    FillRect(dc, &box, brush);
    DeleteObject(brush);
}

// A frame of width pixels just inside box.
void Frame(HDC dc, RECT box, ColourValue colour, int width) {
    // Each pass draws a one-pixel ring, then shrinks the box by one on every side, so a width of 2
    // gives two nested rings inside the box.
    for (int i = 0; i < width; ++i) {
        const HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(colour));
        FrameRect(dc, &box, brush);
        DeleteObject(brush);
        InflateRect(&box, -1, -1);
    }
}

// `DT_NOPREFIX` draws an ampersand in a colour's name as itself, and the ellipsis cuts a name too
// long for its box; the previous font goes back into the DC afterwards.
void Text(HDC dc, HFONT font, RECT box, const std::wstring& text, UINT format) {
    const HGDIOBJ previous = SelectObject(dc, font);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              format | DT_NOPREFIX | DT_SINGLELINE | DT_END_ELLIPSIS);
    SelectObject(dc, previous);
}

} // namespace

// The class is registered on the first call only, with that call's instance; if that registration
// failed, the static keeps 0 and every later call returns null.
std::unique_ptr<PaletteGridView>
PaletteGridView::Create(HINSTANCE instance, HWND parent,
                        std::function<void(const ColourPair&)> choose) {
    static const ATOM windowClass = [instance] {
        WNDCLASSEXW definition = OwnedWindowClass<PaletteGridView>(instance, kWindowClass);
        definition.style = CS_DBLCLKS;
        return RegisterClassExW(&definition);
    }();
    if (!windowClass)
        return nullptr;
    // The object exists before its window so that its address can go as the creation parameter.
    // `window_` is set only once `CreateWindowExW` returns, so the messages sent during creation
    // go to `DefWindowProc`. The zero size waits for the parent's layout.
    std::unique_ptr<PaletteGridView> view(new PaletteGridView);
    view->choose_ = std::move(choose);
    view->window_ =
        CreateWindowExW(WS_EX_CLIENTEDGE, kWindowClass, Widen(layout::kPaletteGridName).c_str(),
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_HSCROLL | WS_VSCROLL, 0, 0, 0, 0,
                        parent, nullptr, instance, view.get());
    // The `unique_ptr` frees the object here; with `window_` null, its destructor destroys
    // nothing.
    if (!view->window_)
        return nullptr;
    SetSpokenText(view->window_, {Widen(layout::kPaletteGridName), L""});
    return view;
}

// `DestroyWindow` reaches `WM_NCDESTROY`, where `OwnedWindowProc` sets `window_` back to null
// while this object still lives.
PaletteGridView::~PaletteGridView() {
    if (window_)
        DestroyWindow(window_);
}

// Cells are sized by measuring: the width is the largest of the layout's cell width at the DPI,
// the widest ratio line and the failing words, each with a margin on both sides. At 144 dpi the
// margin is `MulDiv(4, 144, 96)` = 6.
void PaletteGridView::SetLook(const ColourPair& colours, HFONT words, const FallbackFont* sample,
                              UINT dpi) {
    colours_ = colours;
    words_ = words;
    sampleFont_ = sample;
    const HDC dc = GetDC(window_);
    const HGDIOBJ previous = SelectObject(dc, words_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const auto width = [this, dc](const std::wstring& text) {
        return ExtentOf(dc, words_, text).width;
    };
    const int margin = MulDiv(kMargin, static_cast<int>(dpi), 96);
    margin_ = margin;
    line_ = metrics.tmHeight + metrics.tmExternalLeading;
    cellWidth_ = std::max({MulDiv(layout::kPaletteCellWidth, static_cast<int>(dpi), 96),
                           width(L"21.00:1　大きな文字 AA") + 2 * margin,
                           width(Widen(kFailsInViewWords)) + 2 * margin});
    headerWidth_ = width(L"--colour-name") + 2 * margin;
    headerHeight_ = line_ + 2 * margin;
    // The sample band's height comes from the sample's first face, or from the words' font when
    // there is no sample font.
    SelectObject(dc, sample ? sample->Primary() : words_);
    GetTextMetricsW(dc, &metrics);
    sampleHeight_ = metrics.tmHeight + 2 * margin;
    SelectObject(dc, previous);
    ReleaseDC(window_, dc);
    cellHeight_ = sampleHeight_ + 2 * line_ + 2 * margin;
    // The page sizes of the scroll bars depend on the new cell sizes, so they follow them.
    UpdateScrollBars();
    InvalidateRect(window_, nullptr, TRUE);
}

// The grid may have shrunk: every position is clamped to its last colour, and to 0 when the grid
// is empty (`max(0, -1)` is 0).
void PaletteGridView::Refresh() {
    row_ = std::clamp(row_, 0, std::max(0, Count() - 1));
    column_ = std::clamp(column_, 0, std::max(0, Count() - 1));
    firstRow_ = std::clamp(firstRow_, 0, std::max(0, Count() - 1));
    firstColumn_ = std::clamp(firstColumn_, 0, std::max(0, Count() - 1));
    UpdateScrollBars();
    InvalidateRect(window_, nullptr, FALSE);
    Speak();
}

// The old pair's cells are invalidated before `pair_` changes, and the new pair's cells as well;
// cells out of view give rectangles outside the client area, which draw nothing.
void PaletteGridView::ShowPair(const ColourPair& pair) {
    if (pair == pair_)
        return;
    // Only the cells that lose or gain the frame are drawn again.
    for (const ColourPair& marked : {pair_, pair}) {
        for (const auto& [row, column] : grid_.CellsOf(marked)) {
            const RECT box = CellRect(static_cast<int>(row), static_cast<int>(column));
            InvalidateRect(window_, &box, FALSE);
        }
    }
    pair_ = pair;
}

// The text is cut before it is compared, so a change past the shown characters repaints nothing.
// Every cell shows the sample, hence the whole client area.
void PaletteGridView::ShowSample(std::wstring text) {
    text.resize(std::min(text.size(), layout::kPaletteSampleCharacters));
    if (text == sample_)
        return;
    sample_ = std::move(text);
    InvalidateRect(window_, nullptr, FALSE);
}

// Only whole cells below the header count, and always at least one. With a client height of 300, a
// header of 24 and cells of 68: 276 / 68 = 4.
int PaletteGridView::VisibleRows() const {
    RECT client{};
    GetClientRect(window_, &client);
    return std::max(1, static_cast<int>(client.bottom - headerHeight_) / std::max(1, cellHeight_));
}

int PaletteGridView::VisibleColumns() const {
    RECT client{};
    GetClientRect(window_, &client);
    return std::max(1, static_cast<int>(client.right - headerWidth_) / std::max(1, cellWidth_));
}

// The position is relative to the first cell in view, so cells scrolled off to the left or above
// get negative coordinates.
RECT PaletteGridView::CellRect(int row, int column) const {
    const int left = headerWidth_ + (column - firstColumn_) * cellWidth_;
    const int top = headerHeight_ + (row - firstRow_) * cellHeight_;
    return {left, top, left + cellWidth_, top + cellHeight_};
}

// A point on a header is no cell; the division picks the cell under the point, and a row or column
// past the last colour answers false.
bool PaletteGridView::CellAt(POINT point, int& row, int& column) const {
    if (point.x < headerWidth_ || point.y < headerHeight_)
        return false;
    row = firstRow_ + (point.y - headerHeight_) / cellHeight_;
    column = firstColumn_ + (point.x - headerWidth_) / cellWidth_;
    return row < Count() && column < Count();
}

// Both bars run from 0 to `Count() - 1`, with a page of the whole cells in view, so the thumb's
// length shows the share in view.
void PaletteGridView::UpdateScrollBars() {
    const auto set = [this](int bar, int visible, int first) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = std::max(0, Count() - 1);
        info.nPage = static_cast<UINT>(visible);
        info.nPos = first;
        SetScrollInfo(window_, bar, &info, TRUE);
    };
    set(SB_VERT, VisibleRows(), firstRow_);
    set(SB_HORZ, VisibleColumns(), firstColumn_);
}

// `firstRow_` is held within `[row - rows + 1, row]`, the least scroll that brings the row into
// view. With 4 rows in view, first row 0 and row 6: `clamp(0, 3, 6)` = 3.
void PaletteGridView::ScrollInto(int row, int column) {
    const int rows = VisibleRows(), columns = VisibleColumns();
    const int top = std::clamp(firstRow_, row - rows + 1, row);
    const int left = std::clamp(firstColumn_, column - columns + 1, column);
    if (top != firstRow_ || left != firstColumn_) {
        firstRow_ = top;
        firstColumn_ = left;
        UpdateScrollBars();
        InvalidateRect(window_, nullptr, FALSE);
    }
}

void PaletteGridView::ScrollBy(int bar, int code, int track) {
    int& first = bar == SB_VERT ? firstRow_ : firstColumn_;
    const int page = bar == SB_VERT ? VisibleRows() : VisibleColumns();
    int to = first;
    switch (code) {
    case SB_LINEUP:
        --to;
        break;
    case SB_LINEDOWN:
        ++to;
        break;
    case SB_PAGEUP:
        to -= page;
        break;
    case SB_PAGEDOWN:
        to += page;
        break;
    // `track` is the 32-bit position that `HandleMessage` reads with `SIF_TRACKPOS`.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        to = track;
        break;
    case SB_TOP:
        to = 0;
        break;
    case SB_BOTTOM:
        to = Count();
        break;
    default:
        return;
    }
    // The first in view stays within `[0, Count() - page]`, so the last page is full. With 10
    // colours and 4 in view, `SB_BOTTOM`'s 10 becomes 6.
    to = std::clamp(to, 0, std::max(0, Count() - page));
    if (to == first)
        return;
    first = to;
    UpdateScrollBars();
    InvalidateRect(window_, nullptr, FALSE);
}

// Keys may ask for cells past the edges, and the clamp keeps the last one. The old cell's
// rectangle is taken before `ScrollInto` can move the view, and the new one after it.
void PaletteGridView::MoveTo(int row, int column) {
    if (Count() == 0)
        return;
    row = std::clamp(row, 0, Count() - 1);
    column = std::clamp(column, 0, Count() - 1);
    const RECT before = CellRect(row_, column_);
    InvalidateRect(window_, &before, FALSE);
    row_ = row;
    column_ = column;
    ScrollInto(row, column);
    const RECT after = CellRect(row_, column_);
    InvalidateRect(window_, &after, FALSE);
    Speak();
}

void PaletteGridView::ChooseCurrent() {
    // A colour with itself is no pair to set.
    if (Count() > 0 && row_ != column_)
        choose_(grid_.PairAt(static_cast<std::size_t>(row_), static_cast<std::size_t>(column_)));
}

// An empty grid is named as the control itself; otherwise by the current cell's line. The
// name-change event makes screen readers read the new name.
void PaletteGridView::Speak() {
    const std::wstring line =
        Count() == 0
            ? Widen(layout::kPaletteGridName)
            : Widen(grid_.Line(static_cast<std::size_t>(row_), static_cast<std::size_t>(column_)));
    SetSpokenName(window_, line);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
}

// The cell is drawn one pixel inside its box. Where `grid_.Cell` gives no cell, only the
// background and any frames are drawn. The failing words go one line below the ratio. The pair's
// two-pixel frame lies at the edge, and the focus ring three pixels further in.
void PaletteGridView::DrawCell(HDC dc, int row, int column, const RECT& box) {
    Fill(dc, box, colours_.background);
    const auto r = static_cast<std::size_t>(row), c = static_cast<std::size_t>(column);
    RECT inside = box;
    InflateRect(&inside, -1, -1);
    if (const std::optional<PaletteCell> cell = grid_.Cell(r, c)) {
        const RECT sample{inside.left, inside.top, inside.right, inside.top + sampleHeight_};
        Fill(dc, sample, cell->shown.background);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, static_cast<COLORREF>(cell->shown.text));
        RECT text = sample;
        InflateRect(&text, -margin_, -margin_);
        if (sampleFont_)
            sampleFont_->Draw(dc, text, sample_);
        SetTextColor(dc, static_cast<COLORREF>(colours_.text));
        RECT words{inside.left + margin_, sample.bottom, inside.right - margin_,
                   sample.bottom + line_};
        Text(dc, words_, words, Widen(RatioAndLevel(*cell)), DT_LEFT | DT_TOP);
        if (cell->failsInView) {
            OffsetRect(&words, 0, line_);
            Text(dc, words_, words, Widen(kFailsInViewWords), DT_LEFT | DT_TOP);
        }
    }
    if (grid_.IsPair(r, c, pair_))
        Frame(dc, inside, colours_.text, 2);
    if (row == row_ && column == column_ && GetFocus() == window_) {
        RECT focus = inside;
        InflateRect(&focus, -3, -3);
        Frame(dc, focus, colours_.text, 1);
    }
}

// `WM_ERASEBKGND` erases nothing, so the dirty area is filled here first. One more row and column
// than fit whole are drawn, for the partly shown ones, and no more than the colours left from the
// first in view.
void PaletteGridView::Paint(HDC dc, const RECT& dirty) {
    RECT client{};
    GetClientRect(window_, &client);
    Fill(dc, dirty, colours_.background);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, static_cast<COLORREF>(colours_.text));
    const int rows = std::min(Count() - firstRow_, VisibleRows() + 1);
    const int columns = std::min(Count() - firstColumn_, VisibleColumns() + 1);
    // The cells first, then the headers over them, which stay in view.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const RECT box = CellRect(firstRow_ + r, firstColumn_ + c);
            RECT shown{};
            if (IntersectRect(&shown, &box, &dirty))
                DrawCell(dc, firstRow_ + r, firstColumn_ + c, box);
        }
    }
    // A colour's name on the field, inside the margin.
    const auto header = [&](RECT box, int colour, UINT format) {
        Fill(dc, box, colours_.background);
        InflateRect(&box, -margin_, 0);
        Text(dc, words_, box, Widen(grid_.At(static_cast<std::size_t>(colour)).name),
             format | DT_VCENTER);
    };
    // `CellRect` gives only the left and right of each column here; top and bottom are the header
    // band's.
    for (int c = 0; c < columns; ++c) {
        RECT box = CellRect(0, firstColumn_ + c);
        box.top = 0;
        box.bottom = headerHeight_;
        header(box, firstColumn_ + c, DT_CENTER);
    }
    for (int r = 0; r < rows; ++r) {
        RECT box = CellRect(firstRow_ + r, 0);
        box.left = 0;
        box.right = headerWidth_;
        header(box, firstRow_ + r, DT_LEFT);
    }
    // The corner covers any cell drawn under both headers.
    const RECT corner{0, 0, headerWidth_, headerHeight_};
    Fill(dc, corner, colours_.background);
}

LRESULT PaletteGridView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(window_, &paint);
        Paint(dc, paint.rcPaint);
        EndPaint(window_, &paint);
        return 0;
    }
    // Paint fills what it draws itself; skipping the erase avoids a flash of background.
    case WM_ERASEBKGND:
        return 1;
    // A new size changes how many cells are in view, and so the pages of the scroll bars.
    case WM_SIZE:
        UpdateScrollBars();
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    // The focus ring depends on `GetFocus()`, so the current cell is drawn again on both changes
    // of focus.
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        const RECT box = CellRect(row_, column_);
        InvalidateRect(window_, &box, FALSE);
        if (message == WM_SETFOCUS)
            Speak();
        return 0;
    }
    // `DLGC_WANTMESSAGE` for Enter makes `IsDialogMessage` pass it on as `WM_KEYDOWN` here, rather
    // than pressing a default button.
    case WM_GETDLGCODE:
        // The arrows move between cells; Enter chooses, not the window's default.
        if (lParam && reinterpret_cast<const MSG*>(lParam)->message == WM_KEYDOWN &&
            reinterpret_cast<const MSG*>(lParam)->wParam == VK_RETURN)
            return DLGC_WANTARROWS | DLGC_WANTMESSAGE;
        return DLGC_WANTARROWS;
    case WM_KEYDOWN: {
        // `GetKeyState` is negative while the key is down.
        const bool control = GetKeyState(VK_CONTROL) < 0;
        switch (wParam) {
        case VK_LEFT:
            MoveTo(row_, column_ - 1);
            return 0;
        case VK_RIGHT:
            MoveTo(row_, column_ + 1);
            return 0;
        case VK_UP:
            MoveTo(row_ - 1, column_);
            return 0;
        case VK_DOWN:
            MoveTo(row_ + 1, column_);
            return 0;
        // Page Up and Page Down move by one screen of rows; `MoveTo` stops them at the edges.
        case VK_PRIOR:
            MoveTo(row_ - VisibleRows(), column_);
            return 0;
        case VK_NEXT:
            MoveTo(row_ + VisibleRows(), column_);
            return 0;
        case VK_HOME:
            MoveTo(control ? 0 : row_, 0);
            return 0;
        // On an empty grid, `Count() - 1` is -1, and `MoveTo` returns before using it.
        case VK_END:
            MoveTo(control ? Count() - 1 : row_, Count() - 1);
            return 0;
        case VK_RETURN:
            ChooseCurrent();
            return 0;
        default:
            break;
        }
        break;
    }
    // The focus moves first, so the clicked cell draws with its ring. The casts to short keep the
    // coordinates signed.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        SetFocus(window_);
        int row = 0, column = 0;
        if (CellAt({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}, row,
                   column)) {
            MoveTo(row, column);
            if (message == WM_LBUTTONDBLCLK)
                ChooseCurrent();
        }
        return 0;
    }
    // The low word is the scroll code; the track position is read back because the message's high
    // word has only 16 bits.
    case WM_VSCROLL:
    case WM_HSCROLL: {
        const int bar = message == WM_VSCROLL ? SB_VERT : SB_HORZ;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(window_, bar, &info);
        ScrollBy(bar, LOWORD(wParam), info.nTrackPos);
        return 0;
    }
    // Each wheel message scrolls one row, up or down by the sign of its delta, however large the
    // delta is.
    case WM_MOUSEWHEEL:
        ScrollBy(SB_VERT, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
        return 0;
    default:
        break;
    }
    // Other keys, and every message not handled above, go to `DefWindowProc`.
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace tintbox::win32
