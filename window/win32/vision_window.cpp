/*
 * Builds and runs the colour vision window. For each kind in kVisions a row shows the pair as that
 * vision sees it at the trackbar's severity: a name, an owner-drawn swatch with the sample text in
 * the colours seen, a verdict, and an owner-drawn warning where the view loses AA. Create
 * registers the classes once, makes the controls and calls Layout, which builds the fonts and
 * sizes the columns for a DPI and the owner's monitor. ShowViews recomputes every row from pair_
 * and the trackbar, rewriting only texts that differ; Draw paints from seen_, sample_ and the
 * fonts Layout made, so Layout must run before any painting.
 */
#include "vision_window.h"

#include "accessible.h"
#include "colour_vision.h"
#include "dpi.h"
#include "layout.h"
#include "owned_window.h"
#include "side_window.h"
#include "side_window_specs.h"
#include "wide_text.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tintbox::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"Tintbox.VisionWindow";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

// The trackbar's steps: hundredths, arrows by 0.05, pages by 0.1.
constexpr int kSeveritySteps = layout::kSeveritySlider.steps;

// Room inside a swatch around its text, in pixels at 96 dpi.
constexpr int kSwatchMargin = 4;

std::wstring TextOf(HWND control) {
    // The buffer holds the reported length plus the terminator; the resize keeps only the
    // characters copied, so an empty control yields an empty string with no trailing null.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Sets a control's text where it changes; true where it did.
bool SetText(HWND control, const std::wstring& text) {
    // Unchanged text sends no WM_SETTEXT, and the false return lets callers skip repaints and
    // screen reader events.
    if (TextOf(control) == text)
        return false;
    SetWindowTextW(control, text.c_str());
    return true;
}

} // namespace

std::unique_ptr<VisionWindow> VisionWindow::Create(HINSTANCE instance, HWND owner,
                                                   const std::vector<Face>& sampleFaces) {
    // The trackbar class is initialised in the same one-time step as the registration, with the
    // first call's instance.
    static const ATOM windowClass = [instance] {
        // The trackbar's class, which the mixer window itself never needs.
        const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        const WNDCLASSEXW definition = OwnedWindowClass<VisionWindow>(instance, kWindowClass);
        return RegisterClassExW(&definition);
    }();
    if (!windowClass)
        return nullptr;
    std::unique_ptr<VisionWindow> views(new VisionWindow);
    views->owner_ = owner;
    views->window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass,
                                     Widen(layout::kVisionWindowSpec.title).c_str(), kStyle,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                     owner, nullptr, instance, views.get());
    // On failure the destructor skips DestroyWindow because window_ is null.
    if (!views->window_)
        return nullptr;
    const auto control = [&](const wchar_t* kind, const std::wstring& text, DWORD style) {
        return CreateWindowExW(0, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                               views->window_, nullptr, instance, nullptr);
    };
    const auto label = [&](const std::wstring& text) {
        return control(L"STATIC", text, SS_LEFT | SS_NOPREFIX);
    };
    views->usual_ = label(L"");
    // The label's key reaches the trackbar after it.
    views->severityLabel_ = control(L"STATIC", L"3色覚の程度(&S)", SS_LEFT);
    views->severity_ =
        control(TRACKBAR_CLASSW, L"", WS_TABSTOP | TBS_HORZ | TBS_BOTH | TBS_NOTICKS);
    // The range is 0 to kSeveritySteps, so a position divided by the steps gives a severity from 0
    // to 1: with 100 steps, position 60 reads as 0.6.
    SendMessageW(views->severity_, TBM_SETRANGE, FALSE, MAKELPARAM(0, kSeveritySteps));
    SendMessageW(views->severity_, TBM_SETLINESIZE, 0, layout::kSeveritySlider.smallStep);
    SendMessageW(views->severity_, TBM_SETPAGESIZE, 0, layout::kSeveritySlider.largeStep);
    // The default severity becomes a position on the same scale, the cast dropping any fraction.
    SendMessageW(views->severity_, TBM_SETPOS, TRUE,
                 static_cast<LPARAM>(kDefaultSeverity * kSeveritySteps));
    SetSpokenText(views->severity_, {L"3色覚の程度", L""});
    views->severityValue_ = label(L"");
    // Each row's four controls are kept in rows_, where Layout, ShowViews and Draw find them by
    // row rather than by creation order.
    for (Row& row : views->rows_) {
        row.name = label(L"");
        row.swatch = control(L"STATIC", L"", SS_OWNERDRAW | SS_NOPREFIX);
        row.verdict = label(L"");
        row.warning = control(L"STATIC", L"", SS_OWNERDRAW | SS_NOPREFIX);
    }
    views->sampleFaces_ = sampleFaces;
    // Layout runs before the first paint, because Draw uses the fonts and dpi_ it sets.
    views->Layout(WindowDpi(views->window_));
    views->ShowViews();
    return views;
}

