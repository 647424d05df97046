/*
 * Builds and runs the palette window: a resizable window with an edit field of colours, add
 * buttons, a list of notes, filter and view lists, a copy button and the `PaletteGridView`. Each
 * change to the field makes `ReadText` read the palette again into the grid; the lists set the
 * grid's filter and view, and Enter or a double click in the grid passes a pair to `choose`.
 * `Layout` creates the fonts for a DPI, places every control and hands the fonts to the grid,
 * which keeps pointers to them, so the old ones are freed only after the grid has the new ones.
 * Closing only hides the window.
 */
#include "palette_window.h"

#include "clipboard.h"
#include "dpi.h"
#include "layout.h"
#include "owned_window.h"
#include "palette.h"
#include "side_window_specs.h"
#include "web_colour.h"
#include "wide_text.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tintbox::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"Tintbox.PaletteWindow";
// Resizable, with no minimize or maximize box; `Create` passes the same style to `AdjustFrame`, so
// that the frame is measured as drawn.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;

// The controls' ids, as WM_COMMAND names them.
enum ControlId : int {
    // The ids after this one follow in order from 101.
    kField = 100,
    kAddBackground,
    kAddText,
    kNotes,
    kFilter,
    kView,
    kCopy,
};

// The window's size at 96 dpi when it first opens.
constexpr SIZE kStartSize{900, 480};

// The field is a multi-line edit: Enter is its own, but Tab and Esc are the
// window's, as in a dialog, so that the keyboard leaves it and Esc closes.
LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR) {
    // For Tab and Esc, the bits by which the edit claims the key are taken off its usual answer,
    // so `IsDialogMessage` moves the focus on Tab and sends `IDCANCEL` on Esc.
    if (message == WM_GETDLGCODE && lParam) {
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key->message == WM_KEYDOWN && (key->wParam == VK_TAB || key->wParam == VK_ESCAPE))
            return DefSubclassProc(field, message, wParam, lParam) &
                   ~(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
    }
    return DefSubclassProc(field, message, wParam, lParam);
}

// A line of an edit control, without its line break.
std::wstring LineOf(HWND edit, int line) {
    // `EM_LINEINDEX` gives the character index where the line starts, which `EM_LINELENGTH` takes
    // in place of a line number.
    const auto start =
        static_cast<WPARAM>(SendMessageW(edit, EM_LINEINDEX, static_cast<WPARAM>(line), 0));
    const auto length = static_cast<std::size_t>(SendMessageW(edit, EM_LINELENGTH, start, 0));
    // EM_GETLINE reads the buffer's size from its first character.
    std::wstring text(std::max<std::size_t>(length, 1) + 1, L'\0');
    // The buffer always has room for that size word: for an empty line it holds 2 characters with
    // `text[0]` = 2, and `EM_GETLINE` copies 0, so the result is empty.
    text[0] = static_cast<wchar_t>(std::min<std::size_t>(text.size(), 0xFFFF));
    const auto copied = static_cast<std::size_t>(SendMessageW(
        edit, EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.data())));
    // Keeps only the copied characters, dropping the spare slot at the end.
    text.resize(std::min(copied, length));
    return text;
}

// Line breaks as the Windows clipboard has them.
std::wstring WithCrLf(const std::string& text) {
    std::wstring wide;
    // Each `\n` gets a `\r` put before it: "a\nb" becomes "a\r\nb".
    for (const wchar_t c : Widen(text)) {
        if (c == L'\n')
            wide += L'\r';
        wide += c;
    }
    return wide;
}

} // namespace

