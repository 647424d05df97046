#pragma once

// What the window's tests and its randomised sessions share: the real Form1
// built for each test, ways to act on it as a user does (clicks, keys held and
// struck, typing, the colour commands by key and by menu) and to read it back.
// The tests run on a private display under Wine or on Windows.

#include "colour_commands.h"
#include "colour_vision.h"
#include "contrast.h"
#include "dpi.h"
#include "fallback_font.h"
#include "form1.h"
#include "layout.h"
#include "line_break_cases.h"
#include "line_breaks.h"
#include "nearest_passing.h"
#include "paste_cases.h"
#include "web_colour.h"
#include "wide_text.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tintbox::win32::fixture {

// Counts WM_SETTEXT reaching one control, to see how often a readout is written.
class SetTextCounter {
public:
    explicit SetTextCounter(HWND control) : control_(control) {
        SetPropW(control_, L"Tintbox.Counter", this);
        original_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
    }
    ~SetTextCounter() {
        SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        RemovePropW(control_, L"Tintbox.Counter");
    }
    int count = 0;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = static_cast<SetTextCounter*>(GetPropW(window, L"Tintbox.Counter"));
        if (message == WM_SETTEXT)
            ++self->count;
        return CallWindowProcW(self->original_, window, message, wParam, lParam);
    }
    HWND control_;
    WNDPROC original_ = nullptr;
};

// Holds keys down for the messages handled while it lives, as the keyboard
// does: the controls read modifiers with GetKeyState.
class HeldKeys {
public:
    explicit HeldKeys(std::initializer_list<int> keys) {
        GetKeyboardState(saved_);
        BYTE state[256];
        std::memcpy(state, saved_, sizeof state);
        for (const int key : keys)
            state[key] |= 0x80;
        SetKeyboardState(state);
    }
    ~HeldKeys() { SetKeyboardState(saved_); }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    BYTE saved_[256];
};

inline std::wstring Wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

inline std::wstring FromUtf8(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                            static_cast<int>(wide.size()))));
    return wide;
}

inline void SetClipboardText(HWND owner, const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(data), text.c_str(), bytes);
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

class Form1Win32 : public testing::Test {
protected:
    void SetUp() override {
        form = Form1::Create(GetModuleHandleW(nullptr));
        ASSERT_TRUE(form);
        form->Show(SW_SHOWNORMAL);
        SetForegroundWindow(form->Handle());
        Pump();
    }
    void TearDown() override {
        form.reset();
        Pump();
    }

