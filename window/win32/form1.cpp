#include "form1.h"

#include "accessible.h"
#include "announcement.h"
#include "clipboard.h"
#include "colour_menu.h"
#include "colour_text.h"
#include "dpi.h"
#include "form_controls.h"
#include "layout.h"
#include "owned_window.h"
#include "side_window_specs.h"
#include "wide_text.h"

#include <windowsx.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tintbox::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"Tintbox.Form1";
constexpr int kIconResource = 1;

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
    form->accelerators_ = CreateColourAccelerators();
    form->instance_ = instance;
    form->PairChanged();
    return form;
}

Form1::~Form1() {
    if (window_)
        DestroyWindow(window_);
    if (accelerators_)
        DestroyAcceleratorTable(accelerators_);
}

void Form1::CreateControls(HINSTANCE instance) {
    controls_ = CreateForm1Controls(window_, instance, gothicFaces_.size() > 1);
    for (std::size_t row = 0; row < controls_.size(); ++row) {
        const layout::ControlSpec& entry = layout::kForm1Controls[row];
        if (entry.bar)
            bars_.Adopt(*entry.bar, controls_[row]);
        if (entry.readout)
            readouts_[static_cast<std::size_t>(*entry.readout)] = controls_[row];
        if (entry.kind == layout::ControlKind::SampleBox)
            sample_ = std::make_unique<SampleBox>(controls_[row], instance,
                                                  [this](LPARAM at) { ShowSampleMenu(at); });
    }
}

void Form1::PlaceControls(UINT dpi) {
    // The old fonts go once no control holds them.
    const std::unique_ptr<FormFonts> old =
        std::exchange(fonts_, std::make_unique<FormFonts>(gothicFaces_, dpi));
    PlaceForm1Controls(controls_, *fonts_, dpi);
}

void Form1::Show(int showCommand) {
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    SetFocus(bars_.Handle(ScrollBar::HScroll1));
}

bool Form1::TranslateDialogMessage(MSG& message) {
    if (!window_)
        return false;
    // While the dialog for typing colours shows, its keys are the only ones.
    if (entryDialog_ && entryDialog_->Visible())
        return entryDialog_->TranslateDialogMessage(message);
    // The shortcuts work from the views and palette windows too, and they have
    // keys of their own.
    return TranslateAcceleratorW(window_, accelerators_, &message) ||
           (visionWindow_ && visionWindow_->TranslateDialogMessage(message)) ||
           (paletteWindow_ && paletteWindow_->TranslateDialogMessage(message)) ||
           IsDialogMessageW(window_, &message);
}

std::wstring Form1::Label(layout::ColourCommand command) const {
    return ColourItemText(command, commands_.Label(command));
}

bool Form1::Enabled(layout::ColourCommand command) const {
    return commands_.Enabled(command);
}

std::string Form1::ColourClipboard() const {
    return Narrow(ClipboardText(window_, kLongestColourText + 1));
}

void Form1::CopyToClipboard(const std::string& text) {
    SetClipboardText(window_, Widen(text));
}

void Form1::SetBar(ScrollBar bar, ChannelValue value) {
    bars_.Set(bar, value);
}

void Form1::KeepingFocus(const std::function<void()>& act) {
    const HWND focus = GetFocus();
    act();
    if (focus && GetFocus() != focus && IsWindow(focus))
        SetFocus(focus);
}

void Form1::Announce(const std::string& text) {
    AnnounceToScreenReaders(window_, Widen(text));
}

void Form1::OpenEntryDialog() {
    // Built on first use, so that start-up stays as it was.
    if (!entryDialog_)
        entryDialog_ =
            ColourEntryDialog::Create(instance_, window_, gothicFaces_.front().name,
                                      [this](ColourPair chosen) { commands_.Set(chosen); });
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
    ToggleSideWindow(
        visionWindow_, [this] { return VisionWindow::Create(instance_, window_, gothicFaces_); },
        CurrentPair(*this), SampleStart());
}

void Form1::TogglePaletteWindow() {
    ToggleSideWindow(
        paletteWindow_,
        [this] {
            return PaletteWindow::Create(instance_, window_, gothicFaces_,
                                         [this](const ColourPair& pair) { commands_.Set(pair); });
        },
        CurrentPair(*this), SampleStart());
}

