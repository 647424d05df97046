/*
 * Subclasses an existing EDIT control, passing this object as the subclass data, so the box must
 * stay at one address until its destructor removes the subclass. Proc sends every paste route to
 * PasteOnOneLine, passes WM_CONTEXTMENU to the window's callback, and forwards the wheel to the
 * parent. The window then calls ShowMenu, which builds the editing menu, runs the chosen editing
 * command itself and returns any other id. The colours and the brush are kept here and handed to
 * the parent through Colours.
 */
#include "sample_box.h"

#include "accessible.h"
#include "clipboard.h"
#include "line_breaks.h"

#include <commctrl.h>
#include <windowsx.h>

#include <utility>

namespace tintbox::win32 {

namespace {

// Ids start at 1 because TrackPopupMenu with TPM_RETURNCMD answers 0 when nothing is chosen; all
// six stay below kFirstFreeId, so ShowMenu can tell them from the window's items.
enum EditCommand : UINT { kUndo = 1, kCut, kCopy, kPaste, kDelete, kSelectAll };

// Each line break becomes one space, CR LF together one, as on Linux.
std::wstring OnOneLine(const std::wstring& text) {
    // The wchar_t units are copied one for one into char16_t units and back; both are 16 bits on
    // Win32, so surrogate pairs pass through unchanged.
    const std::u16string folded = FoldLineBreaks(std::u16string(text.begin(), text.end()), 0).text;
    return std::wstring(folded.begin(), folded.end());
}

} // namespace

SampleBox::SampleBox(HWND edit, HINSTANCE instance, std::function<void(LPARAM)> showMenu)
    : edit_(edit), showMenu_(std::move(showMenu)) {
    SetWindowSubclass(edit_, Proc, 0, reinterpret_cast<DWORD_PTR>(this));
    // The tip belongs to the edit's parent; TTS_ALWAYSTIP lets it show even while that window is
    // inactive.
    tooltip_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetParent(edit_),
                               nullptr, instance, nullptr);
    // With a width limit of 600 pixels, a long description wraps onto several lines.
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 600);
    // The tool is registered at once, with the still-empty description_; Describe later replaces
    // its text.
    UpdateTooltip(TTM_ADDTOOLW);
}

SampleBox::~SampleBox() {
    // The edit may already be gone, destroyed with its parent, by the time the box is.
    if (IsWindow(edit_))
        RemoveWindowSubclass(edit_, Proc, 0);
    if (brush_)
        DeleteObject(brush_);
}

void SampleBox::SetBackColour(COLORREF colour) {
    back_ = colour;
    // The new brush is in place before the old one is deleted, so brush_ never holds a deleted
    // brush.
    const HBRUSH old = std::exchange(brush_, CreateSolidBrush(colour));
    InvalidateRect(edit_, nullptr, TRUE);
    if (old)
        DeleteObject(old);
}

void SampleBox::SetForeColour(COLORREF colour) {
    fore_ = colour;
    InvalidateRect(edit_, nullptr, TRUE);
}

HBRUSH SampleBox::Colours(HWND control, HDC dc) const {
    if (control != edit_)
        return nullptr;
    SetTextColor(dc, fore_);
    SetBkColor(dc, back_);
    return brush_;
}

void SampleBox::Describe(std::wstring description) {
    description_ = std::move(description);
    // The event makes screen readers fetch the new description.
    SetSpokenDescription(edit_, description_);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, edit_, OBJID_CLIENT, CHILDID_SELF);
    UpdateTooltip(TTM_UPDATETIPTEXTW);
}

void SampleBox::UpdateTooltip(UINT message) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND makes uId the edit's handle, so the tip covers the whole control; TTF_SUBCLASS
    // lets the tooltip watch the mouse itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(edit_);
    tool.uId = reinterpret_cast<UINT_PTR>(edit_);
    // The tooltip is handed a pointer into description_, so it has to be sent again after every
    // change to that string.
    tool.lpszText = description_.data();
    SendMessageW(tooltip_, message, 0, reinterpret_cast<LPARAM>(&tool));
}

