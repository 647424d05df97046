#include "form1.h"

#include "accessible.h"
#include "colour_entry_dialog.h"
#include "colour_pair.h"
#include "colour_text.h"
#include "dpi.h"
#include "fallback_font.h"
#include "japanese_face.h"
#include "layout.h"
#include "line_breaks.h"
#include "owned_window.h"
#include "verdict_panel.h"
#include "verdicts.h"
#include "wide_text.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tintbox::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"Tintbox.Form1";
constexpr int kIconResource = 1;

struct ControlClass {
    const wchar_t* name;
    DWORD style;
    DWORD extendedStyle;
};

// Captions are drawn by the window where their font is a chain of faces.
ControlClass ClassOf(layout::ControlKind kind, bool drawnCaptions) {
    switch (kind) {
    case layout::ControlKind::CaptionLabel:
        return {L"STATIC", drawnCaptions ? DWORD{SS_OWNERDRAW} : SS_LEFTNOWORDWRAP | SS_NOPREFIX,
                0};
    case layout::ControlKind::Readout:
        return {L"STATIC", SS_RIGHT | SS_NOPREFIX, WS_EX_CLIENTEDGE};
    case layout::ControlKind::ScrollBar:
        return {L"SCROLLBAR", SBS_HORZ | WS_TABSTOP, 0};
    case layout::ControlKind::SampleBox:
        return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    }
    return {};
}

std::unique_ptr<FallbackFont> CreateGothic(const layout::FontSpec& entry,
                                           const std::vector<Face>& faces, UINT dpi) {
    return std::make_unique<FallbackFont>(faces, MulDiv(entry.points, static_cast<int>(dpi), 72),
                                          entry.weight, static_cast<BYTE>(entry.charset));
}

// Every character that the window itself writes in the gothic face.
std::wstring GothicTexts() {
    std::wstring texts;
    for (const layout::ControlSpec& entry : layout::kForm1Controls) {
        if (entry.font != layout::FontRole::Default)
            texts += Widen(entry.text);
    }
    return texts;
}

// The stock GUI font is sized for the system DPI; scale it to the window's.
HFONT CreateDefaultFont(UINT dpi) {
    LOGFONTW font{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
    return CreateFontIndirectW(&font);
}

// Each line break becomes one space, CR LF together one, as on Linux.
std::wstring OnOneLine(const std::wstring& text) {
    const std::u16string folded = FoldLineBreaks(std::u16string(text.begin(), text.end()), 0).text;
    return std::wstring(folded.begin(), folded.end());
}

// The clipboard's text, or its first longest characters.
std::wstring ClipboardText(HWND owner, std::size_t longest = std::wstring::npos) {
    std::wstring text;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner))
        return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
            const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
            text.assign(characters, wcsnlen(characters, std::min(room, longest)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// As much of the clipboard's text as a colour can be, in UTF-8.
std::string ColourClipboard(HWND owner) {
    return Narrow(ClipboardText(owner, kLongestColourText + 1));
}

// Puts text on the clipboard, as a user's copy does.
void SetClipboardText(HWND owner, const std::wstring& text) {
    if (!OpenClipboard(owner))
        return;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* memory = GlobalLock(data)) {
            std::memcpy(memory, text.c_str(), bytes);
            GlobalUnlock(data);
            if (!SetClipboardData(CF_UNICODETEXT, data))
                GlobalFree(data);
        } else {
            GlobalFree(data);
        }
    }
    CloseClipboard();
}

// Pastes the clipboard's text over the selection, on one line, as one step
// that Ctrl+Z takes back.
void PasteOnOneLine(HWND edit) {
    if (GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY)
        return;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT))
        return;
    SendMessageW(edit, EM_REPLACESEL, TRUE,
                 reinterpret_cast<LPARAM>(OnOneLine(ClipboardText(edit)).c_str()));
}

// The sample box's context menu: the edit control's own commands, in
// Japanese, with a Paste that keeps the pasted lines on one line.
enum EditCommand : UINT { kUndo = 1, kCut, kCopy, kPaste, kDelete, kSelectAll };

// The window's own items follow the editing commands, with ids from here on.
constexpr UINT kFirstExtra = 100;

