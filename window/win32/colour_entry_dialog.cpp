/*
 * Builds the colour entry dialog as a modeless dialog from an in-memory template with no controls,
 * then creates the controls itself from kControls during WM_INITDIALOG. The dialog object is kept
 * in DWLP_USER from WM_INITDIALOG until WM_NCDESTROY, and Procedure uses it to send edits to Read
 * and OK, Cancel and the close box to Close. Read parses both fields on every EN_CHANGE through
 * ReadEntry, shows the words under each field and in its accessible description, and enables OK
 * only when a pair was read. Start fills the fields and disables the owner; Close enables the
 * owner again and hides the window rather than destroying it, so the same object can be started
 * again.
 */
#include "colour_entry_dialog.h"

#include "accessible.h"
#include "pair_commands.h"
#include "web_colour.h"
#include "wide_text.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace tintbox::win32 {

namespace {

constexpr wchar_t kTitle[] = L"色を入力";

// Dialog units: the fields take the longest forms people type.
constexpr int kWidth = 260;
constexpr int kMargin = 7;
constexpr int kLabelWidth = 40;
constexpr int kLine = 12;
constexpr int kReadingHeight = 20;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

// Each control, in tab order: class, text, style, and its place in dialog units.
struct ControlPlace {
    const wchar_t* kind;
    const wchar_t* text;
    DWORD style;
    int id;
    RECT place;
};

// Fields start after the label column and run to the right margin: 7 + 40 = 47 from the left, 260
// - 47 - 7 = 206 wide.
constexpr int kFieldLeft = kMargin + kLabelWidth;
constexpr int kFieldWidth = kWidth - kFieldLeft - kMargin;
// A row is a field line, a 2-unit gap, the reading and a 4-unit gap, so the second row starts at 7
// + 12 + 2 + 20 + 4 = 45.
constexpr int kSecondRow = kMargin + kLine + 2 + kReadingHeight + 4;
// 45 + 12 + 2 + 20 + 6 = 85 for the buttons' top, and the dialog is 85 + 14 + 7 = 106 high.
constexpr int kButtonsTop = kSecondRow + kLine + 2 + kReadingHeight + 6;
constexpr int kHeight = kButtonsTop + kButtonHeight + kMargin;

// The labels take 100 and 103, so each field is its label's id + 1 and each reading is + 2 (102
// and 105).
enum : int { kBackgroundField = 101, kBackgroundReading, kTextField = 104, kTextReading };

// Each place holds left, top, width and height, not a RECT's right and bottom; Build turns them
// into corners. OK sits at 260 - 7 - 100 - 4 = 149 and Cancel at 260 - 7 - 50 = 203.
const ControlPlace kControls[] = {
    {L"STATIC", L"背景(&B):", SS_LEFT, 100, {kMargin, kMargin + 2, kLabelWidth, 10}},
    {L"EDIT",
     L"",
     WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
     kBackgroundField,
     {kFieldLeft, kMargin, kFieldWidth, kLine}},
    {L"STATIC",
     L"",
     SS_LEFT | SS_NOPREFIX,
     kBackgroundReading,
     {kFieldLeft, kMargin + kLine + 2, kFieldWidth, kReadingHeight}},
    {L"STATIC", L"文字(&F):", SS_LEFT, 103, {kMargin, kSecondRow + 2, kLabelWidth, 10}},
    {L"EDIT",
     L"",
     WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
     kTextField,
     {kFieldLeft, kSecondRow, kFieldWidth, kLine}},
    {L"STATIC",
     L"",
     SS_LEFT | SS_NOPREFIX,
     kTextReading,
     {kFieldLeft, kSecondRow + kLine + 2, kFieldWidth, kReadingHeight}},
    {L"BUTTON",
     L"OK",
     WS_TABSTOP | BS_DEFPUSHBUTTON,
     IDOK,
     {kWidth - kMargin - 2 * kButtonWidth - 4, kButtonsTop, kButtonWidth, kButtonHeight}},
    {L"BUTTON",
     L"キャンセル",
     WS_TABSTOP | BS_PUSHBUTTON,
     IDCANCEL,
     {kWidth - kMargin - kButtonWidth, kButtonsTop, kButtonWidth, kButtonHeight}},
};

// An in-memory dialog template without controls: its title, size and font.
std::vector<WORD> Template(const std::wstring& face) {
    // The fixed header comes first; the menu, class, title and font that follow it are 16-bit
    // words, so the whole template is built as a vector of WORDs.
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD));
    DLGTEMPLATE head{};
    // DS_SETFONT makes the template carry the point size and face after the title; without
    // WS_VISIBLE the dialog is created hidden, and cdit stays 0 for no controls.
    head.style = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    head.cx = kWidth;
    head.cy = kHeight;
    std::memcpy(words.data(), &head, sizeof head);
    const auto add = [&words](const std::wstring& text) {
        words.insert(words.end(), text.begin(), text.end());
        words.push_back(0);
    };
    words.push_back(0); // no menu
    words.push_back(0); // the standard dialog class
    add(kTitle);
    words.push_back(9); // points
    add(face);
    return words;
}

} // namespace

