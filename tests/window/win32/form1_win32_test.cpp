// Form1 through the real Win32 layer: the messages a user's clicks, drags and
// key presses put in the queue go through the same loop as in the program.

#include "form1.h"
#include "layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cwchar>

#include <string>
#include <vector>

namespace tintbox::win32 {
namespace {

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

    HWND Control(const char* name) const { return form->Control(name); }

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
        while (Position(bar) != value)
            Click(control, Position(bar) < value ? area.right - 4 : 4, area.bottom / 2);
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

    std::unique_ptr<Form1> form;
};

TEST_F(Form1Win32, ControlsStandWhereTheTablePutsThem) {
    RECT client;
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, 485);
    EXPECT_EQ(client.bottom, 413);
    wchar_t caption[16] = {};
    GetWindowTextW(form->Handle(), caption, 16);
    EXPECT_STREQ(caption, L"Form1");

    for (const layout::ControlSpec& entry : layout::kForm1Controls) {
        SCOPED_TRACE(std::string(entry.name));
        const HWND control = Control(std::string(entry.name).c_str());
        ASSERT_TRUE(control);
        RECT place;
        GetWindowRect(control, &place);
        MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT*>(&place), 2);
        EXPECT_EQ(place.left, entry.left / 15);
        EXPECT_EQ(place.top, entry.top / 15);
        EXPECT_EQ(place.right - place.left, entry.width / 15);
        EXPECT_EQ(place.bottom - place.top, entry.height / 15);

        const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
        const auto extended = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_EXSTYLE));
        wchar_t kind[16] = {};
        GetClassNameW(control, kind, 16);
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        switch (entry.kind) {
        case layout::ControlKind::CaptionLabel:
        case layout::ControlKind::Readout: {
            EXPECT_EQ(_wcsicmp(kind, L"Static"), 0);
            const bool readout = entry.kind == layout::ControlKind::Readout;
            EXPECT_EQ(style & SS_TYPEMASK, readout ? DWORD(SS_RIGHT) : DWORD(SS_LEFT));
            EXPECT_EQ((extended & WS_EX_CLIENTEDGE) != 0, readout);
            EXPECT_FALSE(style & WS_TABSTOP);
            if (!readout) {
                EXPECT_STREQ(font.lfFaceName, L"ＭＳ ゴシック");
                EXPECT_EQ(font.lfHeight, -12);
                EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
                EXPECT_EQ(font.lfWeight, FW_NORMAL);
            }
            break;
        }
        case layout::ControlKind::ScrollBar: {
            EXPECT_EQ(_wcsicmp(kind, L"ScrollBar"), 0);
            EXPECT_TRUE(style & WS_TABSTOP);
            int minimum = -1, maximum = -1;
            GetScrollRange(control, SB_CTL, &minimum, &maximum);
            EXPECT_EQ(minimum, 0);
            EXPECT_EQ(maximum, 255);
            EXPECT_EQ(GetScrollPos(control, SB_CTL), entry.value);
            break;
        }
        case layout::ControlKind::SampleBox:
            EXPECT_EQ(_wcsicmp(kind, L"Edit"), 0);
            EXPECT_TRUE(style & WS_TABSTOP);
            EXPECT_FALSE(style & ES_MULTILINE);
            EXPECT_TRUE(extended & WS_EX_CLIENTEDGE);
            EXPECT_STREQ(font.lfFaceName, L"ＭＳ ゴシック");
            EXPECT_EQ(font.lfHeight, -16);
            EXPECT_EQ(SendMessageW(control, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
            EXPECT_EQ(Text("Text1"), L"文字はこんな色です。(^^;) ");
            break;
        }
    }
}

