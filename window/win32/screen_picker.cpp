/*
 * Takes a colour from anywhere on the screen, working on a still image. Start copies the whole
 * virtual screen into a top-down 32-bit DIB and covers it with a topmost popup of the same size
 * and origin, so client coordinates and capture coordinates are the same. The mouse and the arrow
 * keys move hot_, the pixel being tested. MoveTo clamps it to the capture, refreshes words_, works
 * out the loupe's rectangle, invalidates the old and new loupe, and announces the words. Paint
 * draws the capture, the magnified loupe with a cross, and the words. A click, Enter or Space ends
 * the pick with the colour under hot_; a right click or Esc ends it without one. Finish is the one
 * place that calls picked_ and frees the window, the capture and the font.
 */
#include "screen_picker.h"

#include "accessible.h"
#include "dpi.h"
#include "owned_window.h"
#include "pick_geometry.h"
#include "side_window_specs.h"
#include "web_colour.h"
#include "wide_text.h"

#include <windowsx.h>

#include <algorithm>
#include <string>

namespace tintbox::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"Tintbox.ScreenPicker";

// The plate's words, and the room around them and between the pointer and
// the loupe, at 96 dpi.
constexpr int kTextPoints = 11;
constexpr int kPadding = layout::kPlatePadding;
constexpr int kGap = layout::kPlateGap;

std::wstring Title(PickRole role) {
    return role == PickRole::Background ? L"画面から背景色を取る" : L"画面から文字色を取る";
}

// The plate's two lines: the colour, then its ratio with the other.
std::pair<std::wstring, std::wstring> PlateLines(const std::wstring& words) {
    // When words_ holds no U+3000, split is npos, and npos + 1 wraps to 0, so both lines are the
    // whole text.
    const std::size_t split = words.find(L'\u3000');
    return {words.substr(0, split), words.substr(split + 1)};
}

} // namespace

ScreenPicker::ScreenPicker(HINSTANCE instance, HWND owner, std::vector<Face> faces,
                           std::function<void(PickRole, ColourValue)> picked)
    : instance_(instance), owner_(owner), faces_(std::move(faces)), picked_(std::move(picked)) {}

ScreenPicker::~ScreenPicker() {
    // This covers a pick that was still running when the picker was destroyed.
    if (window_)
        DestroyWindow(window_);
    if (capture_) {
        SelectObject(capture_, previous_);
        DeleteDC(capture_);
        DeleteObject(bitmap_);
    }
}

void ScreenPicker::Start(PickRole role, ColourValue other) {
    if (Active())
        return;
    // The class is registered once per process, with the first picker's instance; if registration
    // fails, 0 is kept and every later Start returns here.
    static const ATOM windowClass = [instance = instance_] {
        WNDCLASSEXW definition = OwnedWindowClass<ScreenPicker>(instance, kWindowClass);
        definition.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32515)); // IDC_CROSS
        return RegisterClassExW(&definition);
    }();
    if (!windowClass)
        return;
    role_ = role;
    other_ = other;
    // The monitors' own pixels, for the capture, the window and the cursor.
    const PhysicalPixels physical;
    // The virtual screen's origin is negative when a monitor lies left of or above the primary
    // one; the capture is read from that origin and the window is placed there.
    const POINT origin{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)};
    size_ = {GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};

    // The whole virtual screen as it is now, before anything of ours covers it.
    const HDC screen = GetDC(nullptr);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size_.cx;
    format.bmiHeader.biHeight = -size_.cy; // top-down
    format.bmiHeader.biPlanes = 1;
    // At 32 bits a row has no padding, so pixel (x, y) sits at index y × width + x, which is what
    // Under relies on.
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    capture_ = CreateCompatibleDC(screen);
    previous_ = SelectObject(capture_, bitmap_);
    // CAPTUREBLT also copies layered windows.
    BitBlt(capture_, 0, 0, size_.cx, size_.cy, screen, origin.x, origin.y, SRCCOPY | CAPTUREBLT);
    ReleaseDC(nullptr, screen);
    // pixels_ points into the DIB section's memory and stays valid only until bitmap_ is deleted.
    pixels_ = static_cast<const std::uint32_t*>(bits);

    const std::wstring title = Title(role);
    window_ =
        CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kWindowClass, title.c_str(), WS_POPUP,
                        origin.x, origin.y, size_.cx, size_.cy, owner_, nullptr, instance_, this);
    if (!window_) {
        // Finish with no colour frees the capture and never calls picked_.
        Finish(std::nullopt);
        return;
    }
    SetSpokenText(window_, {title, L""});
    // MulDiv turns points into pixels: 11 points is 15 pixels at 96 dpi (11 × 96 / 72 = 14.67,
    // rounded) and 22 at 144 dpi.
    font_ = std::make_unique<FallbackFont>(
        faces_, MulDiv(kTextPoints, static_cast<int>(WindowDpi(window_)), 72), FW_NORMAL,
        BYTE{SHIFTJIS_CHARSET});
    POINT cursor{};
    GetCursorPos(&cursor);
    // With (-1, -1), the first MoveTo never matches and has no earlier loupe to invalidate.
    hot_ = {-1, -1};
    ShowWindow(window_, SW_SHOW);
    SetFocus(window_);
    SetCapture(window_);
    // Recording the pointer in client coordinates lets the first WM_MOUSEMOVE at the same spot be
    // ignored.
    mouse_ = {cursor.x - origin.x, cursor.y - origin.y};
    MoveTo(mouse_);
}