    // Runs the program's loop over everything queued, then returns.
    void Pump() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                continue;
            if (!form || !form->TranslateDialogMessage(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }
    // Runs the loop as messages come until condition holds, or ten seconds
    // pass: for what Wine learns from the X server in its own time, such as
    // which window is active.
    bool PumpUntil(const std::function<bool()>& condition) {
        const ULONGLONG deadline = GetTickCount64() + 10000;
        Pump();
        while (!condition()) {
            const ULONGLONG now = GetTickCount64();
            if (now >= deadline)
                return false;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now),
                                      QS_ALLINPUT);
            Pump();
        }
        return true;
    }

    // A control by its name, through its row of the layout table.
    HWND Control(std::string_view name) const {
        for (std::size_t row = 0; row < layout::kForm1Controls.size(); ++row) {
            if (layout::kForm1Controls[row].name == name)
                return form->Control(row);
        }
        return nullptr;
    }

    std::wstring Text(const char* name) const {
        wchar_t text[256] = {};
        GetWindowTextW(Control(name), text, 256);
        return text;
    }
    std::vector<std::wstring> ReadoutTexts() const {
        std::vector<std::wstring> texts;
        for (int n = 10; n <= 21; ++n)
            texts.push_back(Text(("Label" + std::to_string(n)).c_str()));
        return texts;
    }
    int Position(const char* bar) const { return GetScrollPos(Control(bar), SB_CTL); }

    void Key(UINT key) {
        const HWND focus = GetFocus();
        PostMessageW(focus, WM_KEYDOWN, key, 1);
        PostMessageW(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
        Pump();
    }
    void Type(const wchar_t* text) {
        for (; *text; ++text)
            PostMessageW(GetFocus(), WM_CHAR, *text, 1);
        Pump();
    }
    void Press(HWND control, int x, int y) {
        PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    }
    void Click(HWND control, int x, int y) {
        Press(control, x, y);
        PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        Pump();
    }
    // Arrow clicks, as a user reaches a value before the action under test.
    void StepTo(const char* bar, int value) {
        const HWND control = Control(bar);
        RECT area;
        GetClientRect(control, &area);
        // A click steps by one: more clicks than the range has steps is a
        // click that missed, reported rather than repeated for ever.
        for (int clicks = 0; Position(bar) != value; ++clicks) {
            if (clicks > layout::kScrollRange.maximum - layout::kScrollRange.minimum) {
                ADD_FAILURE() << bar << " stays at " << Position(bar) << " on the way to " << value;
                return;
            }
            Click(control, Position(bar) < value ? area.right - 4 : 4, area.bottom / 2);
        }
    }

    // The colours the sample box is painted with, as its parent hands them out.
    struct Paint {
        COLORREF background;
        COLORREF text;
        COLORREF brush;
    };
    Paint SamplePaint() {
        const HDC dc = CreateCompatibleDC(nullptr);
        const auto brush = reinterpret_cast<HBRUSH>(
            SendMessageW(form->Handle(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                         reinterpret_cast<LPARAM>(Control("Text1"))));
        LOGBRUSH fill{};
        GetObjectW(brush, sizeof fill, &fill);
        const Paint paint{GetBkColor(dc), GetTextColor(dc), fill.lbColor};
        DeleteDC(dc);
        return paint;
    }

    // A file beside this test program.
    static std::wstring Beside(const wchar_t* name) {
        wchar_t folder[MAX_PATH];
        GetModuleFileNameW(nullptr, folder, MAX_PATH);
        std::wstring path = folder;
        path.resize(path.find_last_of(L"\\/") + 1);
        return path + name;
    }
    static std::wstring Hex(HWND window) {
        wchar_t handle[32];
        swprintf(handle, 32, L" %llx",
                 static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
        return handle;
    }
    // Starts a probe, a program of its own as a screen reader is.
    static PROCESS_INFORMATION StartProbe(std::wstring command) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        EXPECT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &process));
        return process;
    }
    // The probe's questions arrive as messages to this thread: answer them
    // until it is done, and return its exit status.
    DWORD AnswerUntilDone(PROCESS_INFORMATION& process) {
        while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, INFINITE, QS_ALLINPUT) !=
               WAIT_OBJECT_0)
            Pump();
        DWORD status = 1;
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return status;
    }

    std::unique_ptr<Form1> form;
};

// The accessible object itself, as MSAA's calls name it.
inline VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// A BSTR's text, the BSTR freed.
inline std::wstring Take(BSTR text) {
    std::wstring out = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return out;
}

inline std::wstring ClipboardText(HWND owner) {
    std::wstring text;
    if (!OpenClipboard(owner))
        return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

class ColourCommands : public Form1Win32 {
protected:
    std::vector<int> Bars() const {
        std::vector<int> values;
        for (const char* bar :
             {"HScroll1", "HScroll2", "HScroll3", "HScroll4", "HScroll5", "HScroll6"})
            values.push_back(Position(bar));
        return values;
    }
    void Shortcut(char letter) {
        const HeldKeys held{VK_CONTROL, VK_SHIFT};
        Key(static_cast<UINT>(letter));
    }
    // Opens the sample box's menu and presses the keys of the item's
    // submenu and of the item in it.
    void Choose(layout::ColourCommand command) {
        const HWND sample = Control("Text1");
        const layout::ColourMenuItem& item = layout::MenuItem(command);
        for (const layout::ColourSubmenu& submenu : layout::kColourSubmenus) {
            if (submenu.menu == item.menu)
                PostMessageW(sample, WM_KEYDOWN, static_cast<WPARAM>(submenu.mnemonic), 1);
        }
        PostMessageW(sample, WM_KEYDOWN, static_cast<WPARAM>(item.mnemonic), 1);
        SendMessageW(sample, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(sample), -1);
        Pump();
    }
    std::wstring PanelText() const {
        wchar_t text[128] = {};
        GetWindowTextW(form->Panel()->Verdict(), text, 128);
        return text;
    }
};

inline std::wstring WindowText(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

} // namespace tintbox::win32::fixture