// The edit control's commands, each enabled as the box stands now.
HMENU EditMenu(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool selection = start != end;
    const bool writable = !(GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY);
    const bool canUndo = writable && SendMessageW(edit, EM_CANUNDO, 0, 0);
    const bool canPaste = writable && IsClipboardFormatAvailable(CF_UNICODETEXT);
    const bool hasText = GetWindowTextLengthW(edit) > 0;
    struct Item {
        EditCommand command;
        const wchar_t* text;
        bool enabled;
    };
    const Item items[] = {
        {kUndo, L"元に戻す(&U)", canUndo},
        {kCut, L"切り取り(&T)", writable && selection},
        {kCopy, L"コピー(&C)", selection},
        {kPaste, L"貼り付け(&P)", canPaste},
        {kDelete, L"削除(&D)", writable && selection},
        {kSelectAll, L"すべて選択(&A)", hasText},
    };
    const HMENU menu = CreatePopupMenu();
    for (const Item& item : items) {
        if (item.command == kCut || item.command == kSelectAll)
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING | (item.enabled ? UINT{MF_ENABLED} : UINT{MF_GRAYED}),
                    item.command, item.text);
    }
    return menu;
}

void RunEditCommand(HWND edit, UINT command) {
    switch (command) {
    case kUndo:
        SendMessageW(edit, EM_UNDO, 0, 0);
        break;
    case kCut:
        SendMessageW(edit, WM_CUT, 0, 0);
        break;
    case kCopy:
        SendMessageW(edit, WM_COPY, 0, 0);
        break;
    case kPaste:
        PasteOnOneLine(edit);
        break;
    case kDelete:
        SendMessageW(edit, WM_CLEAR, 0, 0);
        break;
    case kSelectAll:
        SendMessageW(edit, EM_SETSEL, 0, -1);
        break;
    default:
        break;
    }
}

// The sample box as a user pastes into it. Every road to a paste ends in
// PasteOnOneLine: WM_PASTE, Ctrl+V and Shift+Insert (which edit controls
// handle without WM_PASTE on some systems), and the context menu, which is
// our own so that its Paste does too. The edit control alone would keep only
// the text before the first line break.
LRESULT CALLBACK SampleBoxProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR data) {
    const auto held = [](int key) { return GetKeyState(key) < 0; };
    switch (message) {
    case WM_PASTE:
        PasteOnOneLine(edit);
        return 0;
    case WM_CHAR:
        if (wParam == 0x16) { // Ctrl+V
            PasteOnOneLine(edit);
            return 0;
        }
        break;
    case WM_KEYDOWN:
        if (wParam == VK_INSERT && held(VK_SHIFT) && !held(VK_CONTROL) && !held(VK_MENU)) {
            PasteOnOneLine(edit);
            return 0;
        }
        break;
    case WM_CONTEXTMENU:
        reinterpret_cast<Form1*>(data)->ShowSampleMenu(lParam);
        return 0;
    case WM_MOUSEWHEEL:
        // The window steps the scroll bar under the pointer, if any.
        return SendMessageW(GetParent(edit), message, wParam, lParam);
    default:
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

// A channel scroll bar hands the wheel to the window, which steps the bar
// under the pointer by one a notch.
LRESULT CALLBACK ScrollBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR) {
    if (message == WM_MOUSEWHEEL)
        return SendMessageW(GetParent(bar), message, wParam, lParam);
    return DefSubclassProc(bar, message, wParam, lParam);
}

int Pixels(layout::Twips twips, UINT dpi) {
    return layout::TwipsToPixels(twips, static_cast<int>(dpi));
}

} // namespace