VisionWindow::~VisionWindow() {
    if (window_)
        DestroyWindow(window_);
    if (font_)
        DeleteObject(font_);
}

void VisionWindow::Layout(UINT dpi) {
    dpi_ = dpi;
    const LOGFONTW font = MessageFont(dpi);
    // The controls let go of the old font as they take the new one.
    const HFONT oldFont = std::exchange(font_, CreateFontIndirectW(&font));
    // The sample's faces draw the sample and, in bold, the warnings: the
    // message font's bold may have no Japanese to link to.
    const layout::FontSpec& sample = layout::kSampleFont;
    const auto charset = static_cast<BYTE>(sample.charset);
    sampleFont_ = std::make_unique<FallbackFont>(
        sampleFaces_, MulDiv(sample.points, static_cast<int>(dpi), 72), sample.weight, charset);
    warningFont_ =
        std::make_unique<FallbackFont>(sampleFaces_, std::abs(font.lfHeight), FW_BOLD, charset);

    // Each column as wide as the longest text it will hold.
    const HDC dc = GetDC(window_);
    TEXTMETRICW text{};
    const HGDIOBJ previous = SelectObject(dc, font_);
    GetTextMetricsW(dc, &text);
    SelectObject(dc, previous);
    // The name column fits the severity label, shown without its ampersand, and every view's name
    // at severity 1.
    int nameWidth = ExtentOf(dc, font_, L"3色覚の程度(S)").width;
    for (const VisionKind& kind : kVisions)
        nameWidth = std::max(nameWidth, ExtentOf(dc, font_, Widen(ViewName(kind, 1))).width);
    // The words column fits the longest view words in the message font or the warning in its bold
    // font, whichever is wider.
    const int wordsWidth =
        std::max(ExtentOf(dc, font_, Widen(kLongestViewWords)).width,
                 ExtentOf(dc, warningFont_->Primary(), Widen(kLosesAaWarning)).width);
    // One character of the sample font gives the cell the swatch is sized in.
    const Extent character = ExtentOf(dc, sampleFont_->Primary(), L"文");
    ReleaseDC(window_, dc);

    const int margin = MulDiv(kSwatchMargin, static_cast<int>(dpi), 96);
    const int line = text.tmHeight + text.tmExternalLeading + 2;
    const int gap = 2 * text.tmAveCharWidth;
    // Room for about sixteen characters of the sample, fewer where the
    // monitor is too narrow for the window at this density, down to four.
    RECT frameOnly{0, 0, 0, 0};
    AdjustFrame(frameOnly, kStyle, WS_EX_CONTROLPARENT, dpi);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner_, MONITOR_DEFAULTTONEAREST), &monitor);
    // For example, a work area 1920 wide, frame 16, names 150, words 300, four gaps of 16 and two
    // margins of 4 leave 1382; with characters 16 wide the clamp gives 256, and the swatch is 264.
    const int room = (monitor.rcWork.right - monitor.rcWork.left) -
                     (frameOnly.right - frameOnly.left) - nameWidth - wordsWidth - 4 * gap -
                     2 * margin;
    const int swatchWidth =
        std::clamp(room, 4 * character.width, 16 * character.width) + 2 * margin;
    const int swatchHeight = character.height + 2 * margin;
    // A row holds the verdict and the warning, two lines, or the swatch where that is taller, plus
    // half a line between rows.
    const int rowHeight = std::max(2 * line, swatchHeight) + line / 2;
    const int nameX = gap;
    const int swatchX = nameX + nameWidth + gap;
    const int wordsX = swatchX + swatchWidth + gap;
    const int width = wordsX + wordsWidth + gap;

    const auto place = [](HWND child, int x, int y, int w, int h, HFONT with) {
        SetWindowPos(child, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(with), FALSE);
    };
    int y = gap;
    place(usual_, nameX, y, width - 2 * gap, line, font_);
    y += line + line / 2;
    // The label and value sit two pixels lower than the trackbar, which is four pixels taller than
    // a line, centring their text beside it.
    place(severityLabel_, nameX, y + 2, nameWidth, line, font_);
    place(severity_, swatchX, y, swatchWidth, line + 4, font_);
    place(severityValue_, wordsX, y + 2, wordsWidth, line, font_);
    y += line + 4 + line / 2;
    for (const Row& row : rows_) {
        // The name is centred vertically on the swatch.
        place(row.name, nameX, y + (swatchHeight - line) / 2, nameWidth, line, font_);
        place(row.swatch, swatchX, y, swatchWidth, swatchHeight, font_);
        place(row.verdict, wordsX, y, wordsWidth, line, font_);
        place(row.warning, wordsX, y + line, wordsWidth, line, font_);
        y += rowHeight;
    }
    // The old font is deleted only now, after every control has been handed the new one.
    if (oldFont)
        DeleteObject(oldFont);
    // y already includes the last row; gap adds the bottom margin.
    RECT frame{0, 0, width, y + gap};
    AdjustFrame(frame, kStyle, WS_EX_CONTROLPARENT, dpi);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The swatches change size and font, so everything is repainted.
    InvalidateRect(window_, nullptr, TRUE);
}

