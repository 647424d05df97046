/*
 * Builds and runs the verdict panel. Create registers the window class once per process and
 * creates the hidden window, then its statics in a fixed order: the ratio, the verdict line, four
 * cells per criterion and the note. Layout takes the children by position in the order GetWindow
 * returns them, so that order and Create's order must change together. ShowPair recomputes the
 * ratio and rewrites only texts that differ, sending screen readers a name change for each.
 * Messages reach ReadableField first for colours; Esc and closing then hide the window without
 * destroying it.
 */
#include "verdict_panel.h"

#include "accessible.h"
#include "contrast.h"
#include "dpi.h"
#include "owned_window.h"
#include "side_window.h"
#include "side_window_specs.h"
#include "verdicts.h"
#include "wide_text.h"

#include <string>
#include <vector>

namespace tintbox::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"Tintbox.VerdictPanel";

// The criteria's table: what, level, minimum and verdict, each cell a static
// this many quarters of an average character wide.
constexpr std::array<int, 4> kColumnWidths{56, 36, 32, 40};

} // namespace

std::unique_ptr<VerdictPanel> VerdictPanel::Create(HINSTANCE instance, HWND owner) {
    // The static local registers the class on the first call only, with that call's instance;
    // later calls reuse the atom, and a failed registration stays failed for the rest of the
    // process.
    static const ATOM windowClass = [instance] {
        const WNDCLASSEXW definition = OwnedWindowClass<VerdictPanel>(instance, kWindowClass);
        return RegisterClassExW(&definition);
    }();
    if (!windowClass)
        return nullptr;
    std::unique_ptr<VerdictPanel> panel(new VerdictPanel);
    panel->owner_ = owner;
    panel->window_ =
        CreateWindowExW(0, kWindowClass, Widen(layout::kVerdictPanelSpec.title).c_str(),
                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, panel.get());
    // On failure the unique_ptr destroys the panel, and its destructor skips DestroyWindow because
    // window_ is still null.
    if (!panel->window_)
        return nullptr;
    // Each static starts at zero size and with no font; Layout gives it both.
    const auto label = [&](const std::wstring& text) {
        return CreateWindowExW(0, L"STATIC", text.c_str(),
                               WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0,
                               panel->window_, nullptr, instance, nullptr);
    };
    // These two come first, because Layout gives the first child the large font and the second the
    // verdict line's full width.
    panel->ratio_ = label(L"");
    panel->verdict_ = label(L"");
    for (std::size_t i = 0; i < kCriteria.size(); ++i) {
        label(Widen(kCriteria[i].what));
        label(Widen(kCriteria[i].level));
        label(Widen(kCriteria[i].ratio));
        // The row's fourth cell, its verdict word, left empty until ShowPair fills it.
        panel->words_[i] = label(L"");
        // Each verdict is named by its whole row, as a screen reader reads it
        // out of the table: "通常の文字 AA 4.5:1 以上: 合格".
        SetSpokenText(panel->words_[i], {std::wstring(), std::nullopt});
    }
    label(Widen(kLargeTextNote));
    // Layout needs every child to exist, since it takes them by count.
    panel->Layout();
    return panel;
}

VerdictPanel::~VerdictPanel() {
    if (window_)
        DestroyWindow(window_);
    // The fonts go only after the window, so no control still holds them when they are deleted.
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(font_), static_cast<HGDIOBJ>(large_)}) {
        if (object)
            DeleteObject(object);
    }
}