ColourValue ScreenPicker::Under() const {
    // hot_ has to lie inside the capture; MoveTo's clamp ensures this once it has run.
    const std::uint32_t pixel =
        pixels_[static_cast<std::size_t>(hot_.y) * static_cast<std::size_t>(size_.cx) +
                static_cast<std::size_t>(hot_.x)];
    // Blue, green, red in the bitmap; red, green, blue in a colour value.
    return static_cast<ColourValue>(((pixel >> 16) & 0xFF) | (pixel & 0xFF00) |
                                    ((pixel & 0xFF) << 16));
}

RECT ScreenPicker::LoupeRect() const {
    const UINT dpi = WindowDpi(window_);
    const HDC dc = GetDC(window_);
    const auto [colour, ratio] = PlateLines(words_);
    const HGDIOBJ previous = SelectObject(dc, font_->Primary());
    SIZE line{};
    // Only the ratio line is measured. If it is 200 pixels wide with a padding of 6, the width is
    // the larger of kLoupeSide and 200 × 5 / 4 + 12 = 262.
    GetTextExtentPoint32W(dc, ratio.c_str(), static_cast<int>(ratio.size()), &line);
    TEXTMETRICW text{};
    GetTextMetricsW(dc, &text);
    SelectObject(dc, previous);
    ReleaseDC(window_, dc);
    const int padding = MulDiv(kPadding, static_cast<int>(dpi), 96);
    const int width = std::max(layout::kLoupeSide, static_cast<int>(line.cx) * 5 / 4 + 2 * padding);
    // The height is the square plus two text lines and the padding above and below them.
    const int height = layout::kLoupeSide + 2 * text.tmHeight + 2 * padding;
    const layout::PlacePoint at =
        layout::LoupePlace({hot_.x, hot_.y}, width, height, {0, 0, size_.cx, size_.cy},
                           MulDiv(kGap, static_cast<int>(dpi), 96));
    return {at.x, at.y, at.x + width, at.y + height};
}

void ScreenPicker::MoveTo(POINT pixel) {
    // On a screen 1920 wide, an x of -3 becomes 0 and 1925 becomes 1919, so stepping past an edge
    // stops at it.
    pixel.x = std::clamp(pixel.x, LONG{0}, size_.cx - 1);
    pixel.y = std::clamp(pixel.y, LONG{0}, size_.cy - 1);
    // An unchanged pixel gives no repaint and no screen-reader event.
    if (pixel.x == hot_.x && pixel.y == hot_.y)
        return;
    // The old loupe is invalidated before loupe_ changes, so the capture is redrawn where the
    // loupe was.
    if (hot_.x >= 0)
        InvalidateRect(window_, &loupe_, FALSE);
    hot_ = pixel;
    // words_ has to be set before LoupeRect, which measures it.
    words_ = Widen(PickedLine(role_, Under(), other_));
    loupe_ = LoupeRect();
    InvalidateRect(window_, &loupe_, FALSE);
    SetSpokenDescription(window_, words_);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
}