void VisionWindow::ShowPair(const ColourPair& pair) {
    // An equal pair leaves everything as drawn.
    if (pair == pair_)
        return;
    pair_ = pair;
    ShowViews();
}

void VisionWindow::ShowSample(std::wstring text) {
    // The sample is cut to kShownCharacters before the comparison, so texts that differ only past
    // that point cause no repaint.
    if (text.size() > layout::kShownCharacters)
        text.resize(layout::kShownCharacters);
    if (text == sample_)
        return;
    sample_ = std::move(text);
    for (const Row& row : rows_)
        InvalidateRect(row.swatch, nullptr, FALSE);
}

double VisionWindow::SeverityValue() const {
    return static_cast<double>(SendMessageW(severity_, TBM_GETPOS, 0, 0)) / kSeveritySteps;
}

void VisionWindow::ShowViews() {
    const double severity = SeverityValue();
    const std::wstring severityText = Widen(SeverityText(severity));
    // The trackbar's description and its event follow only a change in the severity text shown.
    if (SetText(severityValue_, severityText)) {
        SetSpokenDescription(severity_, severityText);
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, severity_, OBJID_CLIENT, CHILDID_SELF);
    }
    SetText(usual_, Widen(UsualLine(pair_)));
    for (std::size_t i = 0; i < kVisions.size(); ++i) {
        const VisionKind& kind = kVisions[i];
        const VisionView view = SeePair(kind.vision, severity, pair_);
        const Row& row = rows_[i];
        SetText(row.name, Widen(ViewName(kind, severity)));
        SetText(row.verdict, Widen(ViewWords(view)));
        // Draw reads the warning back through TextOf, so the warning is repainted where its text
        // changed.
        if (SetText(row.warning, view.losesAa ? Widen(kLosesAaWarning) : L""))
            InvalidateRect(row.warning, nullptr, FALSE);
        // The swatch's text is never drawn, since Draw paints sample_ there; it is what screen
        // readers read as the swatch's name, so a change is announced.
        if (SetText(row.swatch, Widen(ViewLine(kind, severity, view))))
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, row.swatch, OBJID_CLIENT, CHILDID_SELF);
        // seen_ keeps the colours each swatch is drawn in; a swatch repaints only where the pair
        // its vision sees has changed.
        if (seen_[i] != view.pair) {
            seen_[i] = view.pair;
            InvalidateRect(row.swatch, nullptr, FALSE);
        }
    }
}