std::unique_ptr<ColourEntryDialog>
ColourEntryDialog::Create(HINSTANCE instance, HWND owner, const std::wstring& face,
                          std::function<void(ColourPair)> chosen) {
    std::unique_ptr<ColourEntryDialog> dialog(new ColourEntryDialog);
    dialog->owner_ = owner;
    dialog->chosen_ = std::move(chosen);
    // layout only has to outlive the call, because CreateDialogIndirectParamW reads the template
    // while it creates the dialog.
    const std::vector<WORD> layout = Template(face);
    // The object's address travels as the init parameter and arrives as WM_INITDIALOG's lParam,
    // where Procedure sets window_; if window_ is still null afterwards, creation failed.
    CreateDialogIndirectParamW(instance, reinterpret_cast<const DLGTEMPLATE*>(layout.data()), owner,
                               Procedure, reinterpret_cast<LPARAM>(dialog.get()));
    if (!dialog->window_)
        return nullptr;
    return dialog;
}

ColourEntryDialog::~ColourEntryDialog() {
    // The owner is enabled again in case the dialog is destroyed while shown; WM_NCDESTROY then
    // clears window_ and the stored pointer.
    if (window_) {
        EnableWindow(owner_, TRUE);
        DestroyWindow(window_);
    }
}

INT_PTR CALLBACK ColourEntryDialog::Procedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<ColourEntryDialog*>(lParam);
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        dialog->window_ = window;
        dialog->Build();
        return TRUE;
    }
    auto* dialog = reinterpret_cast<ColourEntryDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    // Messages before WM_INITDIALOG or after WM_NCDESTROY find no pointer and get the default
    // handling.
    if (!dialog)
        return FALSE;
    switch (message) {
    case WM_COMMAND:
        // An EN_CHANGE from either field rereads both.
        if (HIWORD(wParam) == EN_CHANGE) {
            dialog->Read();
            return TRUE;
        }
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            // Through IsDialogMessageW, Enter arrives here as IDOK and Esc as IDCANCEL.
            dialog->Close(LOWORD(wParam) == IDOK);
            return TRUE;
        }
        break;
    case WM_CLOSE:
        // The close box hides the dialog as Cancel does, instead of destroying it.
        dialog->Close(false);
        return TRUE;
    case WM_NCDESTROY:
        // Later messages then ignore the object, and the destructor and Visible see no window.
        SetWindowLongPtrW(window, DWLP_USER, 0);
        dialog->window_ = nullptr;
        break;
    default:
        break;
    }
    return FALSE;
}