void Form1::StartPick(PickRole role, ColourValue other) {
    // Built on first use, so that start-up stays as it was.
    if (!picker_) {
        picker_ = std::make_unique<ScreenPicker>(
            instance_, window_, gothicFaces_,
            [this](PickRole taken, ColourValue colour) { commands_.Take(taken, colour); });
    }
    picker_->Start(role, other);
}

std::wstring Form1::SampleStart() const {
    return sample_->Start(layout::kShownCharacters);
}

void Form1::ShowSampleMenu(LPARAM at) {
    const UINT chosen =
        sample_->ShowMenu(at, [this](HMENU menu) { AppendColourMenu(menu, commands_.Menu()); });
    if (const std::optional<layout::ColourCommand> command = ColourCommandOfId(chosen))
        Run(*command);
}

void Form1::PairChanged() {
    const ColourPair pair = CurrentPair(*this);
    const bool panelShown = verdictPanel_ && verdictPanel_->Visible();
    if (panelShown)
        verdictPanel_->ShowPair(pair);
    if (visionWindow_ && visionWindow_->Visible())
        visionWindow_->ShowPair(pair);
    if (paletteWindow_ && paletteWindow_->Visible())
        paletteWindow_->ShowPair(pair);
    const layout::PairTexts texts = commands_.PairChanged(panelShown);
    sample_->Describe(Widen(texts.description));
    // A screen reader speaks a change of the focused bar's description: a
    // step across AA or AAA is heard where the focus stays.
    if (texts.crossed) {
        const std::wstring words = Widen(texts.verdictWords);
        for (const ChannelBinding& binding : kChannelBindings) {
            const HWND bar = bars_.Handle(binding.bar);
            SetSpokenDescription(bar, words);
            NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, bar, OBJID_CLIENT, CHILDID_SELF);
        }
    }
}

ChannelValue Form1::Value(ScrollBar bar) const {
    return bars_.Value(bar);
}

// A colour value is laid out as a COLORREF.
void Form1::SetSampleBackColour(ColourValue colour) {
    sample_->SetBackColour(static_cast<COLORREF>(colour));
}

void Form1::SetSampleForeColour(ColourValue colour) {
    sample_->SetForeColour(static_cast<COLORREF>(colour));
}

void Form1::SetCaption(Readout readout, std::string_view text) {
    SetWindowTextW(readouts_[static_cast<std::size_t>(readout)], Widen(text).c_str());
}

LRESULT Form1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_HSCROLL:
        // The 16 bits of the thumb position hold every value of the 0-255 range.
        bars_.Scrolled(reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLOREDIT:
        if (const HBRUSH brush =
                sample_->Colours(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
            return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_DRAWITEM:
        // A caption whose characters come from more than one face.
        if (const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            item->CtlType == ODT_STATIC) {
            fonts_->DrawCaption(window_, *item);
            return TRUE;
        }
        break;
    case WM_ACTIVATE:
        // Like a dialog: the focus leaves with the window and comes back to
        // the control that had it, or to HScroll1 if none has had it yet
        // (a window shown in the background is activated later).
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus && IsChild(window_, focus))
                lastFocus_ = focus;
        } else {
            SetFocus(lastFocus_ ? lastFocus_ : bars_.Handle(ScrollBar::HScroll1));
            return 0;
        }
        break;
    case WM_COMMAND:
        if (HIWORD(wParam) == EN_CHANGE && reinterpret_cast<HWND>(lParam) == sample_->Handle()) {
            if (visionWindow_ && visionWindow_->Visible())
                visionWindow_->ShowSample(SampleStart());
            if (paletteWindow_ && paletteWindow_->Visible())
                paletteWindow_->ShowSample(SampleStart());
        }
        // An accelerator: Ctrl+Shift and a letter, whichever control has the focus.
        if (const std::optional<layout::ColourCommand> command = ColourCommandOfId(LOWORD(wParam));
            command && HIWORD(wParam) == 1) {
            Run(*command);
            return 0;
        }
        break;
    case WM_MOUSEWHEEL: {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(window_, &at);
        bars_.Wheel(ChildWindowFromPointEx(window_, at, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT),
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