void VisionWindow::Draw(const DRAWITEMSTRUCT& item) const {
    // The row is found by its swatch or warning; a control of neither gives rows_.size() and draws
    // nothing.
    const auto at = static_cast<std::size_t>(std::find_if(rows_.begin(), rows_.end(),
                                                          [&item](const Row& row) {
                                                              return row.swatch == item.hwndItem ||
                                                                     row.warning == item.hwndItem;
                                                          }) -
                                             rows_.begin());
    if (at >= rows_.size())
        return;
    if (item.hwndItem == rows_[at].warning) {
        // Warnings are painted on the field's brush in its text colour, matching the statics
        // ReadableField colours.
        FillRect(item.hDC, &item.rcItem, field_.Brush());
        SetTextColor(item.hDC, static_cast<COLORREF>(field_.Colours().text));
        SetBkMode(item.hDC, TRANSPARENT);
        warningFont_->Draw(item.hDC, item.rcItem, TextOf(item.hwndItem));
        return;
    }
    const ColourPair& seen = seen_[at];
    // A brush is made for each paint and deleted as soon as it has filled the item.
    const HBRUSH field = CreateSolidBrush(static_cast<COLORREF>(seen.background));
    FillRect(item.hDC, &item.rcItem, field);
    DeleteObject(field);
    // The margin is computed from dpi_ as Layout computed it, so the text fits the cell Layout
    // measured.
    const int margin = MulDiv(kSwatchMargin, static_cast<int>(dpi_), 96);
    RECT inside = item.rcItem;
    InflateRect(&inside, -margin, -margin);
    SetTextColor(item.hDC, static_cast<COLORREF>(seen.text));
    SetBkMode(item.hDC, TRANSPARENT);
    sampleFont_->Draw(item.hDC, inside, sample_);
}

void VisionWindow::Show() {
    ShowActiveBeside(window_, owner_, severity_);
}

void VisionWindow::Hide() {
    HideBackTo(window_, owner_);
}

bool VisionWindow::Visible() const {
    return IsWindowVisible(window_) != FALSE;
}

bool VisionWindow::TranslateDialogMessage(MSG& message) {
    return TranslateDialogKeys(window_, message);
}

LRESULT VisionWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (LRESULT painted = 0; field_.Answer(window_, message, wParam, painted))
        return painted;
    switch (message) {
    case WM_DRAWITEM:
        Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        // TRUE tells the system the item was drawn.
        return TRUE;
    case WM_HSCROLL:
        // Every trackbar move arrives as WM_HSCROLL with the trackbar in lParam and recomputes all
        // rows.
        if (reinterpret_cast<HWND>(lParam) == severity_) {
            ShowViews();
            return 0;
        }
        break;
    case WM_SETFOCUS:
        // Back in the window, as a dialog does: to its one control.
        SetFocus(severity_);
        return 0;
    case WM_COMMAND:
        // Esc, as IsDialogMessage reports it.
        if (LOWORD(wParam) == IDCANCEL) {
            Hide();
            return 0;
        }
        break;
    case WM_CLOSE:
        // Closing hides: the same command shows it again, as it was.
        Hide();
        return 0;
    case WM_DPICHANGED: {
        // On a monitor of another density: everything at its new size,
        // where the system suggests.
        Layout(HIWORD(wParam));
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace tintbox::win32