void ColourEntryDialog::Build() {
    const auto font = SendMessageW(window_, WM_GETFONT, 0, 0);
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    for (const ControlPlace& entry : kControls) {
        // Adding width and height to left and top gives the corners that MapDialogRect converts to
        // pixels; for OK, 149,85 and 50 by 14 become 149..199 by 85..99 in dialog units.
        RECT place{entry.place.left, entry.place.top, entry.place.left + entry.place.right,
                   entry.place.top + entry.place.bottom};
        MapDialogRect(window_, &place);
        const HWND control = CreateWindowExW(
            std::wstring_view(entry.kind) == L"EDIT" ? WS_EX_CLIENTEDGE : 0, entry.kind, entry.text,
            WS_CHILD | WS_VISIBLE | entry.style, place.left, place.top, place.right - place.left,
            place.bottom - place.top, window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(entry.id)), instance, nullptr);
        // Controls made with CreateWindowExW start in the system font; this gives them the
        // dialog's face and size.
        SendMessageW(control, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
    }
    background_ = GetDlgItem(window_, kBackgroundField);
    text_ = GetDlgItem(window_, kTextField);
    backgroundReading_ = GetDlgItem(window_, kBackgroundReading);
    textReading_ = GetDlgItem(window_, kTextReading);
    ok_ = GetDlgItem(window_, IDOK);
    // Named by their labels, as Windows names them; described by what they read.
    SetSpokenText(background_, {L"背景", L""});
    SetSpokenText(text_, {L"文字", L""});
}

void ColourEntryDialog::Start(const ColourPair& pair) {
    // start_ is set before the fields change, because Read passes it to ReadEntry.
    start_ = pair;
    SetWindowTextW(background_, Widen(WebColour(pair.background)).c_str());
    SetWindowTextW(text_, Widen(WebColour(pair.text)).c_str());
    Read();
    // Disabling the owner is what makes the dialog modal in effect.
    EnableWindow(owner_, FALSE);
    ShowWindow(window_, SW_SHOW);
    SetFocus(background_);
    SendMessageW(background_, EM_SETSEL, 0, -1);
}

bool ColourEntryDialog::Visible() const {
    return window_ && IsWindowVisible(window_);
}

bool ColourEntryDialog::TranslateDialogMessage(MSG& message) {
    // Only a shown dialog takes keys, so while it is hidden every message passes on to the caller.
    return Visible() && IsDialogMessageW(window_, &message);
}

void ColourEntryDialog::Read() {
    // Does nothing until Build has found both fields.
    if (!background_ || !text_)
        return;
    const auto field = [](HWND edit) {
        // One more character for the terminating null that GetWindowTextW writes; the string is
        // then cut to the count copied.
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
        return Narrow(text);
    };
    // Both fields are read in one call, so the text's reading can give its ratio against the
    // background.
    const EntryReading entry = ReadEntry(field(background_), field(text_), start_);
    read_ = entry.pair;
    const auto show = [](HWND edit, HWND reading, const std::string& words) {
        const std::wstring text = Widen(words);
        SetWindowTextW(reading, text.c_str());
        SetSpokenDescription(edit, text);
        // Without the event, a screen reader would keep the old description until it asked again.
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, edit, OBJID_CLIENT, CHILDID_SELF);
    };
    show(background_, backgroundReading_, entry.background);
    show(text_, textReading_, entry.text);
    // OK can be pressed only when ReadEntry gave a pair.
    EnableWindow(ok_, read_.has_value());
}

void ColourEntryDialog::Close(bool accepted) {
    // OK with no pair read leaves the dialog open and hands nothing over.
    if (accepted && !read_)
        return;
    // The owner first, so that the activation, and with it the focus, goes
    // back to it.
    EnableWindow(owner_, TRUE);
    ShowWindow(window_, SW_HIDE);
    SetActiveWindow(owner_);
    // The callback runs last, once the dialog is hidden and the owner is active again.
    if (accepted)
        chosen_(*read_);
}

} // namespace tintbox::win32