// The sample's faces are kept, so that `Layout` can build the sample font again at each DPI.
std::unique_ptr<PaletteWindow>
PaletteWindow::Create(HINSTANCE instance, HWND owner, const std::vector<Face>& sampleFaces,
                      std::function<void(const ColourPair&)> choose) {
    static const ATOM windowClass = [instance] {
        const WNDCLASSEXW definition = OwnedWindowClass<PaletteWindow>(instance, kWindowClass);
        return RegisterClassExW(&definition);
    }();
    if (!windowClass)
        return nullptr;
    std::unique_ptr<PaletteWindow> palette(new PaletteWindow);
    palette->owner_ = owner;
    palette->sampleFaces_ = sampleFaces;
    // During creation `window_` is still null, so `OwnedWindowProc` sends the creation's `WM_SIZE`
    // to `DefWindowProc`, and `Layout` does not run before the controls exist.
    palette->window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass,
                                       Widen(layout::kPaletteWindowSpec.title).c_str(), kStyle,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                       owner, nullptr, instance, palette.get());
    // The `unique_ptr` frees the object; with `window_` null, its destructor destroys no window.
    if (!palette->window_)
        return nullptr;
    // Each control starts with no size, with its id passed as the menu handle; `Layout` places it.
    const auto control = [&](const wchar_t* kind, const std::wstring& text, DWORD style, int id,
                             DWORD extended = 0) {
        return CreateWindowExW(
            extended, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
            palette->window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    };
    // In the order Tab takes; each label's key reaches the control after it.
    palette->fieldLabel_ = control(L"STATIC", Widen(layout::kPaletteField), SS_LEFT, 0);
    palette->field_ = control(L"EDIT", L"",
                              WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                                  ES_AUTOHSCROLL | ES_WANTRETURN,
                              kField, WS_EX_CLIENTEDGE);
    SendMessageW(palette->field_, EM_SETLIMITTEXT, 0, 0); // as long as memory allows
    SetWindowSubclass(palette->field_, FieldProc, 0, 0);
    palette->addBackground_ =
        control(L"BUTTON", Widen(layout::kPaletteAddBackground), WS_TABSTOP, kAddBackground);
    palette->addText_ = control(L"BUTTON", Widen(layout::kPaletteAddText), WS_TABSTOP, kAddText);
    palette->notes_ =
        control(L"LISTBOX", L"", WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOSEL, kNotes,
                WS_EX_CLIENTEDGE);
    palette->filterLabel_ = control(L"STATIC", Widen(layout::kPaletteFilterLabel), SS_LEFT, 0);
    palette->filter_ =
        control(L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, kFilter);
    // The items go in the order of `kPaletteFilters`, so a combo index is the array index that
    // `WM_COMMAND` uses.
    for (const PaletteFilterKind& kind : kPaletteFilters)
        SendMessageW(palette->filter_, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(Widen(kind.name).c_str()));
    SendMessageW(palette->filter_, CB_SETCURSEL, 0, 0);
    palette->viewLabel_ = control(L"STATIC", Widen(layout::kPaletteViewLabel), SS_LEFT, 0);
    palette->view_ = control(L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, kView);
    // Likewise here, the combo index is the index that `SetView` gets.
    for (const layout::PaletteViewChoice& choice : layout::PaletteViewChoices())
        SendMessageW(palette->view_, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(Widen(choice.name).c_str()));
    SendMessageW(palette->view_, CB_SETCURSEL, 0, 0);
    palette->copy_ = control(L"BUTTON", Widen(layout::kPaletteCopyTable), WS_TABSTOP, kCopy);
    // If the grid cannot be made, the palette's destructor destroys the window that was created.
    palette->grid_ = PaletteGridView::Create(instance, palette->window_, std::move(choose));
    if (!palette->grid_)
        return nullptr;

    // The starting client size, scaled to the DPI, becomes the frame's size. At 144 dpi, 900 by
    // 480 becomes 1350 by 720 before the frame is added.
    const UINT dpi = WindowDpi(palette->window_);
    RECT frame{0, 0, MulDiv(kStartSize.cx, static_cast<int>(dpi), 96),
               MulDiv(kStartSize.cy, static_cast<int>(dpi), 96)};
    AdjustFrame(frame, kStyle, WS_EX_CONTROLPARENT, dpi);
    // This sends `WM_SIZE`, which already lays out the controls at the `dpi_` held before; the
    // explicit `Layout` then records the window's DPI and places everything at it.
    SetWindowPos(palette->window_, nullptr, 0, 0, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    palette->Layout(dpi);
    // The field is empty now, so this gives the grid an empty palette and fills the notes for it.
    palette->ReadText();
    return palette;
}

// The grid goes first, while `font_` and `sampleFont_`, to which it points, still live. Destroying
// the window destroys the other controls too, and the font is deleted after no control can use it.
PaletteWindow::~PaletteWindow() {
    grid_.reset();
    if (window_)
        DestroyWindow(window_);
    if (font_)
        DeleteObject(font_);
}

void PaletteWindow::Layout(UINT dpi) {
    dpi_ = dpi;
    const LOGFONTW font = MessageFont(dpi);
    // The old font stays alive until every control and the grid have the new one, and is deleted
    // at the end.
    const HFONT oldFont = std::exchange(font_, CreateFontIndirectW(&font));
    const layout::FontSpec& sample = layout::kSampleFont;
    // Points become pixels at the DPI: 12 points at 96 dpi give `MulDiv(12, 96, 72)` = 16.
    sampleFont_ = std::make_unique<FallbackFont>(sampleFaces_,
                                                 MulDiv(sample.points, static_cast<int>(dpi), 72),
                                                 sample.weight, static_cast<BYTE>(sample.charset));

    const HDC dc = GetDC(window_);
    const HGDIOBJ previous = SelectObject(dc, font_);
    TEXTMETRICW text{};
    GetTextMetricsW(dc, &text);
    const auto width = [this, dc](const std::wstring& words) {
        return ExtentOf(dc, font_, words).width;
    };
    // Buttons get four average characters around their text; both add buttons take the width of
    // the wider label.
    const int buttonPadding = 4 * text.tmAveCharWidth;
    const int addWidth = std::max(width(Widen(layout::kPaletteAddBackground)),
                                  width(Widen(layout::kPaletteAddText))) +
                         buttonPadding;
    const int copyWidth = width(Widen(layout::kPaletteCopyTable)) + buttonPadding;
    const int filterLabelWidth = width(Widen(layout::kPaletteFilterLabel)) + 4;
    const int viewLabelWidth = width(Widen(layout::kPaletteViewLabel)) + 4;
    int listWidth = 0;
    for (const layout::PaletteViewChoice& choice : layout::PaletteViewChoices())
        listWidth = std::max(listWidth, width(Widen(choice.name)));
    // Each list is as wide as its longest view name, plus six average characters.
    listWidth += 6 * text.tmAveCharWidth;
    SelectObject(dc, previous);
    ReleaseDC(window_, dc);

    RECT client{};
    GetClientRect(window_, &client);
    const int average = static_cast<int>(text.tmAveCharWidth);
    const int gap = 2 * average;
    const int line = static_cast<int>(text.tmHeight + text.tmExternalLeading);
    // Controls are a line and a half high: a 16-pixel line gives 24.
    const int controlHeight = line + line / 2;
    // The left column is at least 28 average characters wide, and wide enough for both add buttons
    // side by side.
    const int leftWidth = std::max(28 * average, 2 * addWidth + gap);
    // A window too small for its controls gives negative sizes, clamped to 0. Each control also
    // takes the current font.
    const auto place = [this](HWND child, int x, int y, int w, int h) {
        SetWindowPos(child, nullptr, x, y, std::max(w, 0), std::max(h, 0),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    };
    const int bottom = static_cast<int>(client.bottom) - gap;
    int y = gap;
    place(fieldLabel_, gap, y + (controlHeight - line) / 2, leftWidth, line);
    y += controlHeight + gap / 2;
    const int fieldHeight = (bottom - y - controlHeight - 2 * gap) * 3 / 5;
    place(field_, gap, y, leftWidth, fieldHeight);
    y += fieldHeight + gap / 2;
    // Two buttons of equal width, with a gap between them, fill the left column.
    place(addBackground_, gap, y, (leftWidth - gap) / 2, controlHeight);
    place(addText_, gap + (leftWidth + gap) / 2, y, (leftWidth - gap) / 2, controlHeight);
    y += controlHeight + gap / 2;
    place(notes_, gap, y, leftWidth, bottom - y);

    int x = gap + leftWidth + gap;
    // The lists give up width where the row would not fit; each drops down
    // as wide as its longest item.
    const int fixedWidth = filterLabelWidth + viewLabelWidth + copyWidth + 2 * gap;
    const int room = static_cast<int>(client.right) - gap - x - fixedWidth;
    // The row at the top is laid out: two labels, the button and the gaps have fixed widths, and
    // each list gets half the width left, at least 8 average characters and at most its full
    // width.
    const int shownListWidth = std::clamp(room / 2, 8 * average, listWidth);
    for (const HWND list : {filter_, view_})
        SendMessageW(list, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(listWidth), 0);
    y = gap;
    place(filterLabel_, x, y + (controlHeight - line) / 2, filterLabelWidth, line);
    x += filterLabelWidth;
    // A drop-down list's window height also bounds its open list, so the lists open to about 8 and
    // 10 control heights.
    place(filter_, x, y, shownListWidth, controlHeight * 8);
    x += shownListWidth + gap;
    place(viewLabel_, x, y + (controlHeight - line) / 2, viewLabelWidth, line);
    x += viewLabelWidth;
    place(view_, x, y, shownListWidth, controlHeight * 10);
    x += shownListWidth + gap;
    place(copy_, x, y, copyWidth, controlHeight);
    // The grid fills the area right of the left column and below the top row, up to the margins.
    const int gridX = gap + leftWidth + gap;
    const int gridY = gap + controlHeight + gap / 2;
    SetWindowPos(grid_->Handle(), nullptr, gridX, gridY,
                 static_cast<int>(client.right) - gap - gridX, bottom - gridY,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The grid gets the new fonts before the old word font is deleted; the sample font it held
    // before was already replaced at the start.
    grid_->SetLook(colours_.Colours(), font_, sampleFont_.get(), dpi);
    if (oldFont)
        DeleteObject(oldFont);
    InvalidateRect(window_, nullptr, TRUE);
}

// The pair is kept for the add buttons, which append its colours.
void PaletteWindow::ShowPair(const ColourPair& pair) {
    pair_ = pair;
    grid_->ShowPair(pair);
}

void PaletteWindow::ShowSample(std::wstring text) {
    grid_->ShowSample(std::move(text));
}

void PaletteWindow::ReadText() {
    // Line by line, and no further than the palette's last colour: a long
    // text costs a key only the lines that are read.
    PaletteReader reader;
    const auto lines = static_cast<int>(SendMessageW(field_, EM_GETLINECOUNT, 0, 0));
    // The loop's body is empty: the condition reads each line, and the loop ends when the reader
    // answers false or the lines run out.
    for (int line = 0; line < lines && reader.Line(Narrow(LineOf(field_, line))); ++line) {
    }
    grid_->Grid().SetPalette(reader.Read());
    grid_->Refresh();
    // Redrawing is off while the notes are refilled, so the list does not paint after every line.
    SendMessageW(notes_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(notes_, LB_RESETCONTENT, 0, 0);
    for (const std::string& note : grid_->Grid().Notes())
        SendMessageW(notes_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(note).c_str()));
    SendMessageW(notes_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(notes_, nullptr, TRUE);
}

void PaletteWindow::AddColour(ColourValue colour) {
    // On a line of its own at the end, as the user would type it: one edit,
    // which the field's undo takes back.
    std::wstring line = Widen(WebColour(colour));
    // The field's text is followed by a line break only when its last line is not empty, so "#fff"
    // becomes "#fff" + "\r\n" + the new colour.
    const int length = GetWindowTextLengthW(field_);
    if (length > 0) {
        const int lines = static_cast<int>(SendMessageW(field_, EM_GETLINECOUNT, 0, 0));
        if (!LineOf(field_, lines - 1).empty())
            line.insert(0, L"\r\n");
    }
    // An empty selection at the end, which `EM_REPLACESEL` with `TRUE` replaces in one step that
    // can be undone; the change sends `EN_CHANGE`, and the field is read again.
    SendMessageW(field_, EM_SETSEL, static_cast<WPARAM>(length), length);
    SendMessageW(field_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
}

void PaletteWindow::Show() {
    ShowActiveBeside(window_, owner_, field_);
}

void PaletteWindow::Hide() {
    HideBackTo(window_, owner_);
}

bool PaletteWindow::Visible() const {
    return IsWindowVisible(window_) != FALSE;
}

bool PaletteWindow::TranslateDialogMessage(MSG& message) {
    return TranslateDialogKeys(window_, message);
}

LRESULT PaletteWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // `colours_` answers first; where it takes the message, its result is returned.
    if (LRESULT painted = 0; colours_.Answer(window_, message, wParam, painted))
        return painted;
    switch (message) {
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDCANCEL: // Esc, as IsDialogMessage reports it
            Hide();
            return 0;
        case kField:
            // Every edit reads the whole palette again.
            if (HIWORD(wParam) == EN_CHANGE)
                ReadText();
            return 0;
        case kAddBackground:
            AddColour(pair_.background);
            return 0;
        case kAddText:
            AddColour(pair_.text);
            return 0;
        case kCopy:
            // The grid's table, with `\r\n` line breaks for the clipboard.
            SetClipboardText(window_, WithCrLf(grid_->Grid().Table()));
            return 0;
        case kFilter:
        case kView:
            if (HIWORD(wParam) == CBN_SELCHANGE) {
                const auto chosen = static_cast<std::size_t>(
                    SendMessageW(reinterpret_cast<HWND>(lParam), CB_GETCURSEL, 0, 0));
                // For the filter list, an index past `kPaletteFilters` sets nothing.
                if (LOWORD(wParam) == kFilter && chosen < std::size(kPaletteFilters))
                    grid_->Grid().SetFilter(kPaletteFilters[chosen].filter);
                else if (LOWORD(wParam) == kView)
                    grid_->Grid().SetView(chosen);
                grid_->Refresh();
            }
            return 0;
        default:
            break;
        }
        break;
    // A resize places everything again at the current DPI.
    case WM_SIZE:
        Layout(dpi_);
        return 0;
    // The grid gets the colours again; `break` still lets `DefWindowProc` see the message.
    case WM_SYSCOLORCHANGE:
        grid_->SetLook(colours_.Colours(), font_, sampleFont_.get(), dpi_);
        break;
    case WM_CLOSE:
        // Closing hides: the same command shows it again, as it was.
        Hide();
        return 0;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        // `dpi_` is updated first, because the `SetWindowPos` below sends `WM_SIZE`, whose
        // `Layout` reads it.
        dpi_ = HIWORD(wParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        Layout(dpi_);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace tintbox::win32