UINT SampleBox::ShowMenu(LPARAM at, const std::function<void(HMENU)>& addItems) {
    const HMENU menu = EditMenu();
    addItems(menu);
    POINT point{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    // WM_CONTEXTMENU carries -1 when it comes from Shift+F10 or the menu key; GetCaretPos gives
    // client coordinates, hence the conversion.
    if (at == -1) { // from the keyboard: at the caret
        GetCaretPos(&point);
        ClientToScreen(edit_, &point);
    }
    SetFocus(edit_);
    // TPM_NONOTIFY keeps the menu from sending notifications to the edit. The id is returned
    // directly, and dismissing the menu gives 0, which RunEditCommand ignores.
    const auto chosen = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, point.x, point.y, 0, edit_, nullptr));
    DestroyMenu(menu);
    // Say the window added item 100: choosing it returns 100, while choosing Paste (4) runs here
    // and returns 0.
    if (chosen >= kFirstFreeId)
        return chosen;
    RunEditCommand(chosen);
    return 0;
}

HMENU SampleBox::EditMenu() const {
    DWORD start = 0, end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const bool selection = start != end;
    const bool writable = !(GetWindowLongPtrW(edit_, GWL_STYLE) & ES_READONLY);
    // In a read-only box, Undo, Cut, Paste and Delete are greyed out, but Copy and Select All
    // still follow the selection and the text.
    const bool canUndo = writable && SendMessageW(edit_, EM_CANUNDO, 0, 0);
    const bool canPaste = writable && IsClipboardFormatAvailable(CF_UNICODETEXT);
    const bool hasText = GetWindowTextLengthW(edit_) > 0;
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
        // The separators split the menu into undo, clipboard commands, and select all.
        if (item.command == kCut || item.command == kSelectAll)
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING | (item.enabled ? UINT{MF_ENABLED} : UINT{MF_GRAYED}),
                    item.command, item.text);
    }
    return menu;
}

void SampleBox::RunEditCommand(UINT id) {
    switch (id) {
    case kUndo:
        SendMessageW(edit_, EM_UNDO, 0, 0);
        break;
    case kCut:
        SendMessageW(edit_, WM_CUT, 0, 0);
        break;
    case kCopy:
        SendMessageW(edit_, WM_COPY, 0, 0);
        break;
    case kPaste:
        PasteOnOneLine();
        break;
    case kDelete:
        SendMessageW(edit_, WM_CLEAR, 0, 0);
        break;
    case kSelectAll:
        SendMessageW(edit_, EM_SETSEL, 0, -1);
        break;
    default:
        break;
    }
}

std::wstring SampleBox::Start(std::size_t count) const {
    // GetWindowTextW copies at most size − 1 units and a terminator, hence count + 1. Its return
    // value trims the result: with count 3, "abcdef" gives "abc" and "ab" gives "ab". The counts
    // are in UTF-16 units.
    std::wstring text(count + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(edit_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void SampleBox::PasteOnOneLine() {
    // The subclass catches each paste route before the control sees it, so the read-only check has
    // to be repeated here.
    if (GetWindowLongPtrW(edit_, GWL_STYLE) & ES_READONLY)
        return;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT))
        return;
    // A wParam of TRUE makes the replacement undoable. The temporary string lives until the send
    // returns.
    SendMessageW(edit_, EM_REPLACESEL, TRUE,
                 reinterpret_cast<LPARAM>(OnOneLine(ClipboardText(edit_)).c_str()));
}

LRESULT CALLBACK SampleBox::Proc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR self) {
    auto& box = *reinterpret_cast<SampleBox*>(self);
    const auto held = [](int key) { return GetKeyState(key) < 0; };
    switch (message) {
    case WM_PASTE:
        box.PasteOnOneLine();
        return 0;
    case WM_CHAR:
        // Returning here keeps the control from pasting a second time.
        if (wParam == 0x16) { // Ctrl+V
            box.PasteOnOneLine();
            return 0;
        }
        break;
    case WM_KEYDOWN:
        // A key counts as held when GetKeyState returns a negative value. Ctrl or Alt with Insert
        // is left to the control.
        if (wParam == VK_INSERT && held(VK_SHIFT) && !held(VK_CONTROL) && !held(VK_MENU)) {
            box.PasteOnOneLine();
            return 0;
        }
        break;
    case WM_CONTEXTMENU:
        box.showMenu_(lParam);
        return 0;
    case WM_MOUSEWHEEL:
        // The window steps the scroll bar under the pointer, if any.
        return SendMessageW(GetParent(edit), message, wParam, lParam);
    default:
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

} // namespace tintbox::win32