TEST_F(Form1Win32, StartsWithStoredCaptionsSystemColoursAndFocusOnTheFirstBar) {
    EXPECT_EQ(ReadoutTexts(), (std::vector<std::wstring>{L"255", L"255", L"255", L"0", L"0", L"0",
                                                         L"FF", L"FF", L"FF", L"0", L"0", L"0"}));
    const Paint paint = SamplePaint();
    EXPECT_EQ(paint.background, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(paint.text, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(GetFocus(), Control("HScroll1"));
}

TEST_F(Form1Win32, GreenBackgroundArrowClickFromWhite) {
    Click(Control("HScroll2"), 4, 8);
    EXPECT_EQ(Position("HScroll2"), 254);
    const Paint paint = SamplePaint();
    EXPECT_EQ(paint.background, RGB(255, 254, 255));
    EXPECT_EQ(paint.brush, RGB(255, 254, 255));
    EXPECT_EQ(paint.text, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(ReadoutTexts(), (std::vector<std::wstring>{L"255", L"254", L"255", L"0", L"0", L"0",
                                                         L"FF", L"FE", L"FF", L"0", L"0", L"0"}));
}

struct ActionCase {
    const char* name;
    const char* bar;
    int from;
    int to;
    enum { LeftArrow, RightArrow, TrackLeft, TrackRight, Key } action;
    UINT key;
};

void PrintTo(const ActionCase& row, std::ostream* out) {
    *out << row.name;
}

class EachAction : public Form1Win32, public testing::WithParamInterface<ActionCase> {};

TEST_P(EachAction, StepsAndWritesTheReadoutsOnce) {
    const ActionCase& c = GetParam();
    const HWND bar = Control(c.bar);
    StepTo(c.bar, c.from);
    const auto binding = kChannelBindings[static_cast<std::size_t>(c.bar[7] - '1')];
    const std::string decimal(ControlName(binding.decimalReadout));
    const std::string hex(ControlName(binding.hexReadout));
    SetTextCounter writes(Control(decimal.c_str()));

    RECT area;
    GetClientRect(bar, &area);
    SCROLLBARINFO info{sizeof info};
    GetScrollBarInfo(bar, OBJID_CLIENT, &info);
    switch (c.action) {
    case ActionCase::LeftArrow:
        Click(bar, 4, area.bottom / 2);
        break;
    case ActionCase::RightArrow:
        Click(bar, area.right - 4, area.bottom / 2);
        break;
    case ActionCase::TrackLeft:
        Click(bar, info.xyThumbTop - 3, area.bottom / 2);
        break;
    case ActionCase::TrackRight:
        Click(bar, info.xyThumbBottom + 3, area.bottom / 2);
        break;
    case ActionCase::Key:
        SetFocus(bar);
        Key(c.key);
        break;
    }
    EXPECT_EQ(Position(c.bar), c.to);
    EXPECT_EQ(writes.count, 1);
    EXPECT_EQ(Text(decimal.c_str()), std::to_wstring(c.to));
    wchar_t hexText[8];
    swprintf(hexText, 8, L"%X", c.to);
    EXPECT_EQ(Text(hex.c_str()), hexText);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EachAction,
    testing::Values(ActionCase{"LeftArrow", "HScroll1", 255, 254, ActionCase::LeftArrow, 0},
                    ActionCase{"RightArrow", "HScroll4", 0, 1, ActionCase::RightArrow, 0},
                    ActionCase{"TrackLeftMovesOne", "HScroll3", 255, 254, ActionCase::TrackLeft, 0},
                    ActionCase{"TrackRightMovesOne", "HScroll5", 0, 1, ActionCase::TrackRight, 0},
                    ActionCase{"KeyLeft", "HScroll4", 5, 4, ActionCase::Key, VK_LEFT},
                    ActionCase{"KeyRight", "HScroll4", 5, 6, ActionCase::Key, VK_RIGHT},
                    ActionCase{"PageUpDecreases", "HScroll6", 5, 4, ActionCase::Key, VK_PRIOR},
                    ActionCase{"PageDownIncreases", "HScroll6", 5, 6, ActionCase::Key, VK_NEXT},
                    ActionCase{"Home", "HScroll2", 255, 0, ActionCase::Key, VK_HOME},
                    ActionCase{"End", "HScroll5", 0, 255, ActionCase::Key, VK_END}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Form1Win32, ThumbTrackingWaitsForTheRelease) {
    const HWND bar = Control("HScroll4");
    SetTextCounter writes(Control("Label13"));
    for (const int position : {50, 120, 200}) {
        SendMessageW(form->Handle(), WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, position),
                     reinterpret_cast<LPARAM>(bar));
        EXPECT_EQ(Text("Label13"), L"0");
    }
    EXPECT_EQ(writes.count, 0);
    SendMessageW(form->Handle(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 200),
                 reinterpret_cast<LPARAM>(bar));
    SendMessageW(form->Handle(), WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0),
                 reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(writes.count, 1);
    EXPECT_EQ(Position("HScroll4"), 200);
    EXPECT_EQ(Text("Label13"), L"200");
    EXPECT_EQ(Text("Label19"), L"C8");
    EXPECT_EQ(SamplePaint().text, RGB(200, 0, 0));
}

TEST_F(Form1Win32, DraggedThumbUpdatesOnceOnRelease) {
    const HWND bar = Control("HScroll4");
    SetTextCounter writes(Control("Label13"));
    SCROLLBARINFO info{sizeof info};
    GetScrollBarInfo(bar, OBJID_CLIENT, &info);
    const int thumb = info.xyThumbBottom - info.xyThumbTop;
    const int travel =
        (info.rcScrollBar.right - info.rcScrollBar.left) - 2 * info.dxyLineButton - thumb;
    const int y = (info.rcScrollBar.bottom - info.rcScrollBar.top) / 2;
    const int grab = info.xyThumbTop + thumb / 2;
    const int target = grab + (200 * travel + 127) / 255;
    Press(bar, grab, y);
    for (int x = grab; x <= target; x += 20)
        PostMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(target, y));
    PostMessageW(bar, WM_LBUTTONUP, 0, MAKELPARAM(target, y));
    Pump();
    EXPECT_EQ(Position("HScroll4"), 200);
    EXPECT_EQ(writes.count, 1);
    EXPECT_EQ(Text("Label13"), L"200");
}

TEST_F(Form1Win32, TabVisitsBarsThenSampleAndWraps) {
    std::vector<HWND> visited;
    for (int i = 0; i < 7; ++i) {
        Key(VK_TAB);
        visited.push_back(GetFocus());
    }
    EXPECT_EQ(visited,
              (std::vector<HWND>{Control("HScroll2"), Control("HScroll3"), Control("HScroll4"),
                                 Control("HScroll5"), Control("HScroll6"), Control("Text1"),
                                 Control("HScroll1")}));
}

TEST_F(Form1Win32, GroupsRecolourOnlyTheirOwnSideAndTypingSurvives) {
    SetFocus(Control("Text1"));
    Key(VK_END);
    Type(L"abc");
    const std::wstring typed = L"文字はこんな色です。(^^;) abc";
    EXPECT_EQ(Text("Text1"), typed);

    StepTo("HScroll5", 10);
    EXPECT_EQ(SamplePaint().background, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(SamplePaint().text, RGB(0, 10, 0));
    EXPECT_EQ(Text("Label14"), L"10");
    EXPECT_EQ(Text("Label20"), L"A");

    StepTo("HScroll3", 250);
    EXPECT_EQ(SamplePaint().background, RGB(255, 255, 250));
    EXPECT_EQ(SamplePaint().text, RGB(0, 10, 0));
    EXPECT_EQ(Text("Text1"), typed);
}

struct PasteCase {
    const char* name;
    const wchar_t* pasted;
    const wchar_t* kept;
};

void PrintTo(const PasteCase& row, std::ostream* out) {
    *out << row.name;
}

class EachPaste : public Form1Win32, public testing::WithParamInterface<PasteCase> {};

// Ctrl+V in the sample box, with the text on the clipboard, over a selection
// of the whole text.
TEST_P(EachPaste, LineBreaksBecomeSpaces) {
    const PasteCase& c = GetParam();
    ASSERT_TRUE(OpenClipboard(form->Handle()));
    EmptyClipboard();
    const std::size_t bytes = (wcslen(c.pasted) + 1) * sizeof(wchar_t);
    const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(data), c.pasted, bytes);
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();

    SetFocus(Control("Text1"));
    SendMessageW(Control("Text1"), EM_SETSEL, 0, -1);
    PostMessageW(GetFocus(), WM_CHAR, 0x16, 1); // Ctrl+V
    Pump();
    EXPECT_EQ(Text("Text1"), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EachPaste,
    testing::Values(PasteCase{"LF", L"a\nb", L"a b"},
                    PasteCase{"CRLFIsOneBreak", L"a\r\nb", L"a b"},
                    PasteCase{"CR", L"a\rb", L"a b"},
                    PasteCase{"BlankLineKeepsBothBreaks", L"a\r\n\r\nb", L"a  b"},
                    PasteCase{"UnicodeSeparators",
                              L"a\x2028"
                              L"b\x2029"
                              L"c",
                              L"a b c"},
                    PasteCase{"Japanese", L"一行目\r\n二行目", L"一行目 二行目"},
                    PasteCase{"TabStays", L"a\tb", L"a\tb"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Form1Win32, ResizingMovesNoControl) {
    std::vector<RECT> before;
    for (const layout::ControlSpec& entry : layout::kForm1Controls) {
        RECT place;
        GetWindowRect(Control(std::string(entry.name).c_str()), &place);
        MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT*>(&place), 2);
        before.push_back(place);
    }
    SetWindowPos(form->Handle(), nullptr, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER);
    ShowWindow(form->Handle(), SW_MAXIMIZE);
    Pump();
    for (std::size_t row = 0; row < before.size(); ++row) {
        RECT place;
        GetWindowRect(Control(std::string(layout::kForm1Controls[row].name).c_str()), &place);
        MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT*>(&place), 2);
        EXPECT_TRUE(EqualRect(&place, &before[row])) << layout::kForm1Controls[row].name;
    }
}

TEST_F(Form1Win32, MovingToADoubleDensityScreenScalesPlacesAndFonts) {
    RECT suggested{0, 0, 2 * 493, 2 * 440};
    SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192),
                 reinterpret_cast<LPARAM>(&suggested));
    Pump();
    for (const char* name : {"HScroll2", "Label21", "Text1"}) {
        SCOPED_TRACE(name);
        const layout::ControlSpec& entry =
            *std::find_if(layout::kForm1Controls.begin(), layout::kForm1Controls.end(),
                          [name](const layout::ControlSpec& row) { return row.name == name; });
        RECT place;
        GetWindowRect(Control(name), &place);
        MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT*>(&place), 2);
        EXPECT_EQ(place.left, 2 * entry.left / 15);
        EXPECT_EQ(place.top, 2 * entry.top / 15);
        EXPECT_EQ(place.right - place.left, 2 * entry.width / 15);
        EXPECT_EQ(place.bottom - place.top, 2 * entry.height / 15);
    }
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control("Text1"), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -32);
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control("Label1"), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -24);
}

} // namespace
} // namespace tintbox::win32