std::unique_ptr<Form1> Form1::Create(HINSTANCE instance) {
    static const ATOM windowClass = [instance] {
        WNDCLASSEXW definition = OwnedWindowClass<Form1>(instance, kWindowClass);
        definition.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
        definition.hIcon = static_cast<HICON>(
            LoadImageW(instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                       GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
        definition.hIconSm = static_cast<HICON>(LoadImageW(
            instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
            GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
        return RegisterClassExW(&definition);
    }();
    if (!windowClass)
        return nullptr;

    std::unique_ptr<Form1> form(new Form1);
    const std::wstring caption = Widen(layout::kForm1.caption);
    form->window_ = CreateWindowExW(
        WS_EX_CONTROLPARENT, kWindowClass, caption.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, form.get());
    if (!form->window_)
        return nullptr;
    // Both gothic fonts name the same face in the layout.
    static_assert(layout::kCaptionFont.face == layout::kSampleFont.face);
    form->gothicFaces_ = JapaneseFaces(Widen(layout::kCaptionFont.face), GothicTexts());
    form->CreateControls(instance);

    const UINT dpi = WindowDpi(form->window_);
    RECT frame{0, 0, Pixels(layout::kForm1.clientWidth, dpi),
               Pixels(layout::kForm1.clientHeight, dpi)};
    AdjustFrame(frame, WS_OVERLAPPEDWINDOW, WS_EX_CONTROLPARENT, dpi);
    SetWindowPos(form->window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    form->PlaceControls(dpi);
    // The box shows the pair that the bars and readouts say, from the first
    // frame and on every colour scheme, high contrast included.
    const ColourPair start = CurrentPair(*form);
    form->SetSampleBackColour(start.background);
    form->SetSampleForeColour(start.text);

    // Ctrl+Shift and a letter run a colour command from any control.
    std::vector<ACCEL> keys;
    for (std::size_t row = 0; row < layout::kColourMenu.size(); ++row) {
        if (const char letter = layout::kColourMenu[row].shortcut)
            keys.push_back({FVIRTKEY | FCONTROL | FSHIFT, static_cast<WORD>(letter),
                            static_cast<WORD>(kFirstExtra + row)});
    }
    form->accelerators_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));

    // The sample box's tooltip says what its accessible description says.
    form->tooltip_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                     form->window_, nullptr, instance, nullptr);
    SendMessageW(form->tooltip_, TTM_SETMAXTIPWIDTH, 0, 600);
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = form->window_;
    tool.uId = reinterpret_cast<UINT_PTR>(form->sample_);
    tool.lpszText = form->description_.data();
    SendMessageW(form->tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    form->instance_ = instance;
    form->PairChanged();
    return form;
}

Form1::~Form1() {
    if (window_)
        DestroyWindow(window_);
    FreeFonts();
    if (backBrush_)
        DeleteObject(backBrush_);
    if (accelerators_)
        DestroyAcceleratorTable(accelerators_);
}

void Form1::CreateControls(HINSTANCE instance) {
    // Created in tab order: the dialog manager moves the focus in z-order,
    // which is creation order.
    for (const std::size_t row : layout::kTabOrder) {
        const layout::ControlSpec& entry = layout::kForm1Controls[row];
        const ControlClass kind = ClassOf(entry.kind, gothicFaces_.size() > 1);
        const std::wstring text = Widen(entry.text);
        const HWND control = CreateWindowExW(
            kind.extendedStyle, kind.name, text.c_str(), WS_CHILD | WS_VISIBLE | kind.style, 0, 0,
            0, 0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + row)), instance,
            nullptr);
        controls_[row] = control;
        if (entry.kind == layout::ControlKind::ScrollBar) {
            SCROLLINFO range{sizeof range,
                             SIF_RANGE | SIF_POS,
                             layout::kScrollRange.minimum,
                             layout::kScrollRange.maximum,
                             0,
                             entry.value,
                             0};
            SetScrollInfo(control, SB_CTL, &range, FALSE);
        } else if (entry.kind == layout::ControlKind::SampleBox) {
            // Zero would also mean the largest limit, but only for some
            // versions of the control; the largest value says it plainly.
            SendMessageW(control, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
            SetWindowSubclass(control, SampleBoxProc, 0, reinterpret_cast<DWORD_PTR>(this));
            sample_ = control;
        }
        if (entry.bar) {
            scrollBars_[static_cast<std::size_t>(*entry.bar)] = control;
            SetWindowSubclass(control, ScrollBarProc, 0, 0);
        }
        if (entry.readout)
            readouts_[static_cast<std::size_t>(*entry.readout)] = control;
        // What a screen reader hears: the same names and descriptions as on Linux.
        SpokenText spoken;
        if (!entry.spokenName.empty())
            spoken.name = Widen(entry.spokenName);
        if (!entry.spokenDescription.empty())
            spoken.description = Widen(entry.spokenDescription);
        if (spoken.name || spoken.description)
            SetSpokenText(control, std::move(spoken));
    }
}

void Form1::PlaceControls(UINT dpi) {
    // The old fonts go once no control holds them.
    std::unique_ptr<FallbackFont> oldFonts[] = {
        std::exchange(captionFont_, CreateGothic(layout::kCaptionFont, gothicFaces_, dpi)),
        std::exchange(sampleFont_, CreateGothic(layout::kSampleFont, gothicFaces_, dpi))};
    const HFONT oldDefault = std::exchange(defaultFont_, CreateDefaultFont(dpi));
    for (std::size_t row = 0; row < layout::kForm1Controls.size(); ++row) {
        const layout::ControlSpec& entry = layout::kForm1Controls[row];
        SetWindowPos(controls_[row], nullptr, Pixels(entry.left, dpi), Pixels(entry.top, dpi),
                     Pixels(entry.width, dpi), Pixels(entry.height, dpi),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        const HFONT font = entry.font == layout::FontRole::Caption  ? captionFont_->Primary()
                           : entry.font == layout::FontRole::Sample ? sampleFont_->Primary()
                                                                    : defaultFont_;
        SendMessageW(controls_[row], WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    if (oldDefault)
        DeleteObject(oldDefault);
}

void Form1::FreeFonts() {
    captionFont_.reset();
    sampleFont_.reset();
    if (defaultFont_)
        DeleteObject(defaultFont_);
    defaultFont_ = nullptr;
}

void Form1::Show(int showCommand) {
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    SetFocus(scrollBars_.front());
}

bool Form1::TranslateDialogMessage(MSG& message) {
    if (!window_)
        return false;
    // While the dialog for typing colours shows, its keys are the only ones.
    if (entryDialog_ && entryDialog_->Visible())
        return entryDialog_->TranslateDialogMessage(message);
    // The shortcuts work from the views window too, and it has keys of its own.
    return TranslateAcceleratorW(window_, accelerators_, &message) ||
           (visionWindow_ && visionWindow_->TranslateDialogMessage(message)) ||
           IsDialogMessageW(window_, &message);
}

std::wstring Form1::Label(layout::ColourCommand command) const {
    const ColourPair pair = CurrentPair(*this);
    std::wstring label = Widen(
        layout::MenuText(command, pair, commands_.Detail(command, pair, ColourClipboard(window_))));
    if (const char letter = layout::MenuItem(command).shortcut)
        label += std::wstring(L"\tCtrl+Shift+") + static_cast<wchar_t>(letter);
    return label;
}

bool Form1::Enabled(layout::ColourCommand command) const {
    return commands_.CanRun(command, CurrentPair(*this), ColourClipboard(window_));
}

void Form1::Run(layout::ColourCommand command) {
    // The dialog takes the focus; the window has it back as it closes.
    if (command == layout::ColourCommand::EnterColours) {
        OpenEntryDialog();
        return;
    }
    // So does the views window, for its trackbar.
    if (command == layout::ColourCommand::ShowVision) {
        ToggleVisionWindow();
        return;
    }
    // And the screen picker, until a colour is taken or the pick cancelled.
    if (const std::optional<PickRole> role = PickRoleOf(command)) {
        StartPick(*role);
        return;
    }
    // A command acts on the pair, never on where the user is.
    const HWND focus = GetFocus();
    if (command == layout::ColourCommand::ShowVerdict) {
        ToggleVerdictPanel();
    } else {
        const CommandOutcome outcome =
            commands_.Run(command, CurrentPair(*this), ColourClipboard(window_));
        if (outcome.copy)
            SetClipboardText(window_, Widen(*outcome.copy));
        if (outcome.pair)
            SetPair(*outcome.pair);
    }
    if (focus && GetFocus() != focus && IsWindow(focus))
        SetFocus(focus);
}

void Form1::OpenEntryDialog() {
    // Built on first use, so that start-up stays as it was.
    if (!entryDialog_)
        entryDialog_ = ColourEntryDialog::Create(
            instance_, window_, gothicFaces_.front().name, [this](ColourPair chosen) {
                SetPair(*commands_.Set(CurrentPair(*this), chosen).pair);
            });
    if (entryDialog_)
        entryDialog_->Start(CurrentPair(*this));
}

void Form1::ToggleVerdictPanel() {
    if (verdictPanel_ && verdictPanel_->Visible()) {
        verdictPanel_->Hide();
        return;
    }
    // Built on first use, so that start-up stays as it was.
    if (!verdictPanel_)
        verdictPanel_ = VerdictPanel::Create(instance_, window_);
    if (!verdictPanel_)
        return;
    verdictPanel_->ShowPair(CurrentPair(*this));
    verdictPanel_->ShowBeside();
}

void Form1::ToggleVisionWindow() {
    if (visionWindow_ && visionWindow_->Visible()) {
        visionWindow_->Hide();
        return;
    }
    // Built on first use, so that start-up stays as it was.
    if (!visionWindow_)
        visionWindow_ = VisionWindow::Create(instance_, window_, gothicFaces_);
    if (!visionWindow_)
        return;
    visionWindow_->ShowPair(CurrentPair(*this));
    visionWindow_->ShowSample(SampleStart());
    visionWindow_->Show();
}

void Form1::StartPick(PickRole role) {
    // Built on first use, so that start-up stays as it was.
    if (!picker_) {
        picker_ = std::make_unique<ScreenPicker>(
            instance_, window_, gothicFaces_, [this](PickRole taken, ColourValue colour) {
                const ColourPair before = CurrentPair(*this);
                SetPair(*commands_.Set(before, WithTaken(before, taken, colour)).pair);
            });
    }
    picker_->Start(role, OtherColour(CurrentPair(*this), role));
}

std::wstring Form1::SampleStart() const {
    std::wstring text(VisionWindow::kShownCharacters + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(sample_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Form1::SetPair(const ColourPair& pair) {
    // Each bar whose value changes notifies once, and its handler runs as
    // for a user's step; a bar that keeps its value stays quiet.
    const std::array<ChannelValue, 6> values = BarValues(pair);
    for (std::size_t i = 0; i < values.size(); ++i)
        Scroll(scrollBars_[i], SB_THUMBPOSITION, values[i]);
}

void Form1::AddColourCommands(HMENU menu) const {
    const auto addItems = [this](HMENU to, layout::ColourMenu where) {
        for (std::size_t i = 0; i < layout::kColourMenu.size(); ++i) {
            const layout::ColourMenuItem& item = layout::kColourMenu[i];
            if (item.menu != where)
                continue;
            const UINT state = Enabled(item.command) ? UINT{MF_ENABLED} : UINT{MF_GRAYED};
            AppendMenuW(to, MF_STRING | state, kFirstExtra + i, Label(item.command).c_str());
        }
    };
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (const layout::ColourSubmenu& submenu : layout::kColourSubmenus) {
        const HMENU items = CreatePopupMenu();
        addItems(items, submenu.menu);
        AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(items),
                    Widen(layout::WithMnemonic(submenu.label, submenu.mnemonic)).c_str());
    }
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    addItems(menu, layout::ColourMenu::Top);
}

void Form1::ShowSampleMenu(LPARAM at) {
    const HMENU menu = EditMenu(sample_);
    AddColourCommands(menu);
    POINT point{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    if (at == -1) { // from the keyboard: at the caret
        GetCaretPos(&point);
        ClientToScreen(sample_, &point);
    }
    SetFocus(sample_);
    const auto chosen =
        static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                         point.x, point.y, 0, sample_, nullptr));
    DestroyMenu(menu);
    if (chosen >= kFirstExtra)
        Run(layout::kColourMenu[chosen - kFirstExtra].command);
    else
        RunEditCommand(sample_, chosen);
}

void Form1::PairChanged() {
    const ColourPair pair = CurrentPair(*this);
    if (verdictPanel_ && verdictPanel_->Visible())
        verdictPanel_->ShowPair(pair);
    if (visionWindow_ && visionWindow_->Visible())
        visionWindow_->ShowPair(pair);
    description_ = Widen(PairDescription(pair));
    SetSpokenDescription(sample_, description_);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, sample_, OBJID_CLIENT, CHILDID_SELF);
    std::wstring words = Widen(VerdictWords(pair));
    if (words != verdictWords_) {
        verdictWords_ = std::move(words);
        for (const HWND bar : scrollBars_) {
            SetSpokenDescription(bar, verdictWords_);
            NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, bar, OBJID_CLIENT, CHILDID_SELF);
        }
    }
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(sample_);
    tool.lpszText = description_.data();
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Form1::Scroll(HWND bar, int code, int thumbPosition) {
    const auto found = std::find(scrollBars_.begin(), scrollBars_.end(), bar);
    if (found == scrollBars_.end())
        return;
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_POS, 0, 0, 0, 0, 0};
    GetScrollInfo(bar, SB_CTL, &info);

    int position = info.nPos;
    switch (code) {
    case SB_LINELEFT:
        position -= layout::kScrollRange.smallStep;
        break;
    case SB_LINERIGHT:
        position += layout::kScrollRange.smallStep;
        break;
    case SB_PAGELEFT:
        position -= layout::kScrollRange.largeStep;
        break;
    case SB_PAGERIGHT:
        position += layout::kScrollRange.largeStep;
        break;
    case SB_LEFT:
        position = info.nMin;
        break;
    case SB_RIGHT:
        position = info.nMax;
        break;
    case SB_THUMBPOSITION:
        position = thumbPosition;
        break;
    default:
        return; // SB_THUMBTRACK and SB_ENDSCROLL: nothing until the thumb is let go
    }
    position = std::clamp(position, info.nMin, info.nMax);
    if (position == info.nPos)
        return;
    SetScrollPos(bar, SB_CTL, position, TRUE);
    kChangeHandlers[static_cast<std::size_t>(found - scrollBars_.begin())](*this);
    PairChanged();
}

void Form1::Wheel(HWND under, int delta) {
    if (std::find(scrollBars_.begin(), scrollBars_.end(), under) == scrollBars_.end()) {
        wheelBar_ = nullptr;
        wheelDelta_ = 0;
        return;
    }
    // A high-resolution wheel sends parts of a notch; they add up, per bar.
    if (under != wheelBar_) {
        wheelBar_ = under;
        wheelDelta_ = 0;
    }
    wheelDelta_ += delta;
    // Away from the user (a positive delta) steps down, as on Linux.
    for (; wheelDelta_ >= WHEEL_DELTA; wheelDelta_ -= WHEEL_DELTA)
        Scroll(under, SB_LINELEFT, 0);
    for (; wheelDelta_ <= -WHEEL_DELTA; wheelDelta_ += WHEEL_DELTA)
        Scroll(under, SB_LINERIGHT, 0);
}

ChannelValue Form1::Value(ScrollBar bar) const {
    return static_cast<ChannelValue>(
        GetScrollPos(scrollBars_[static_cast<std::size_t>(bar)], SB_CTL));
}

void Form1::SetSampleBackColour(ColourValue colour) {
    backColour_ = static_cast<COLORREF>(colour);
    const HBRUSH old = backBrush_;
    backBrush_ = CreateSolidBrush(backColour_);
    InvalidateRect(sample_, nullptr, TRUE);
    if (old)
        DeleteObject(old);
}

void Form1::SetSampleForeColour(ColourValue colour) {
    foreColour_ = static_cast<COLORREF>(colour);
    InvalidateRect(sample_, nullptr, TRUE);
}

void Form1::SetCaption(Readout readout, std::string_view text) {
    SetWindowTextW(readouts_[static_cast<std::size_t>(readout)], Widen(text).c_str());
}

LRESULT Form1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_HSCROLL:
        // The 16 bits of the thumb position hold every value of the 0-255 range.
        Scroll(reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLOREDIT:
        if (reinterpret_cast<HWND>(lParam) == sample_) {
            const auto dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, foreColour_);
            SetBkColor(dc, backColour_);
            return reinterpret_cast<LRESULT>(backBrush_);
        }
        break;
    case WM_DRAWITEM: {
        // A caption whose characters come from more than one face.
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlType != ODT_STATIC)
            break;
        // The colours that the control would draw itself in.
        const auto brush = reinterpret_cast<HBRUSH>(
            DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(item->hDC),
                           reinterpret_cast<LPARAM>(item->hwndItem)));
        FillRect(item->hDC, &item->rcItem, brush);
        SetBkMode(item->hDC, TRANSPARENT);
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(item->hwndItem)) + 1,
                          L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(item->hwndItem, text.data(), static_cast<int>(text.size()))));
        captionFont_->Draw(item->hDC, item->rcItem, text);
        return TRUE;
    }
    case WM_ACTIVATE:
        // Like a dialog: the focus leaves with the window and comes back to
        // the control that had it, or to HScroll1 if none has had it yet
        // (a window shown in the background is activated later).
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus && IsChild(window_, focus))
                lastFocus_ = focus;
        } else {
            SetFocus(lastFocus_ ? lastFocus_ : scrollBars_.front());
            return 0;
        }
        break;
    case WM_COMMAND:
        if (HIWORD(wParam) == EN_CHANGE && reinterpret_cast<HWND>(lParam) == sample_ &&
            visionWindow_ && visionWindow_->Visible())
            visionWindow_->ShowSample(SampleStart());
        // An accelerator: Ctrl+Shift and a letter, whichever control has the focus.
        if (HIWORD(wParam) == 1 && LOWORD(wParam) >= kFirstExtra &&
            LOWORD(wParam) < kFirstExtra + layout::kColourMenu.size()) {
            Run(layout::kColourMenu[LOWORD(wParam) - kFirstExtra].command);
            return 0;
        }
        break;
    case WM_MOUSEWHEEL: {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(window_, &at);
        Wheel(ChildWindowFromPointEx(window_, at, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT),
              GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    }
    case WM_DPICHANGED: {
        PlaceControls(HIWORD(wParam));
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        break;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace tintbox::win32