void ScreenPicker::Paint(HDC dc, const RECT& area) const {
    // Drawn off screen first, so that the loupe never flickers over the capture.
    const int width = area.right - area.left, height = area.bottom - area.top;
    const HDC buffer = CreateCompatibleDC(dc);
    const HBITMAP surface = CreateCompatibleBitmap(dc, width, height);
    const HGDIOBJ previous = SelectObject(buffer, surface);
    // Moving the origin by -left, -top lets all the drawing below use window coordinates on a
    // buffer that is only as large as area.
    SetViewportOrgEx(buffer, -area.left, -area.top, nullptr);
    BitBlt(buffer, area.left, area.top, width, height, capture_, area.left, area.top, SRCCOPY);

    const RECT& loupe = loupe_;
    const int side = layout::kLoupeSide, zoom = layout::kLoupeZoom, reach = layout::kLoupeReach;
    SetStretchBltMode(buffer, COLORONCOLOR);
    // The (2 × reach + 1)-pixel square centred on hot_ is stretched over the loupe; COLORONCOLOR
    // keeps each pixel a solid block without blending.
    StretchBlt(buffer, loupe.left, loupe.top, side, side, capture_, hot_.x - reach, hot_.y - reach,
               2 * reach + 1, 2 * reach + 1, SRCCOPY);
    // A cross on the pixel to be taken, in two tones so that it shows on any colour.
    const int centreX = loupe.left + reach * zoom, centreY = loupe.top + reach * zoom;
    // The 1-pixel white pass is drawn over the 3-pixel black one, leaving a white line with black
    // edges.
    for (const auto& [colour, thickness] : {std::pair{RGB(0, 0, 0), 3}, {RGB(255, 255, 255), 1}}) {
        const HPEN pen = CreatePen(PS_SOLID, thickness, colour);
        const HGDIOBJ oldPen = SelectObject(buffer, pen);
        // The arms run through the middle of the hot pixel's block and stop 2 pixels short of it,
        // so the block itself stays visible inside a frame 1 pixel outside it.
        const int middle = zoom / 2;
        const POINT lines[][2] = {
            {{loupe.left, centreY + middle}, {centreX - 2, centreY + middle}},
            {{centreX + zoom + 2, centreY + middle}, {loupe.left + side, centreY + middle}},
            {{centreX + middle, loupe.top}, {centreX + middle, centreY - 2}},
            {{centreX + middle, centreY + zoom + 2}, {centreX + middle, loupe.top + side}},
        };
        for (const auto& line : lines) {
            MoveToEx(buffer, line[0].x, line[0].y, nullptr);
            LineTo(buffer, line[1].x, line[1].y);
        }
        const HGDIOBJ oldBrush = SelectObject(buffer, GetStockObject(NULL_BRUSH));
        Rectangle(buffer, centreX - 1, centreY - 1, centreX + zoom + 1, centreY + zoom + 1);
        SelectObject(buffer, oldBrush);
        SelectObject(buffer, oldPen);
        DeleteObject(pen);
    }
    // The words on a plate of their own: black on white, whatever is below.
    RECT plate{loupe.left, loupe.top + side, loupe.right, loupe.bottom};
    FillRect(buffer, &plate, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FrameRect(buffer, &plate, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const int padding = MulDiv(kPadding, static_cast<int>(WindowDpi(window_)), 96);
    InflateRect(&plate, -padding, -padding);
    SetTextColor(buffer, RGB(0, 0, 0));
    SetBkMode(buffer, TRANSPARENT);
    const auto [colour, ratio] = PlateLines(words_);
    font_->Draw(buffer, plate, colour);
    // The first line starts at the plate's top; the second starts halfway down, since the plate's
    // height is two text lines.
    plate.top += (plate.bottom - plate.top) / 2;
    font_->Draw(buffer, plate, ratio);

    SetViewportOrgEx(buffer, 0, 0, nullptr);
    // With the origin reset, the buffer's (0, 0) lands at the area's corner.
    BitBlt(dc, area.left, area.top, width, height, buffer, 0, 0, SRCCOPY);
    SelectObject(buffer, previous);
    DeleteObject(surface);
    DeleteDC(buffer);
}

LRESULT ScreenPicker::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window_, &paint);
        Paint(dc, paint.rcPaint);
        EndPaint(window_, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        // Paint covers the whole area, so erasing first would only cause flicker.
        return 1;
    case WM_MOUSEMOVE: {
        // Windows also sends a move where the pointer has not moved, as a
        // window appears under it: that would undo the keys' steps.
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (at.x != mouse_.x || at.y != mouse_.y) {
            mouse_ = at;
            MoveTo(at);
        }
        return 0;
    }
    case WM_LBUTTONDOWN:
        // The hot pixel moves to the clicked one first, so the colour taken is the one under the
        // pointer even after key steps.
        MoveTo({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        Finish(Under());
        return 0;
    case WM_RBUTTONDOWN:
        Finish(std::nullopt);
        return 0;
    case WM_KEYDOWN: {
        const LONG step = GetKeyState(VK_SHIFT) < 0 ? layout::kPickShiftStep : layout::kPickStep;
        switch (wParam) {
        case VK_LEFT:
            MoveTo({hot_.x - step, hot_.y});
            return 0;
        case VK_RIGHT:
            MoveTo({hot_.x + step, hot_.y});
            return 0;
        case VK_UP:
            MoveTo({hot_.x, hot_.y - step});
            return 0;
        case VK_DOWN:
            MoveTo({hot_.x, hot_.y + step});
            return 0;
        case VK_RETURN:
        case VK_SPACE:
            Finish(Under());
            return 0;
        case VK_ESCAPE:
            Finish(std::nullopt);
            return 0;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void ScreenPicker::Finish(std::optional<ColourValue> taken) {
    // Hidden first, and the owner active again, so that the focus goes back
    // to where it was before the window goes.
    const HWND window = window_;
    if (window) {
        ReleaseCapture();
        ShowWindow(window, SW_HIDE);
        SetActiveWindow(owner_);
    }
    // picked_ runs while the window is hidden but still exists, and before the capture is freed.
    if (taken)
        picked_(role_, *taken);
    if (window)
        DestroyWindow(window); // its WM_NCDESTROY lets go of window_
    // The capture is freed here and set to null, so the destructor does not free it again.
    if (capture_) {
        SelectObject(capture_, previous_);
        DeleteDC(capture_);
        DeleteObject(bitmap_);
        capture_ = nullptr;
        bitmap_ = nullptr;
        pixels_ = nullptr;
    }
    font_.reset();
}

} // namespace tintbox::win32