void VerdictPanel::Layout() {
    const UINT dpi = WindowDpi(window_);
    // The system's message font, the size a user reads, and two and a half
    // times that for the ratio.
    LOGFONTW font = MessageFont(dpi);
    // Fonts from an earlier Layout are freed before new ones are made.
    for (HFONT old : {font_, large_}) {
        if (old)
            DeleteObject(old);
    }
    font_ = CreateFontIndirectW(&font);
    // The ratio's height is the message font's scaled by kLargeRatioScale: at 5/2, a height of -16
    // becomes -40.
    font.lfHeight =
        font.lfHeight * layout::kLargeRatioScale.numerator / layout::kLargeRatioScale.denominator;
    font.lfWeight = FW_BOLD;
    large_ = CreateFontIndirectW(&font);

    const HDC dc = GetDC(window_);
    const HGDIOBJ previous = SelectObject(dc, font_);
    TEXTMETRICW text{};
    GetTextMetricsW(dc, &text);
    SelectObject(dc, large_);
    TEXTMETRICW largeText{};
    GetTextMetricsW(dc, &largeText);
    SelectObject(dc, previous);
    ReleaseDC(window_, dc);

    // Column widths are in quarters of an average character: at 8 pixels the 56 column is 112
    // pixels, and the whole table, 164 quarters, is 328.
    const int unit = text.tmAveCharWidth; // four of these make a column unit
    const int line = text.tmHeight + text.tmExternalLeading + 2;
    const int margin = 2 * unit;
    int width = 0;
    for (const int column : kColumnWidths)
        width += column * unit / 4;

    std::vector<HWND> children;
    // The children are gathered in the order GetWindow returns them; SWP_NOZORDER below leaves
    // that order unchanged for later layouts.
    for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    int y = margin;
    std::size_t next = 0;
    const auto place = [&](HWND child, int x, int w, int h, HFONT with) {
        SetWindowPos(child, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(with), FALSE);
    };
    // The ratio static's height comes from the large font's metrics plus two pixels.
    place(children[next++], margin, width, largeText.tmHeight + 2, large_);
    y += largeText.tmHeight + line / 2;
    place(children[next++], margin, width, line, font_);
    y += line + line / 2;
    // Each criterion row lays its four cells left to right, each as wide as its kColumnWidths
    // entry.
    for (std::size_t row = 0; row < kCriteria.size(); ++row) {
        int x = margin;
        for (const int column : kColumnWidths) {
            place(children[next++], x, column * unit / 4, line, font_);
            x += column * unit / 4;
        }
        y += line;
    }
    y += line / 2;
    // The note is given two lines of height, so a note longer than the width wraps within it.
    place(children[next++], margin, width, 2 * line, font_);
    y += 2 * line + margin;

    // This is the client size; AdjustFrame turns it into a frame for this style at the window's
    // DPI, and SWP_NOMOVE keeps the position.
    RECT frame{0, 0, width + 2 * margin, y};
    AdjustFrame(frame, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, dpi);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void VerdictPanel::ShowPair(const ColourPair& pair) {
    const double ratio = ContrastRatio(pair.text, pair.background);
    SetWindowTextW(ratio_, Widen(RatioText(ratio)).c_str());
    for (std::size_t i = 0; i < kCriteria.size(); ++i) {
        // A row's name changes with its verdict alone.
        const std::wstring word = Widen(VerdictWord(ratio, kCriteria[i].minimum));
        wchar_t shown[16] = {};
        // The word shown is read back and compared, so a pair whose ratio moves but whose verdict
        // holds sends no event.
        GetWindowTextW(words_[i], shown, 16);
        if (word == shown)
            continue;
        SetWindowTextW(words_[i], word.c_str());
        // The spoken name is set before the event, so a reader that asks on
        // EVENT_OBJECT_NAMECHANGE finds the new row.
        SetSpokenName(words_[i], Widen(CriterionLine(kCriteria[i], pair)));
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, words_[i], OBJID_CLIENT, CHILDID_SELF);
    }
    const std::wstring line = Widen(VerdictLine(pair));
    wchar_t old[128] = {};
    GetWindowTextW(verdict_, old, 128);
    // The verdict line likewise changes, and is announced, only where its text differs.
    if (line != old) {
        SetWindowTextW(verdict_, line.c_str());
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, verdict_, OBJID_CLIENT, CHILDID_SELF);
    }
}

void VerdictPanel::ShowBeside() {
    win32::ShowBeside(window_, owner_, SW_SHOWNOACTIVATE);
}

void VerdictPanel::Hide() {
    ShowWindow(window_, SW_HIDE);
}

bool VerdictPanel::Visible() const {
    return IsWindowVisible(window_) != FALSE;
}

LRESULT VerdictPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // ReadableField answers its own messages first; for WM_SYSCOLORCHANGE it returns false, so
    // DefWindowProcW still sees it.
    if (LRESULT painted = 0; field_.Answer(window_, message, wParam, painted))
        return painted;
    switch (message) {
    case WM_KEYDOWN:
        // Esc pressed while the panel has the keyboard focus hides it as closing does.
        if (wParam == VK_ESCAPE) {
            Hide();
            return 0;
        }
        break;
    case WM_CLOSE:
        // Closing hides: the same command shows it again, as it was.
        Hide();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace tintbox::win32
