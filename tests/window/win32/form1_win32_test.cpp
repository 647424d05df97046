// Form1 through the real Win32 layer: the messages a user's clicks, drags and
// key presses put in the queue go through the same loop as in the program.

#include "form1_fixture.h"

#include "clipboard_busy.h"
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

namespace tintbox::win32 {
namespace {

using namespace fixture;

// Compares every control with its row of the layout table: its place, class, style bits and font.
// The client area must be 485 by 413 pixels. Each table figure is divided by 15 to get pixels, so
// the checks hold at 96 dpi only; the density test further down doubles them at 192.
TEST_F(Form1Win32, ControlsStandWhereTheTablePutsThem) {
    RECT client;
    GetClientRect(form->Handle(), &client);
    // GetClientRect always puts left and top at zero, so right and bottom are the width and height
    // of the client area.
    EXPECT_EQ(client.right, 485);
    EXPECT_EQ(client.bottom, 413);
    wchar_t caption[16] = {};
    GetWindowTextW(form->Handle(), caption, 16);
    EXPECT_STREQ(caption, L"Form1");

    for (const layout::ControlSpec& entry : layout::kForm1Controls) {
        SCOPED_TRACE(std::string(entry.name));
        const HWND control = Control(entry.name);
        ASSERT_TRUE(control);
        RECT place;
        GetWindowRect(control, &place);
        // The RECT is handed over as two POINTs. This turns the screen rectangle into the form's
        // client coordinates, the frame in which the table places its controls.
        MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT*>(&place), 2);
        // Integer division truncates. A table left of 1200 gives pixel 80, and so does 1214, so a
        // table figure that is not a multiple of 15 still passes at its truncated pixel.
        EXPECT_EQ(place.left, entry.left / 15);
        EXPECT_EQ(place.top, entry.top / 15);
        EXPECT_EQ(place.right - place.left, entry.width / 15);
        EXPECT_EQ(place.bottom - place.top, entry.height / 15);

        const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
        const auto extended = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_EXSTYLE));
        wchar_t kind[16] = {};
        GetClassNameW(control, kind, 16);
        LOGFONTW font{};
        // A control that uses the system font answers WM_GETFONT with no handle. GetObjectW then
        // fills nothing and the LOGFONT stays zeroed. Only the captions and the sample box have
        // their font checked.
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        // Captions and readouts are both Static controls. They differ in alignment, edge and font,
        // and the shared case separates them through the readout flag.
        switch (entry.kind) {
        case layout::ControlKind::CaptionLabel:
        case layout::ControlKind::Readout: {
            EXPECT_EQ(_wcsicmp(kind, L"Static"), 0);
            const bool readout = entry.kind == layout::ControlKind::Readout;
            // A caption never wraps: a line below would fall outside the label.
            // Where its font is a chain of faces, the window draws it on one line.
            EXPECT_EQ(style & SS_TYPEMASK, readout ? DWORD(SS_RIGHT)
                                           : form->CaptionFont().Chained()
                                               ? DWORD(SS_OWNERDRAW)
                                               : DWORD(SS_LEFTNOWORDWRAP));
            // Only a readout has the sunken client edge. A caption with that edge, or a readout
            // without it, fails here.
            EXPECT_EQ((extended & WS_EX_CLIENTEDGE) != 0, readout);
            // No static control may take the focus. This is what keeps Tab moving between the bars
            // and the sample box only, as the Tab test further down expects.
            EXPECT_FALSE(style & WS_TABSTOP);
            if (!readout) {
                // A negative height asks GDI for a character height without internal leading, here
                // 12 pixels at 96 dpi. The density test expects it to double to -24.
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
            // Each bar's range is 0 to 255, matching the readouts that show "255" and "FF" at the
            // top and "0" at the bottom.
            GetScrollRange(control, SB_CTL, &minimum, &maximum);
            EXPECT_EQ(minimum, 0);
            EXPECT_EQ(maximum, 255);
            // entry.value is the bar's starting position in the table. The next test reads those
            // starts back through the readouts.
            EXPECT_EQ(GetScrollPos(control, SB_CTL), entry.value);
            break;
        }
        case layout::ControlKind::SampleBox:
            EXPECT_EQ(_wcsicmp(kind, L"Edit"), 0);
            EXPECT_TRUE(style & WS_TABSTOP);
            EXPECT_FALSE(style & ES_MULTILINE);
            EXPECT_TRUE(extended & WS_EX_CLIENTEDGE);
            EXPECT_EQ(font.lfHeight, -16);
            // A single-line edit's default limit is 32,767 characters. The sample box has to
            // report this far larger limit, so a long paste is kept whole rather than cut short.
            EXPECT_EQ(SendMessageW(control, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
            EXPECT_EQ(Text("Text1"), L"文字はこんな色です。(^^;) ");
            break;
        }
    }
}

// At start the three background bars stand at 255 and the three text bars at 0, which gives white
// behind black. The readouts run Label10 to Label21, six decimal then six hex. Hex has no padding,
// so zero shows as "0" and not "00".
TEST_F(Form1Win32, StartsWithStoredCaptionsTheBarsPairAndFocusOnTheFirstBar) {
    EXPECT_EQ(ReadoutTexts(), (std::vector<std::wstring>{L"255", L"255", L"255", L"0", L"0", L"0",
                                                         L"FF", L"FF", L"FF", L"0", L"0", L"0"}));
    const Paint paint = SamplePaint();
    EXPECT_EQ(paint.background, RGB(255, 255, 255));
    EXPECT_EQ(paint.text, RGB(0, 0, 0));
    EXPECT_EQ(GetFocus(), Control("HScroll1"));
}

// A dark scheme, as a high-contrast theme sets it: light text on a black
// window. The box shows the bars' pair all the same, at start and after a
// step of either group, in its painted pixels.
TEST_F(Form1Win32, DarkSchemeShowsTheBarsPair) {
    // The form is destroyed before the system colours change, and SetUp then builds a new one.
    // That way the window is created under the dark scheme and never only notified of it.
    form.reset();
    const int elements[] = {COLOR_WINDOW, COLOR_WINDOWTEXT};
    const COLORREF before[] = {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT)};
    const COLORREF dark[] = {RGB(0, 0, 0), RGB(255, 255, 0)};
    // SetSysColors changes the colours for the whole session, not just for this process. The
    // scheme is therefore restored at the end, after the checks, whose EXPECTs do not stop the
    // test.
    ASSERT_TRUE(SetSysColors(2, elements, dark));
    SetUp();
    // Invalidates, erases and repaints the box at once, then reads a pixel three pixels in from
    // its bottom right corner. That pixel is taken as the painted background.
    const auto pixel = [this] {
        const HWND sample = Control("Text1");
        RedrawWindow(sample, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        RECT area;
        GetClientRect(sample, &area);
        const HDC dc = GetDC(sample);
        const COLORREF colour = GetPixel(dc, area.right - 3, area.bottom - 3);
        ReleaseDC(sample, dc);
        return colour;
    };
    // The system window colour is black here, yet the box stays white, because it paints the bars'
    // pair and not the scheme's colours.
    EXPECT_EQ(pixel(), RGB(255, 255, 255));
    EXPECT_EQ(SamplePaint().text, RGB(0, 0, 0));
    // A click four pixels in from the left end lands on the left arrow. It steps HScroll1, the red
    // of the background, from 255 to 254, and the pixel then reads RGB(254, 255, 255).
    Click(Control("HScroll1"), 4, 8);
    EXPECT_EQ(pixel(), RGB(254, 255, 255));
    EXPECT_EQ(SamplePaint().text, RGB(0, 0, 0));
    // HScroll6 is the blue of the text. Stepping it to 1 gives the text RGB(0, 0, 1), even though
    // the scheme's window text is yellow.
    StepTo("HScroll6", 1);
    EXPECT_EQ(SamplePaint().text, RGB(0, 0, 1));
    SetSysColors(2, elements, before);
}

// HScroll2 is the green of the background. After one left-arrow click, the DC's background and the
// returned brush must both be 254 green, so the space behind the characters matches the rest of
// the box.
TEST_F(Form1Win32, GreenBackgroundArrowClickFromWhite) {
    Click(Control("HScroll2"), 4, 8);
    EXPECT_EQ(Position("HScroll2"), 254);
    const Paint paint = SamplePaint();
    EXPECT_EQ(paint.background, RGB(255, 254, 255));
    EXPECT_EQ(paint.brush, RGB(255, 254, 255));
    // The text bars are still at 0, and the check reads the system's window-text colour, which the
    // default scheme has as black.
    EXPECT_EQ(paint.text, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(ReadoutTexts(), (std::vector<std::wstring>{L"255", L"254", L"255", L"0", L"0", L"0",
                                                         L"FF", L"FE", L"FF", L"0", L"0", L"0"}));
}

// One row of the action table. The bar is first brought to from, one action is made, and then the
// bar must stand at to with its readouts written once.
struct ActionCase {
    const char* name;
    const char* bar;
    int from;
    int to;
    // LeftArrow and RightArrow click the arrow buttons, TrackLeft and TrackRight click the track
    // beside the thumb, and Key strikes key on the bar.
    enum { LeftArrow, RightArrow, TrackLeft, TrackRight, Key } action;
    UINT key;
};

// GoogleTest calls this to print a parameter in failure messages. Each row then shows by its name
// instead of as raw bytes.
void PrintTo(const ActionCase& row, std::ostream* out) {
    *out << row.name;
}

class EachAction : public Form1Win32, public testing::WithParamInterface<ActionCase> {};

TEST_P(EachAction, StepsAndWritesTheReadoutsOnce) {
    const ActionCase& c = GetParam();
    const HWND bar = Control(c.bar);
    StepTo(c.bar, c.from);
    // c.bar[7] is the digit after "HScroll". Subtracting '1' gives the bar's index among the
    // bindings, so "HScroll4" gives 3. Its binding then names the two readouts this test watches.
    const auto binding = kChannelBindings[static_cast<std::size_t>(c.bar[7] - '1')];
    const std::string decimal(layout::RowOf(binding.decimalReadout).name);
    const std::string hex(layout::RowOf(binding.hexReadout).name);
    // The counter is installed only after StepTo has reached the from value. That way it counts
    // the writes of the action under test and none of the clicks made to get there.
    SetTextCounter writes(Control(decimal.c_str()));

    RECT area;
    GetClientRect(bar, &area);
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    // SCROLLBARINFO gives the thumb's start and end in pixels along the bar, so the track clicks
    // can land three pixels outside the thumb on either side.
    GetScrollBarInfo(bar, OBJID_CLIENT, &info);
    switch (c.action) {
    case ActionCase::LeftArrow:
        Click(bar, 4, area.bottom / 2);
        break;
    case ActionCase::RightArrow:
        Click(bar, area.right - 4, area.bottom / 2);
        break;
    case ActionCase::TrackLeft:
        // A click in the track just before the thumb is a page step. The table expects it to move
        // one, the same as an arrow.
        Click(bar, info.xyThumbTop - 3, area.bottom / 2);
        break;
    case ActionCase::TrackRight:
        Click(bar, info.xyThumbBottom + 3, area.bottom / 2);
        break;
    case ActionCase::Key:
        // Key posts to whichever window has the focus, so the bar is focused first. Otherwise the
        // keystroke would go to HScroll1, which holds the focus at start.
        SetFocus(bar);
        Key(c.key);
        break;
    }
    EXPECT_EQ(Position(c.bar), c.to);
    // Exactly one WM_SETTEXT reaches the decimal readout per action. A value written twice, or an
    // action that writes nothing, both fail.
    EXPECT_EQ(writes.count, 1);
    EXPECT_EQ(Text(decimal.c_str()), std::to_wstring(c.to));
    wchar_t hexText[8];
    // %X gives uppercase hex without padding, so 254 reads "FE" and 1 reads "1", the same form as
    // the hex readouts.
    swprintf(hexText, 8, L"%X", c.to);
    EXPECT_EQ(Text(hex.c_str()), hexText);
}

// Each row runs as its own test, named after its first field. Home takes a bar from 255 to 0, End
// from 0 to 255, and every other key moves it by one.
INSTANTIATE_TEST_SUITE_P(
    Table, EachAction,
    testing::Values(ActionCase{"LeftArrow", "HScroll1", 255, 254, ActionCase::LeftArrow, 0},
                    ActionCase{"RightArrow", "HScroll4", 0, 1, ActionCase::RightArrow, 0},
                    ActionCase{"TrackLeftMovesOne", "HScroll3", 255, 254, ActionCase::TrackLeft, 0},
                    ActionCase{"TrackRightMovesOne", "HScroll5", 0, 1, ActionCase::TrackRight, 0},
                    ActionCase{"KeyLeft", "HScroll4", 5, 4, ActionCase::Key, VK_LEFT},
                    ActionCase{"KeyRight", "HScroll4", 5, 6, ActionCase::Key, VK_RIGHT},
                    ActionCase{"KeyUpReadsAsLeft", "HScroll5", 5, 4, ActionCase::Key, VK_UP},
                    ActionCase{"KeyDownReadsAsRight", "HScroll5", 5, 6, ActionCase::Key, VK_DOWN},
                    ActionCase{"PageUpDecreases", "HScroll6", 5, 4, ActionCase::Key, VK_PRIOR},
                    ActionCase{"PageDownIncreases", "HScroll6", 5, 6, ActionCase::Key, VK_NEXT},
                    ActionCase{"Home", "HScroll2", 255, 0, ActionCase::Key, VK_HOME},
                    ActionCase{"End", "HScroll5", 0, 255, ActionCase::Key, VK_END}),
    [](const auto& row) { return std::string(row.param.name); });

// Sends the WM_HSCROLL messages a drag produces straight to the form, with the bar's handle in
// lParam. While SB_THUMBTRACK arrives, the readout stays at "0" and is never written.
TEST_F(Form1Win32, ThumbTrackingWaitsForTheRelease) {
    const HWND bar = Control("HScroll4");
    SetTextCounter writes(Control("Label13"));
    for (const int position : {50, 120, 200}) {
        SendMessageW(form->Handle(), WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, position),
                     reinterpret_cast<LPARAM>(bar));
        EXPECT_EQ(Text("Label13"), L"0");
    }
    EXPECT_EQ(writes.count, 0);
    // Only SB_THUMBPOSITION followed by SB_ENDSCROLL commits 200. It then writes the readout once
    // and sets the text red to 200.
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
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    GetScrollBarInfo(bar, OBJID_CLIENT, &info);
    // travel is how far the thumb can move: the bar's length minus its two arrow buttons and the
    // thumb itself. That distance spans the whole 0 to 255 range.
    const int thumb = info.xyThumbBottom - info.xyThumbTop;
    const int travel =
        (info.rcScrollBar.right - info.rcScrollBar.left) - 2 * info.dxyLineButton - thumb;
    const int y = (info.rcScrollBar.bottom - info.rcScrollBar.top) / 2;
    const int grab = info.xyThumbTop + thumb / 2;
    // The grab is at the thumb's middle, so moving the pointer by an offset moves the thumb by the
    // same offset. (200 * travel + 127) / 255 rounds 200/255 of the travel to the nearest pixel: a
    // travel of 400 gives 80127 / 255, which is 314.
    const int target = grab + (200 * travel + 127) / 255;
    Press(bar, grab, y);
    // Moves in steps of 20 pixels, as a hand drag sends several moves, then one move exactly on
    // the target before the release.
    for (int x = grab; x <= target; x += 20)
        PostMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(target, y));
    PostMessageW(bar, WM_LBUTTONUP, 0, MAKELPARAM(target, y));
    // Every message is posted before the single pump. The bar's own tracking, once the press
    // starts it, therefore finds the moves and the release already queued.
    Pump();
    EXPECT_EQ(Position("HScroll4"), 200);
    EXPECT_EQ(writes.count, 1);
    EXPECT_EQ(Text("Label13"), L"200");
}

// The focus starts on HScroll1. Seven Tabs pass through bars two to six, then the sample box, then
// wrap back to HScroll1, because no label is a tab stop.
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
    // End puts the caret after the starting text, so "abc" is appended and the whole expected text
    // is known.
    Key(VK_END);
    Type(L"abc");
    const std::wstring typed = L"文字はこんな色です。(^^;) abc";
    EXPECT_EQ(Text("Text1"), typed);

    // HScroll5 is the green of the text. Stepping it changes only the text colour, to RGB(0, 10,
    // 0), while the background keeps its colour. Label14 shows "10" and Label20 shows "A".
    StepTo("HScroll5", 10);
    EXPECT_EQ(SamplePaint().background, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(SamplePaint().text, RGB(0, 10, 0));
    EXPECT_EQ(Text("Label14"), L"10");
    EXPECT_EQ(Text("Label20"), L"A");

    // HScroll3 is the blue of the background. At 250 the background becomes RGB(255, 255, 250),
    // the text keeps its green, and the typed text survives both steps.
    StepTo("HScroll3", 250);
    EXPECT_EQ(SamplePaint().background, RGB(255, 255, 250));
    EXPECT_EQ(SamplePaint().text, RGB(0, 10, 0));
    EXPECT_EQ(Text("Text1"), typed);
}

// pasted is what is put on the clipboard, and kept is the whole text the box must then hold.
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
    // The byte count includes the terminating null, which CF_UNICODETEXT data must carry.
    const std::size_t bytes = (wcslen(c.pasted) + 1) * sizeof(wchar_t);
    const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(data), c.pasted, bytes);
    GlobalUnlock(data);
    // After SetClipboardData succeeds, the system owns the memory, so the test neither unlocks nor
    // frees it again.
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();

    SetFocus(Control("Text1"));
    // Selecting from 0 to -1 selects the whole text. The paste replaces it all, so the box holds
    // only what the paste made of the clipboard.
    SendMessageW(Control("Text1"), EM_SETSEL, 0, -1);
    // 0x16 is the control character Ctrl+V produces, which an edit control treats as paste. It is
    // posted to the focused box, as the keyboard's translation would be.
    PostMessageW(GetFocus(), WM_CHAR, 0x16, 1); // Ctrl+V
    Pump();
    EXPECT_EQ(Text("Text1"), c.kept);
}

// Each line break becomes one space. CR LF counts as one break, so a blank line gives two spaces.
// U+2028 and U+2029 count as breaks, and a tab is kept as it is.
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

// Records every control's place in client coordinates, then enlarges the window to 900 by 700 and
// maximises it. Every control must stay exactly where it was.
TEST_F(Form1Win32, ResizingMovesNoControl) {
    std::vector<RECT> before;
    for (const layout::ControlSpec& entry : layout::kForm1Controls) {
        RECT place;
        GetWindowRect(Control(entry.name), &place);
        MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT*>(&place), 2);
        before.push_back(place);
    }
    SetWindowPos(form->Handle(), nullptr, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER);
    ShowWindow(form->Handle(), SW_MAXIMIZE);
    Pump();
    for (std::size_t row = 0; row < before.size(); ++row) {
        RECT place;
        GetWindowRect(Control(layout::kForm1Controls[row].name), &place);
        MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT*>(&place), 2);
        EXPECT_TRUE(EqualRect(&place, &before[row])) << layout::kForm1Controls[row].name;
    }
}

// Sends the message a move to a 192 dpi screen brings, with a suggested window twice 493 by 440.
// Places, sizes and fonts must all double.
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
        // Doubling before the division keeps a single truncation: a left of 1210 gives 2420 / 15,
        // which is 161, where 2 * (1210 / 15) would give 160.
        EXPECT_EQ(place.left, 2 * entry.left / 15);
        EXPECT_EQ(place.top, 2 * entry.top / 15);
        EXPECT_EQ(place.right - place.left, 2 * entry.width / 15);
        EXPECT_EQ(place.bottom - place.top, 2 * entry.height / 15);
    }
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control("Text1"), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    // The sample's -16 becomes -32. Label1, a caption at -12 in the first test, becomes -24.
    EXPECT_EQ(font.lfHeight, -32);
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control("Label1"), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -24);
}

// Every glyph of the window's own Japanese texts is in the face that draws
// it. The scripts install Droid Sans Fallback beside IPAGothic, as
// ghostscript does on many machines: Wine maps the layout's face to it at
// some sizes, and it has no digits, no ASCII and no arrow. Where no face has
// every glyph (the font prefixes' test runs this in such a system), the
// captions draw each run of characters in a face that has them.
TEST_F(Form1Win32, GothicFacesHaveEveryGlyphOfTheirTexts) {
    // For every control with a font role, each character of its own text must have a glyph in the
    // face that draws it. The layout's face is then checked against the faces this system has.
    const HDC dc = CreateCompatibleDC(nullptr);
    const FallbackFont& captions = form->CaptionFont();
    for (const layout::ControlSpec& entry : layout::kForm1Controls) {
        if (entry.font == layout::FontRole::Default)
            continue;
        // The table holds its texts in UTF-8. They are widened, so the checks run on the same
        // characters the controls show.
        const std::wstring text = FromUtf8(entry.text);
        const HWND control = Control(entry.name);
        // Owner drawing must be used exactly for the caption-font rows, and only when the caption
        // font is a chain of faces.
        const bool drawn = (GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK) == SS_OWNERDRAW;
        EXPECT_EQ(drawn, entry.font == layout::FontRole::Caption && captions.Chained())
            << entry.name;
        // The system's edit control draws the sample's text in its one font:
        // where no face has every glyph, some of the text it starts with cannot draw.
        if (entry.font == layout::FontRole::Sample && captions.Chained())
            continue;
        // An owner-drawn caption is checked run by run, each run in the face its chain picks for
        // it. Any other control is one run of its whole text in the font it reports.
        const std::vector<FallbackFont::Run> runs =
            drawn ? captions.Runs(dc, text)
                  : std::vector<FallbackFont::Run>{
                        {reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), 0,
                         text.size()}};
        for (const FallbackFont::Run& run : runs) {
            const HGDIOBJ previous = SelectObject(dc, run.font);
            wchar_t face[LF_FACESIZE] = {};
            GetTextFaceW(dc, LF_FACESIZE, face);
            std::vector<WORD> glyphs(run.length);
            GetGlyphIndicesW(dc, text.c_str() + run.begin, static_cast<int>(run.length),
                             glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
            for (std::size_t i = 0; i < run.length; ++i)
                EXPECT_NE(glyphs[i], 0xFFFF)
                    << entry.name << ": U+" << std::hex << unsigned(text[run.begin + i])
                    << " missing in " << face;
            SelectObject(dc, previous);
        }
    }
    // Where the layout's face, as this system maps it, has every glyph, it
    // is the face asked for.
    std::wstring texts;
    // Joins every text that has a font role, then asks the layout's face itself at -16 with the
    // Shift JIS character set which of those characters it can draw.
    for (const layout::ControlSpec& entry : layout::kForm1Controls) {
        if (entry.font != layout::FontRole::Default)
            texts += FromUtf8(entry.text);
    }
    const HFONT named = CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                                    0, 0, 0, 0, L"ＭＳ ゴシック");
    const HGDIOBJ previous = SelectObject(dc, named);
    std::vector<WORD> glyphs(texts.size());
    GetGlyphIndicesW(dc, texts.c_str(), static_cast<int>(texts.size()), glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, previous);
    DeleteObject(named);
    LOGFONTW used{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control("Label1"), WM_GETFONT, 0, 0)),
               sizeof used, &used);
    // Otherwise another face that has them all, or a chain.
    if (std::count(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) == 0) {
        // If the face has every glyph, Label1 must use it by name and the captions must not be
        // chained. If it lacks one, a face other than it must be used, or else a chain.
        EXPECT_STREQ(used.lfFaceName, L"ＭＳ ゴシック");
        EXPECT_FALSE(captions.Chained());
    } else {
        EXPECT_TRUE(std::wstring_view(used.lfFaceName) != L"ＭＳ ゴシック" || captions.Chained());
    }
    DeleteDC(dc);
}

// The box around the ink of text drawn in font from the top left of a
// bitmap four times the size of box.
RECT InkOf(const FallbackFont& font, const std::wstring& text, const RECT& box) {
    // The bitmap is four times the box in each direction, so ink that runs past the box still
    // lands in it and can be measured.
    const int width = 4 * (box.right - box.left), height = 4 * (box.bottom - box.top);
    BITMAPINFO format{};
    // The negative height makes a top-down DIB with 32 bits per pixel. Row y then starts at y *
    // width in bits.
    format.bmiHeader = {sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    font.Draw(dc, all, text);
    // GdiFlush makes GDI finish drawing before the DIB's memory is read directly.
    GdiFlush();
    // The box starts inverted, with left at width and right at 0. Each non-white pixel widens it.
    // If nothing is drawn, right and bottom stay 0, which passes any "within" check.
    RECT ink{width, height, 0, 0};
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The mask drops the top byte, so only the colour decides whether a pixel is ink.
            if ((pixels[y * width + x] & 0xFFFFFF) != 0xFFFFFF)
                ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y),
                       std::max<LONG>(ink.right, x + 1), std::max<LONG>(ink.bottom, y + 1)};
        }
    }
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return ink;
}

// At each common DPI, every caption and readout shows its text whole: on
// one line, its ink within its control, as the static control lays it out.
class EachDpi : public Form1Win32, public testing::WithParamInterface<UINT> {};

// Moves the form to the parameter's density with a suggested window scaled from 493 by 440. MulDiv
// rounds, so 120 dpi gives 616 by 550.
TEST_P(EachDpi, NoCaptionOrReadoutIsClipped) {
    const UINT dpi = GetParam();
    RECT suggested{0, 0, MulDiv(493, static_cast<int>(dpi), 96),
                   MulDiv(440, static_cast<int>(dpi), 96)};
    SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    Pump();
    const HDC dc = CreateCompatibleDC(nullptr);
    for (const layout::ControlSpec& entry : layout::kForm1Controls) {
        if (entry.kind != layout::ControlKind::CaptionLabel &&
            entry.kind != layout::ControlKind::Readout)
            continue;
        const HWND control = Control(entry.name);
        const HGDIOBJ previous =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        RECT client;
        GetClientRect(control, &client);
        // A readout's longest texts are "255" and "FF"; a caption's is its own.
        const std::vector<std::wstring> texts =
            entry.kind == layout::ControlKind::Readout
                ? std::vector<std::wstring>{L"255", L"FF"}
                : std::vector<std::wstring>{FromUtf8(entry.text)};
        const LONG_PTR type = GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK;
        // Only a caption whose style lets it wrap is measured with word breaks. A readout is
        // right-aligned and is measured on one line.
        const bool wraps = type != SS_LEFTNOWORDWRAP && type != SS_OWNERDRAW &&
                           entry.kind == layout::ControlKind::CaptionLabel;
        for (const std::wstring& text : texts) {
            if (type == SS_OWNERDRAW) {
                // Drawn by the window in a chain of faces: its ink, in pixels.
                const RECT ink = InkOf(form->CaptionFont(), text, client);
                EXPECT_LE(ink.right, client.right) << entry.name << " at " << dpi;
                EXPECT_LE(ink.bottom, client.bottom) << entry.name << " at " << dpi;
                continue;
            }
            RECT laid = client;
            // With DT_CALCRECT, laid grows to fit the text. When word breaks are on, the width
            // holds and the height grows as lines are added.
            DrawTextW(dc, text.c_str(), -1, &laid,
                      DT_CALCRECT | DT_NOPREFIX | (wraps ? UINT{DT_WORDBREAK} : 0u));
            // What is clipped is ink: the last glyph's space after its ink may
            // fall beyond the control.
            ABC last{};
            GetCharABCWidthsW(dc, text.back(), text.back(), &last);
            // A positive C width is blank space after the last glyph's ink, so it is taken off.
            // For example, a laid width of 30 with a C of 2 gives ink 28. A negative C, an
            // overhang, is left counted in.
            const int ink = laid.right - laid.left - std::max(0, last.abcC);
            EXPECT_LE(ink, client.right) << entry.name << " at " << dpi;
            EXPECT_LE(laid.bottom - laid.top, client.bottom) << entry.name << " at " << dpi;
        }
        SelectObject(dc, previous);
    }
    DeleteDC(dc);
}

// Runs the check at 96, 120, 144 and 192 dpi, each test named by its number.
INSTANTIATE_TEST_SUITE_P(Dpi, EachDpi, testing::Values(96u, 120u, 144u, 192u),
                         [](const testing::TestParamInfo<UINT>& row) {
                             return std::to_string(row.param);
                         });

// The roads by which a user pastes into the sample box.
enum class PasteRoad { CtrlV, ShiftInsert, ContextMenu, PasteMessage };

// Pastes into the sample box by one of four routes, with one line-break case per test.
class EachPasteRoad : public Form1Win32,
                      public testing::WithParamInterface<std::tuple<PasteRoad, std::size_t>> {
protected:
    void PasteBy(PasteRoad road) {
        const HWND sample = Control("Text1");
        switch (road) {
        case PasteRoad::CtrlV: {
            // HeldKeys makes GetKeyState report Control as down while the posted 'V' is handled.
            // The box therefore reads it as Ctrl+V.
            const HeldKeys control{VK_CONTROL};
            Key('V');
            break;
        }
        case PasteRoad::ShiftInsert: {
            const HeldKeys shift{VK_SHIFT};
            Key(VK_INSERT);
            break;
        }
        case PasteRoad::ContextMenu:
            // The menu reads the keyboard itself: P is its Paste.
            PostMessageW(sample, WM_KEYDOWN, 'P', 1);
            // An lParam of -1 marks a menu called up from the keyboard. SendMessageW then runs the
            // menu's loop, which reads the 'P' already posted and chooses its item.
            SendMessageW(sample, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(sample), -1);
            Pump();
            break;
        case PasteRoad::PasteMessage:
            // WM_PASTE goes straight to the edit control, past any keystroke, so this route tests
            // the folding in the box itself.
            SendMessageW(sample, WM_PASTE, 0, 0);
            break;
        }
    }
};

// Builds names such as "CtrlV_" followed by the case's name. The roads array must stay in the
// enum's order, because the route's number indexes it.
std::string PasteRowName(const testing::TestParamInfo<std::tuple<PasteRoad, std::size_t>>& row) {
    const char* roads[] = {"CtrlV", "ShiftInsert", "ContextMenu", "PasteMessage"};
    return std::string(roads[static_cast<int>(std::get<0>(row.param))]) + "_" +
           cases::kLineBreakCases[std::get<1>(row.param)].name;
}

// Pastes each of the shared line-break cases into the middle of "前後", by
// each road, then takes it back with Ctrl+Z.
TEST_P(EachPasteRoad, KeepsEveryLineOnOneLineAndUndoes) {
    const auto [road, row] = GetParam();
    const cases::LineBreakCase& pasted = cases::kLineBreakCases[row];
    const HWND sample = Control("Text1");
    SetFocus(sample);
    // Starts from a two-character text with the caret between the characters, at position 1. The
    // paste then lands in the middle and its folding shows on both sides.
    SetWindowTextW(sample, L"前後");
    SendMessageW(sample, EM_SETSEL, 1, 1);
    SetClipboardText(form->Handle(), Wide(pasted.text));

    PasteBy(road);
    const std::wstring expected = L"前" + Wide(pasted.folded) + L"後";
    EXPECT_EQ(Text("Text1"), expected);

    // 0x1A is the control character Ctrl+Z produces. One undo must take the whole paste back, so
    // the box returns to the two characters.
    PostMessageW(sample, WM_CHAR, 0x1A, 1); // Ctrl+Z
    Pump();
    EXPECT_EQ(Text("Text1"), L"前後");
}

// testing::Combine runs every route with every line-break case.
INSTANTIATE_TEST_SUITE_P(
    Table, EachPasteRoad,
    testing::Combine(testing::Values(PasteRoad::CtrlV, PasteRoad::ShiftInsert,
                                     PasteRoad::ContextMenu, PasteRoad::PasteMessage),
                     testing::Range<std::size_t>(0, cases::kLineBreakCases.size())),
    PasteRowName);

TEST_F(Form1Win32, ContextMenuOffersTheEditCommandsInJapanese) {
    const HWND sample = Control("Text1");
    SetFocus(sample);
    // Selects the first two characters, so the check below can tell a whole-text selection apart
    // from the selection the test started with.
    SendMessageW(sample, EM_SETSEL, 0, 2);
    // A reads as Select All, the last command: the whole text ends up selected.
    PostMessageW(sample, WM_KEYDOWN, 'A', 1);
    SendMessageW(sample, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(sample), -1);
    Pump();
    // start and end are set to values no answer would give together, so an EM_GETSEL that fills
    // nothing fails both checks.
    DWORD start = 1, end = 0;
    SendMessageW(sample, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthW(sample)));
}

// deltas are wheel amounts, one message each and sent in order. steps is the expected change of
// HScroll5 from 100.
struct WheelCase {
    const char* name;
    std::vector<int> deltas;
    int steps; // signed: up the scale is positive
};

void PrintTo(const WheelCase& row, std::ostream* out) {
    *out << row.name;
}

class EachWheel : public Form1Win32, public testing::WithParamInterface<WheelCase> {};

// The focus stays on HScroll1 while the wheel turns over HScroll5.
TEST_P(EachWheel, StepsTheBarUnderThePointerOncePerNotch) {
    const WheelCase& c = GetParam();
    StepTo("HScroll5", 100);
    SetFocus(Control("HScroll1"));
    SetTextCounter writes(Control("Label14"));
    RECT bar;
    GetWindowRect(Control("HScroll5"), &bar);
    // WM_MOUSEWHEEL carries the pointer in screen coordinates, here the middle of HScroll5. The
    // message goes to the focused HScroll1, so the form has to route it by the pointer's place.
    const LPARAM at = MAKELPARAM((bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2);
    for (const int delta : c.deltas)
        PostMessageW(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), at);
    Pump();
    EXPECT_EQ(Position("HScroll5"), 100 + c.steps);
    // Each notch writes the readout once, even when two notches come in one message: 240 gives two
    // writes.
    EXPECT_EQ(writes.count, c.steps < 0 ? -c.steps : c.steps);
    EXPECT_EQ(Position("HScroll1"), 255);
}

// A positive delta steps down. The parts of a notch add up: 40 three times makes 120, one step. 60
// and 50 make only 110, and 80, -80 and 80 end at 80, so both do nothing.
INSTANTIATE_TEST_SUITE_P(Table, EachWheel,
                         testing::Values(WheelCase{"NotchAwayStepsDown", {120}, -1},
                                         WheelCase{"NotchTowardStepsUp", {-120}, +1},
                                         WheelCase{"TwoNotchesInOneMessage", {240}, -2},
                                         WheelCase{"PartsOfANotchAddUp", {40, 40, 40}, -1},
                                         WheelCase{"LessThanANotchDoesNothing", {60, 50}, 0},
                                         WheelCase{"PartsEitherWayCancel", {80, -80, 80}, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Form1Win32, WheelAwayFromTheBarsDoesNothing) {
    RECT caption;
    GetWindowRect(Control("Label22"), &caption);
    RECT sample;
    {
        // The sample box's rectangle is read while PhysicalPixels lives; the caption's is read
        // outside it.
        const PhysicalPixels physical;
        GetWindowRect(Control("Text1"), &sample);
    }
    for (const RECT& place : {caption, sample}) {
        // A notch three pixels inside the top left corner of a caption, then of the sample box.
        // Neither lies over a bar, so every bar must keep its start.
        PostMessageW(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120),
                     MAKELPARAM(place.left + 3, place.top + 3));
        Pump();
    }
    for (const char* bar : {"HScroll1", "HScroll2", "HScroll3"})
        EXPECT_EQ(Position(bar), 255);
    for (const char* bar : {"HScroll4", "HScroll5", "HScroll6"})
        EXPECT_EQ(Position(bar), 0);
}

// A screen reader's questions, asked of each control with something to say.
struct Spoken {
    // control names the control's row. An empty name or description means the check compares
    // against the system's standard object instead of the table.
    std::string control;
    std::wstring name;        // empty: the standard object's
    std::wstring description; // empty: the standard object's
};

// Only rows with a spoken name or description are collected, widened from UTF-8. Both screen
// reader tests walk the same list, in table order.
std::vector<Spoken> SpokenTable() {
    std::vector<Spoken> rows;
    for (const layout::ControlSpec& entry : layout::kForm1Controls) {
        if (!entry.spokenName.empty() || !entry.spokenDescription.empty())
            rows.push_back({std::string(entry.name), FromUtf8(entry.spokenName),
                            FromUtf8(entry.spokenDescription)});
    }
    return rows;
}

TEST_F(Form1Win32, ScreenReaderHearsTheTableNamesAndTheStandardRest) {
    // The accessible objects are COM objects, so this thread joins a single-threaded apartment
    // first and leaves it at the end.
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    std::vector<std::wstring> barNames;
    for (const Spoken& row : SpokenTable()) {
        SCOPED_TRACE(row.control);
        const HWND control = Control(row.control.c_str());
        IAccessible* object = nullptr;
        // The form's own object for the control is compared with the standard object the system
        // would build for the same window. Name, role and value must agree where the table leaves
        // them to the standard.
        ASSERT_TRUE(SUCCEEDED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                                         __uuidof(IAccessible),
                                                         reinterpret_cast<void**>(&object))));
        IAccessible* standard = nullptr;
        ASSERT_TRUE(SUCCEEDED(CreateStdAccessibleObject(
            control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))));
        BSTR text = nullptr;
        object->get_accName(Self(), &text);
        const std::wstring name = Take(text);
        standard->get_accName(Self(), &text);
        EXPECT_EQ(name, row.name.empty() ? Take(text) : row.name);
        // When the table gives the name, the standard's BSTR is never passed to Take. It is
        // therefore freed here; otherwise Take has already freed it.
        if (!row.name.empty())
            SysFreeString(text);
        object->get_accDescription(Self(), &text);
        const std::wstring description = Take(text);
        if (!row.description.empty()) {
            EXPECT_EQ(description, row.description);
        }
        if (row.control.starts_with("HScroll"))
            barNames.push_back(name);

        VARIANT role, standardRole;
        object->get_accRole(Self(), &role);
        standard->get_accRole(Self(), &standardRole);
        EXPECT_EQ(role.vt, standardRole.vt);
        EXPECT_EQ(role.lVal, standardRole.lVal);
        object->get_accValue(Self(), &text);
        const std::wstring value = Take(text);
        standard->get_accValue(Self(), &text);
        EXPECT_EQ(value, Take(text));
        object->Release();
        standard->Release();
    }
    std::sort(barNames.begin(), barNames.end());
    // After sorting, std::unique returns end only if no two neighbours are equal. Together with
    // the count, this proves six different names for the six bars.
    EXPECT_EQ(std::unique(barNames.begin(), barNames.end()), barNames.end());
    EXPECT_EQ(barNames.size(), 6u);
    CoUninitialize();
}

TEST_F(Form1Win32, ScreenReaderInAnotherProcessHearsTheTableTexts) {
    const std::vector<Spoken> rows = SpokenTable();
    const std::wstring output = Beside(L"msaa_probe.txt");
    // The command is the quoted probe path, the quoted output path, then each control's handle in
    // hex. Hex prefixes each handle with a space. Writing L"" before the macro makes its narrow
    // literal wide.
    std::wstring command = L"\"" + Beside(L"" TINTBOX_MSAA_PROBE) + L"\" \"" + output + L"\"";
    for (const Spoken& row : rows)
        command += Hex(Control(row.control.c_str()));
    PROCESS_INFORMATION process = StartProbe(command);
    // The probe's calls reach the controls as messages to this thread. AnswerUntilDone pumps them
    // until the probe exits, and the test requires status 0.
    ASSERT_EQ(AnswerUntilDone(process), 0u);

    std::ifstream lines(std::string(output.begin(), output.end()), std::ios::binary);
    std::string line;
    // The probe writes one UTF-8 line per row in the order of the handles, with the name and the
    // description separated by a tab.
    for (const Spoken& row : rows) {
        SCOPED_TRACE(row.control);
        ASSERT_TRUE(std::getline(lines, line));
        std::istringstream fields(line);
        std::string name, description;
        std::getline(fields, name, '\t');
        std::getline(fields, description, '\t');
        if (!row.name.empty()) {
            EXPECT_EQ(FromUtf8(name), row.name);
        }
        if (!row.description.empty()) {
            EXPECT_EQ(FromUtf8(description), row.description);
        }
    }
    DeleteFileW(output.c_str());
}

// A program started in the background is shown, then activated later.
TEST_F(Form1Win32, LateActivationPutsTheFocusOnTheFirstBar) {
    // The fixture's form is destroyed first, so the other window can take activation before a new
    // form exists.
    form.reset();
    Pump();
    const HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                       0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(other);
    SetActiveWindow(other);
    Pump();
    form = Form1::Create(GetModuleHandleW(nullptr));
    // SW_SHOWNOACTIVATE shows the form without activating it. The focus must still land on
    // HScroll1 when activation comes later.
    ShowWindow(form->Handle(), SW_SHOWNOACTIVATE);
    Pump();
    SetForegroundWindow(form->Handle());
    SetActiveWindow(form->Handle());
    Pump();
    EXPECT_EQ(GetFocus(), Control("HScroll1"));
    DestroyWindow(other);
}

TEST_F(Form1Win32, ReactivationGivesTheFocusBackToTheLastControl) {
    // Two Tabs from HScroll1 reach HScroll3. The assertion stops the test there if they do not.
    Key(VK_TAB);
    Key(VK_TAB);
    ASSERT_EQ(GetFocus(), Control("HScroll3"));
    const HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                       0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    SetActiveWindow(other);
    Pump();
    // While the other window is active, HScroll3 has lost the focus. Reactivating the form must
    // give it back to HScroll3 rather than to the first bar.
    EXPECT_NE(GetFocus(), Control("HScroll3"));
    SetActiveWindow(form->Handle());
    Pump();
    EXPECT_EQ(GetFocus(), Control("HScroll3"));
    DestroyWindow(other);
}

// Before Windows 10 version 1607 the window works at the system's DPI.
TEST(Dpi, WithoutThePerWindowFunctionsTheSystemDpiServes) {
    // A DpiApi with every member value-initialised. SystemDpi and WindowDpi must then both answer
    // with the screen's LOGPIXELSY.
    const DpiApi none{};
    const HDC screen = GetDC(nullptr);
    const auto systemDpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(SystemDpi(none), systemDpi);
    EXPECT_EQ(WindowDpi(GetDesktopWindow(), none), systemDpi);

    RECT fallback{0, 0, 485, 413};
    // Without the per-window functions, AdjustFrame must give the same frame as AdjustWindowRectEx
    // for the 485 by 413 client area.
    AdjustFrame(fallback, WS_OVERLAPPEDWINDOW, WS_EX_CONTROLPARENT, systemDpi, none);
    RECT plain{0, 0, 485, 413};
    AdjustWindowRectEx(&plain, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT);
    EXPECT_TRUE(EqualRect(&fallback, &plain));
}

// Runs once with the focus on a bar and once in the sample box, each time on a fresh form, because
// the shortcuts must work from either place.
TEST_F(ColourCommands, ShortcutsCopyTheCssPairAndSwapWhereverTheFocusIs) {
    for (const char* focus : {"HScroll3", "Text1"}) {
        SCOPED_TRACE(focus);
        form.reset();
        SetUp();
        // The clipboard is emptied first, so the expected text can only have come from this copy.
        SetClipboardText(form->Handle(), L"");
        SetFocus(Control(focus));
        Shortcut('C');
        EXPECT_EQ(ClipboardText(form->Handle()), L"color: #000000; background-color: #FFFFFF;");

        // The green arrow makes the background FFFEFF, and a second copy must show the change.
        Click(Control("HScroll2"), 4, 8);
        SetFocus(Control(focus));
        Shortcut('C');
        EXPECT_EQ(ClipboardText(form->Handle()), L"color: #000000; background-color: #FFFEFF;");

        SetTextCounter writes(Control("Label11"));
        // Ctrl+Shift+X swaps the two groups. The bars become 0, 0, 0 then 255, 254, 255. Label11,
        // HScroll2's decimal readout, is written once, from 254 to 0. The clipboard keeps the
        // earlier copy.
        Shortcut('X');
        EXPECT_EQ(Bars(), (std::vector<int>{0, 0, 0, 255, 254, 255}));
        EXPECT_EQ(writes.count, 1);
        EXPECT_EQ(ReadoutTexts(),
                  (std::vector<std::wstring>{L"0", L"0", L"0", L"255", L"254", L"255", L"0", L"0",
                                             L"0", L"FF", L"FE", L"FF"}));
        EXPECT_EQ(SamplePaint().background, RGB(0, 0, 0));
        EXPECT_EQ(SamplePaint().text, RGB(255, 254, 255));
        EXPECT_EQ(ClipboardText(form->Handle()), L"color: #000000; background-color: #FFFEFF;");
    }
}

// Another program holding the clipboard open, as a clipboard manager or
// Wine's bridge to the X clipboard does while it reads a copy, until told
// to let it go.
class ClipboardHolder {
public:
    // Starts the holding thread and waits until it has tried to open the clipboard. When the
    // constructor returns, opened is known and the clipboard is held if it could be.
    ClipboardHolder() {
        thread_ = CreateThread(nullptr, 0, &Hold, this, 0, nullptr);
        WaitForSingleObject(held_, INFINITE);
    }
    // Release joins the thread, so the clipboard is closed before the events the thread waits on
    // are destroyed.
    ~ClipboardHolder() {
        Release();
        CloseHandle(held_);
        CloseHandle(release_);
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;

    // Written by the thread before it signals held_, and read only after that wait.
    bool opened = false;
    // Safe to call twice: the first call clears thread_, and a later call, including the
    // destructor's, returns at once.
    void Release() {
        if (!thread_)
            return;
        SetEvent(release_);
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        thread_ = nullptr;
    }

private:
    static DWORD WINAPI Hold(void* parameter) {
        auto* self = static_cast<ClipboardHolder*>(parameter);
        // A message-only window owns the clipboard while it is held. It is destroyed after the
        // clipboard is closed.
        const HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                            nullptr, nullptr);
        self->opened = OpenClipboard(window);
        SetEvent(self->held_);
        WaitForSingleObject(self->release_, INFINITE);
        if (self->opened)
            CloseClipboard();
        DestroyWindow(window);
        return 0;
    }
    // Manual-reset events, created as members before the constructor body starts the thread, so
    // the thread always finds them.
    HANDLE held_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread_ = nullptr;
};

// A hook of this thread's for the life of the object; one of a kind at a
// time, found by the hook procedure through active.
template <typename Watcher, int kind> class ThreadHook {
public:
    ThreadHook() {
        // A hook on this thread alone, so no module handle is needed. The hook procedure reaches
        // its object through active, one static per Watcher type.
        hook_ = SetWindowsHookExW(kind, &Watcher::Procedure, nullptr, GetCurrentThreadId());
        active = static_cast<Watcher*>(this);
    }
    ~ThreadHook() {
        UnhookWindowsHookEx(hook_);
        active = nullptr;
    }
    ThreadHook(const ThreadHook&) = delete;
    ThreadHook& operator=(const ThreadHook&) = delete;

protected:
    // The same static is shared by every object of one Watcher type, so two alive at once would
    // leave the hook finding the newer one.
    static inline Watcher* active = nullptr;

private:
    HHOOK hook_;
};

// Counts the ticks of timers with a procedure of their own, as a waiting
// copy's, as the loop dispatches them.
class TimerTicks final : public ThreadHook<TimerTicks, WH_GETMESSAGE> {
public:
    int count = 0;

    static LRESULT CALLBACK Procedure(int code, WPARAM removed, LPARAM parameter) {
        const auto* message = reinterpret_cast<const MSG*>(parameter);
        // WH_GETMESSAGE also sees messages only peeked, so only removed ones count. A WM_TIMER's
        // lParam holds its procedure, and a nonzero lParam picks out timers that have one.
        if (code == HC_ACTION && removed == PM_REMOVE && message->message == WM_TIMER &&
            message->lParam != 0)
            ++active->count;
        return CallNextHookEx(nullptr, code, removed, parameter);
    }
};

// Reads and closes each message box as it shows.
class MessageBoxes final : public ThreadHook<MessageBoxes, WH_CBT> {
public:
    std::vector<std::pair<std::wstring, std::wstring>> shown; // title, text

    static LRESULT CALLBACK Procedure(int code, WPARAM window, LPARAM parameter) {
        const auto box = reinterpret_cast<HWND>(window);
        wchar_t kind[16] = {};
        // Message boxes are dialogs of class "#32770". Each one is caught as it activates.
        if (code == HCBT_ACTIVATE && GetClassNameW(box, kind, 16) &&
            std::wcscmp(kind, L"#32770") == 0) {
            wchar_t text[512] = {};
            GetDlgItemTextW(box, 0xFFFF, text, 512);
            // Records the box's title and text, then posts IDOK so the box closes once its own
            // loop runs.
            active->shown.emplace_back(WindowText(box), text);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
        return CallNextHookEx(nullptr, code, window, parameter);
    }
};

// Three cases for a copy while another thread holds the clipboard: a release that comes in time, a
// hold that outlasts every try, and a second copy that takes the place of a waiting one.
TEST_F(ColourCommands, ACopyWaitsForAClipboardAnotherProgramHolds) {
    SetClipboardText(form->Handle(), L"before");
    Click(Control("HScroll2"), 4, 8);
    {
        // Let go while the copy waits: the copy lands then, and nothing is said.
        MessageBoxes boxes;
        TimerTicks ticks;
        ClipboardHolder holder;
        ASSERT_TRUE(holder.opened);
        Shortcut('C');
        // Two ticks of a timer with its own procedure show the copy is waiting and retrying. Only
        // then is the clipboard let go.
        ASSERT_TRUE(PumpUntil([&] { return ticks.count >= 2; }));
        holder.Release();
        EXPECT_TRUE(PumpUntil([&] {
            return ClipboardText(form->Handle()) == L"color: #000000; background-color: #FFFEFF;";
        }));
        EXPECT_TRUE(boxes.shown.empty());
    }
    {
        // Held for every try: the user is told, and the clipboard keeps its text.
        SetClipboardText(form->Handle(), L"before");
        MessageBoxes boxes;
        {
            ClipboardHolder holder;
            Shortcut('C');
            // The holder lives only in this scope. It keeps the clipboard for every try until the
            // busy box shows, then lets go, so "before" can be read back afterwards.
            ASSERT_TRUE(PumpUntil([&] { return !boxes.shown.empty(); }));
        }
        EXPECT_EQ(boxes.shown, (std::vector<std::pair<std::wstring, std::wstring>>{
                                   {kClipboardBusyTitle, kClipboardBusyText}}));
        EXPECT_EQ(ClipboardText(form->Handle()), L"before");
    }
    {
        // A later copy takes the place of one still waiting.
        ClipboardHolder holder;
        Shortcut('C');
        // Both commands are made while the clipboard is held. After the release, only the later
        // command's text colour, #000000, may reach the clipboard.
        Choose(layout::ColourCommand::CopyText);
        holder.Release();
        EXPECT_TRUE(PumpUntil([&] { return ClipboardText(form->Handle()) == L"#000000"; }));
    }
}

TEST_F(ColourCommands, MenuCopiesAndPastesColours) {
    // HScroll6 at 10 makes the text #00000A, which Copy text puts on the clipboard. Copy
    // background puts #FFFFFF.
    StepTo("HScroll6", 10);
    Choose(layout::ColourCommand::CopyText);
    EXPECT_EQ(ClipboardText(form->Handle()), L"#00000A");
    Choose(layout::ColourCommand::CopyBackground);
    EXPECT_EQ(ClipboardText(form->Handle()), L"#FFFFFF");

    SetClipboardText(form->Handle(), L"#369");
    // Three-digit hex doubles each digit, so #369 sets the background to 0x33, 0x66 and 0x99, that
    // is 51, 102 and 153. The text bars are left alone.
    Choose(layout::ColourCommand::PasteBackground);
    EXPECT_EQ(Bars(), (std::vector<int>{51, 102, 153, 0, 0, 10}));
    SetClipboardText(form->Handle(), L"rgb(1, 2, 3)");
    Choose(layout::ColourCommand::PasteText);
    EXPECT_EQ(Bars(), (std::vector<int>{51, 102, 153, 1, 2, 3}));
    EXPECT_EQ(Text("Label21"), L"3");
    EXPECT_EQ(SamplePaint().text, RGB(1, 2, 3));

    // "G" is no hex digit, so both paste items are disabled. Choosing one anyway leaves every bar
    // as it was.
    SetClipboardText(form->Handle(), L"#12345G");
    EXPECT_FALSE(form->Enabled(layout::ColourCommand::PasteBackground));
    EXPECT_FALSE(form->Enabled(layout::ColourCommand::PasteText));
    Choose(layout::ColourCommand::PasteBackground);
    EXPECT_EQ(Bars(), (std::vector<int>{51, 102, 153, 1, 2, 3}));
}

// One form of each kind through the real clipboard and the menu's keys:
// the pair it sets, or the reason its disabled item gives.
TEST_F(ColourCommands, MenuPastesEveryFormOrSaysWhyNot) {
    // Each case starts from a fresh form, so what one paste sets cannot leak into the next.
    for (const test::PasteCase& paste : test::kPasteCases) {
        SCOPED_TRACE(paste.text);
        form.reset();
        SetUp();
        SetClipboardText(form->Handle(), FromUtf8(paste.text));
        const std::wstring label = form->Label(paste.paste);
        // A case with a reason must disable its item and show the reason in the item's label. Its
        // bars then stay at the start: white behind black.
        if (paste.why) {
            EXPECT_FALSE(form->Enabled(paste.paste));
            EXPECT_NE(label.find(FromUtf8(paste.why)), std::wstring::npos);
        }
        Choose(paste.paste);
        const std::vector<int> expected =
            paste.why ? std::vector<int>{255, 255, 255, 0, 0, 0}
                      : std::vector<int>(paste.bars.begin(), paste.bars.end());
        EXPECT_EQ(Bars(), expected);
    }
}

// Undo and redo of colours by their keys, from the sample box too, where
// Ctrl+Z stays the undo of typing.
TEST_F(ColourCommands, ColourUndoAndRedoLeaveTheTextsOwnUndo) {
    SetFocus(Control("Text1"));
    // Typed text gives the box an undo of its own, so the test can tell typing's undo from the
    // colours' undo.
    Type(L"ab");
    const std::wstring typed = Text("Text1");
    Shortcut('X');
    EXPECT_EQ(Bars(), (std::vector<int>{0, 0, 0, 255, 255, 255}));
    // After the swap, HScroll2 is at 0, so this left-arrow click moves nothing. The one undo after
    // it still takes back the swap, so an action that changes nothing adds no step.
    Click(Control("HScroll2"), 4, 8);
    SetFocus(Control("Text1"));
    Shortcut('M');
    EXPECT_EQ(Bars(), (std::vector<int>{255, 255, 255, 0, 0, 0}));
    EXPECT_EQ(SamplePaint().background, RGB(255, 255, 255));
    Shortcut('Y');
    EXPECT_EQ(Bars(), (std::vector<int>{0, 0, 0, 255, 255, 255}));
    EXPECT_EQ(Text("Text1"), typed);
    {
        // A plain Ctrl+Z in the box undoes the typing and leaves the colours as they were.
        const HeldKeys control{VK_CONTROL};
        Key('Z');
    }
    EXPECT_NE(Text("Text1"), typed);
    EXPECT_EQ(Bars(), (std::vector<int>{0, 0, 0, 255, 255, 255}));
    // The undo item's label names the pair it would go back to. After that undo, no colour step is
    // left, so the item is disabled.
    EXPECT_NE(form->Label(layout::ColourCommand::UndoColours).find(L"背景 #FFFFFF、文字 #000000"),
              std::wstring::npos);
    Choose(layout::ColourCommand::UndoColours);
    EXPECT_EQ(Bars(), (std::vector<int>{255, 255, 255, 0, 0, 0}));
    EXPECT_FALSE(form->Enabled(layout::ColourCommand::UndoColours));
}

// Each fix from the menu: the colour the item names, and one step back.
TEST_F(ColourCommands, FixesSetTheLeastVisibleChangeTheirItemsName) {
    // White behind black already passes AA, so the item is disabled and says so.
    EXPECT_FALSE(form->Enabled(layout::ColourCommand::FixTextAa));
    EXPECT_NE(form->Label(layout::ColourCommand::FixTextAa).find(L"すでに AA 合格"),
              std::wstring::npos);
    SetClipboardText(form->Handle(), L"#FA7878");
    Choose(layout::ColourCommand::PasteText);
    // The pasted #FA7878 is a pale red on white. Each fix must set the nearest colour that reaches
    // its target ratio, as NearestPassing computes it.
    const ColourValue pale = ComposeColour(250, 120, 120);
    for (const auto& [fix, target] : {std::pair{layout::ColourCommand::FixTextLarge, 3.0},
                                      std::pair{layout::ColourCommand::FixTextAaa, kAaaRatio}}) {
        const ColourValue expected = *NearestPassing(pale, 0xFFFFFF, target);
        EXPECT_NE(form->Label(fix).find(FromUtf8(WebColour(expected))), std::wstring::npos);
        Choose(fix);
        // ColourValue keeps red in the low byte, green in the next and blue in the third. That is
        // also COLORREF's layout, so the same value is cast for the paint check.
        EXPECT_EQ(Bars(), (std::vector<int>{255, 255, 255, expected & 0xFF, (expected >> 8) & 0xFF,
                                            (expected >> 16) & 0xFF}));
        EXPECT_EQ(SamplePaint().text, static_cast<COLORREF>(expected));
        // Each fix is one step, and Ctrl+Shift+M takes it back to 250, 120 and 120 before the next
        // fix is tried.
        Shortcut('M');
        EXPECT_EQ(Bars(), (std::vector<int>{255, 255, 255, 250, 120, 120}));
    }
}

// The dialog for typing colours, as a user types into it: Ctrl+Shift+E,
// keys, Tab, the characters an input method commits, Enter.
TEST_F(ColourCommands, EntryDialogSetsATypedPairInOneStep) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    SetFocus(Control("HScroll3"));
    Shortcut('E');
    const ColourEntryDialog* dialog = form->EntryDialog();
    ASSERT_TRUE(dialog && dialog->Visible());
    // The dialog is modal: the form is disabled until it closes.
    EXPECT_FALSE(IsWindowEnabled(form->Handle()));
    const auto text = [](HWND control) {
        wchar_t words[256] = {};
        GetWindowTextW(control, words, 256);
        return std::wstring(words);
    };
    EXPECT_EQ(GetFocus(), dialog->BackgroundField());
    EXPECT_EQ(text(dialog->BackgroundField()), L"#FFFFFF");
    EXPECT_EQ(text(dialog->TextReading()), L"#000000、コントラスト比 21.00:1");
    // The typed text replaces the selected start; each field says what it reads.
    Type(L"hsl(");
    EXPECT_EQ(text(dialog->BackgroundReading()), L"「hsl(」を閉じる「)」がありません");
    // While a field cannot be read as a colour, OK stays disabled. The field's accessible
    // description carries the same message as its reading.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog->Handle(), IDOK)));
    IAccessible* object = nullptr;
    AccessibleObjectFromWindow(dialog->BackgroundField(), static_cast<DWORD>(OBJID_CLIENT),
                               __uuidof(IAccessible), reinterpret_cast<void**>(&object));
    BSTR spoken = nullptr;
    object->get_accDescription(Self(), &spoken);
    EXPECT_EQ(Take(spoken), L"「hsl(」を閉じる「)」がありません");
    object->get_accName(Self(), &spoken);
    EXPECT_EQ(Take(spoken), L"背景");
    object->Release();
    SetWindowTextW(dialog->BackgroundField(), L"");
    // Fullwidth letters, as an input method commits them, are read the same as "navy", which gives
    // #000080.
    Type(L"ｎａｖｙ");
    EXPECT_EQ(text(dialog->BackgroundReading()), L"#000080");
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), dialog->TextField());
    Type(L"rgb(255 255 255 / 50%)");
    // 50% white over the navy background: red and green land halfway between 255 and 0, shown as
    // 0x80, and blue halfway between 255 and 0x80, 191.5, shown as 0xC0.
    EXPECT_EQ(text(dialog->TextReading()),
              L"#8080C0（不透明度 50% のため背景色に重ねた色）、コントラスト比 4.39:1");
    SetTextCounter writes(Control("Label12"));
    Key(VK_RETURN);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(IsWindowEnabled(form->Handle()));
    // One Enter sets both groups at once: Label12, HScroll3's readout, is written once. The focus
    // returns to HScroll3, and one undo restores the whole pair.
    EXPECT_EQ(Bars(), (std::vector<int>{0, 0, 128, 128, 128, 192}));
    EXPECT_EQ(writes.count, 1);
    EXPECT_EQ(SamplePaint().background, RGB(0, 0, 128));
    EXPECT_EQ(GetFocus(), Control("HScroll3"));
    Shortcut('M');
    EXPECT_EQ(Bars(), (std::vector<int>{255, 255, 255, 0, 0, 0}));
    CoUninitialize();
}

TEST_F(ColourCommands, EntryDialogEscChangesNothing) {
    // From the sample box's menu, which leaves the focus in the box.
    Choose(layout::ColourCommand::EnterColours);
    ASSERT_TRUE(form->EntryDialog() && form->EntryDialog()->Visible());
    Type(L"#123");
    // Ctrl+Shift+X reaches no command behind the dialog.
    Shortcut('X');
    Key(VK_ESCAPE);
    EXPECT_FALSE(form->EntryDialog()->Visible());
    EXPECT_EQ(Bars(), (std::vector<int>{255, 255, 255, 0, 0, 0}));
    EXPECT_FALSE(form->Enabled(layout::ColourCommand::UndoColours));
    EXPECT_EQ(GetFocus(), Control("Text1"));
}

TEST_F(ColourCommands, TheBoxDescribesThePairAfterEveryChange) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    // Reads the box's accessible description afresh each time, so each check sees the text after
    // the latest change.
    const auto description = [this] {
        IAccessible* object = nullptr;
        AccessibleObjectFromWindow(Control("Text1"), static_cast<DWORD>(OBJID_CLIENT),
                                   __uuidof(IAccessible), reinterpret_cast<void**>(&object));
        BSTR text = nullptr;
        object->get_accDescription(Self(), &text);
        object->Release();
        return Take(text);
    };
    EXPECT_EQ(description(),
              L"背景 #FFFFFF、文字 #000000、コントラスト比 21.00:1、AA 合格、AAA 合格");
    Click(Control("HScroll2"), 4, 8);
    EXPECT_EQ(description(),
              L"背景 #FFFEFF、文字 #000000、コントラスト比 20.87:1、AA 合格、AAA 合格");
    // The Copy verdict item's label carries the verdict and the "&V" mnemonic. The copy puts the
    // verdict alone on the clipboard, without "判定をコピー: " or the mnemonic.
    EXPECT_EQ(form->Label(layout::ColourCommand::CopyVerdict),
              L"判定をコピー: コントラスト比 20.87:1　AA 合格　AAA 合格(&V)");
    EXPECT_TRUE(form->Enabled(layout::ColourCommand::CopyVerdict));
    Choose(layout::ColourCommand::CopyVerdict);
    EXPECT_EQ(ClipboardText(form->Handle()), L"コントラスト比 20.87:1　AA 合格　AAA 合格");
    CoUninitialize();
}

TEST_F(ColourCommands, VerdictPanelFollowsThePairAndTheSameKeyHidesIt) {
    // The panel does not exist until first shown, so Panel() answers null at start.
    EXPECT_FALSE(form->Panel()); // built on first use
    SetFocus(Control("HScroll2"));
    // Ctrl+Shift+R shows the panel without taking the focus from HScroll2. The panel is owned by
    // the form and stands clear of the sample box.
    Shortcut('R');
    ASSERT_TRUE(form->Panel() && form->Panel()->Visible());
    EXPECT_EQ(GetFocus(), Control("HScroll2"));
    wchar_t title[32] = {};
    GetWindowTextW(form->Panel()->Handle(), title, 32);
    EXPECT_STREQ(title, L"判定");
    EXPECT_EQ(GetWindow(form->Panel()->Handle(), GW_OWNER), form->Handle());
    // Beside the window, not over the sample box.
    RECT panel, sample, overlap;
    GetWindowRect(form->Panel()->Handle(), &panel);
    GetWindowRect(Control("Text1"), &sample);
    EXPECT_FALSE(IntersectRect(&overlap, &panel, &sample));
    EXPECT_EQ(PanelText(), L"コントラスト比 21.00:1　AA 合格　AAA 合格");

    // Text bars at 0x77 grey on white give 4.47:1, below 4.5, so both AA and AAA fail.
    StepTo("HScroll4", 0x77);
    StepTo("HScroll5", 0x77);
    StepTo("HScroll6", 0x77);
    EXPECT_EQ(PanelText(), L"コントラスト比 4.47:1　AA 不合格　AAA 不合格");
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    IAccessible* object = nullptr;
    ASSERT_TRUE(SUCCEEDED(
        AccessibleObjectFromWindow(form->Panel()->Verdict(), static_cast<DWORD>(OBJID_CLIENT),
                                   __uuidof(IAccessible), reinterpret_cast<void**>(&object))));
    BSTR name = nullptr;
    object->get_accName(Self(), &name);
    object->Release();
    // The verdict control's accessible name is the same text the panel shows.
    EXPECT_EQ(Take(name), L"コントラスト比 4.47:1　AA 不合格　AAA 不合格");
    // Each verdict is named by its whole row, as on Linux.
    const std::pair<std::size_t, const wchar_t*> rows[] = {
        {0, L"通常の文字 AA 4.5:1 以上: 不合格"},
        {2, L"大きな文字 AA 3:1 以上: 合格"},
    };
    for (const auto& [row, expected] : rows) {
        ASSERT_TRUE(SUCCEEDED(
            AccessibleObjectFromWindow(form->Panel()->Row(row), static_cast<DWORD>(OBJID_CLIENT),
                                       __uuidof(IAccessible), reinterpret_cast<void**>(&object))));
        object->get_accName(Self(), &name);
        object->Release();
        EXPECT_EQ(Take(name), expected);
    }
    CoUninitialize();

    // The same keys hide the panel. The arrow clicks of the steps left the focus on HScroll6, and
    // it stays there.
    Shortcut('R');
    EXPECT_FALSE(form->Panel()->Visible());
    EXPECT_EQ(GetFocus(), Control("HScroll6"));
    // Shown again from the box's menu, the panel keeps the verdict it had, and the focus stays in
    // the box where the menu was opened.
    Choose(layout::ColourCommand::ShowVerdict);
    EXPECT_TRUE(form->Panel()->Visible());
    EXPECT_EQ(PanelText(), L"コントラスト比 4.47:1　AA 不合格　AAA 不合格");
    EXPECT_EQ(GetFocus(), Control("Text1"));
}

// The colours a swatch of the views window is painted in, as its pixels say.
std::set<COLORREF> SwatchColours(HWND swatch) {
    RedrawWindow(swatch, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT area;
    GetClientRect(swatch, &area);
    const HDC dc = GetDC(swatch);
    std::set<COLORREF> colours;
    for (int y = 0; y < area.bottom; ++y) {
        for (int x = 0; x < area.right; ++x)
            colours.insert(GetPixel(dc, x, y));
    }
    ReleaseDC(swatch, dc);
    return colours;
}

TEST_F(ColourCommands, VisionWindowShowsEachViewOfThePairAsItChanges) {
    // The views window is also built on first use, and Ctrl+Shift+V shows it with the focus on its
    // severity trackbar.
    EXPECT_FALSE(form->Views()); // built on first use
    SetFocus(Control("HScroll2"));
    Shortcut('V');
    const VisionWindow* views = form->Views();
    ASSERT_TRUE(views && views->Visible());
    EXPECT_EQ(WindowText(views->Handle()), L"見え方");
    EXPECT_EQ(GetWindow(views->Handle(), GW_OWNER), form->Handle());
    // It takes the focus, for its trackbar.
    EXPECT_EQ(GetFocus(), views->Severity());
    EXPECT_EQ(WindowText(views->Usual()), L"通常: コントラスト比 21.00:1　AA 合格　AAA 合格");

    // Red text on black, 5.25:1, by the keys on the bars.
    for (const char* bar : {"HScroll1", "HScroll2", "HScroll3"}) {
        SetFocus(Control(bar));
        Key(VK_HOME);
    }
    SetFocus(Control("HScroll4"));
    Key(VK_END);
    EXPECT_EQ(WindowText(views->Usual()), L"通常: コントラスト比 5.25:1　AA 合格　AAA 不合格");
    // The pair for SeePair, with red as 0x0000FF in the COLORREF byte order.
    const ColourPair red{0x000000, 0x0000FF};
    for (std::size_t i = 0; i < kVisions.size(); ++i) {
        const VisionKind& kind = kVisions[i];
        SCOPED_TRACE(ViewName(kind, kDefaultSeverity));
        // Each view's line is what ViewLine makes of SeePair at the default severity. A view has a
        // warning only when it loses AA, and its swatch must show both colours of its pair.
        const VisionView view = SeePair(kind.vision, kDefaultSeverity, red);
        EXPECT_EQ(WindowText(views->View(i).swatch), Widen(ViewLine(kind, kDefaultSeverity, view)));
        EXPECT_EQ(WindowText(views->View(i).warning).empty(), !view.losesAa);
        const std::set<COLORREF> colours = SwatchColours(views->View(i).swatch);
        EXPECT_TRUE(colours.count(static_cast<COLORREF>(view.pair.background)));
        EXPECT_TRUE(colours.count(static_cast<COLORREF>(view.pair.text)));
    }
    EXPECT_EQ(WindowText(views->View(0).warning), L"注意: この見え方では AA 不合格");

    // The sample text as typed, in every view.
    SetFocus(Control("Text1"));
    // Home puts the caret at the start, so the W's typed next land where the swatch shows them.
    Key(VK_HOME);
    const std::wstring typed = L"WWWWWWWW";
    const auto pixelsOfRow = [&] {
        const HWND swatch = views->View(2).swatch;
        RedrawWindow(swatch, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const HDC dc = GetDC(swatch);
        std::vector<COLORREF> row;
        RECT area;
        GetClientRect(swatch, &area);
        for (int x = 0; x < area.right; ++x)
            row.push_back(GetPixel(dc, x, area.bottom / 2));
        ReleaseDC(swatch, dc);
        return row;
    };
    // A row of pixels across the middle of the third view's swatch. Typing must change it, so the
    // views show the sample text as typed.
    const std::vector<COLORREF> rowBefore = pixelsOfRow();
    Type(typed.c_str());
    EXPECT_NE(pixelsOfRow(), rowBefore);

    // The same keys hide it, from the mixer window or its own.
    Shortcut('V');
    EXPECT_FALSE(views->Visible());
    Shortcut('V');
    ASSERT_TRUE(views->Visible());
    EXPECT_EQ(GetFocus(), views->Severity());
    Shortcut('V');
    EXPECT_FALSE(views->Visible());
    EXPECT_EQ(GetFocus(), Control("Text1"));
    // And Esc in it, which gives the focus back where it was.
    Choose(layout::ColourCommand::ShowVision);
    ASSERT_TRUE(views->Visible());
    // Esc also hides it, and the focus goes back to the box where the menu was opened.
    Key(VK_ESCAPE);
    EXPECT_FALSE(views->Visible());
    EXPECT_EQ(GetFocus(), Control("Text1"));
}

// The severity by the keyboard: arrows, Page Up, End and Home on the
// trackbar; every anomaly's view follows, and a screen reader hears the
// trackbar's name and its value in the views' words.
TEST_F(ColourCommands, VisionSeverityByKeys) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    SetFocus(Control("HScroll4"));
    // End on HScroll4 gives red text on white before the window opens. The swatches below are
    // compared against that pair.
    Key(VK_END);
    Shortcut('V');
    const VisionWindow* views = form->Views();
    ASSERT_TRUE(views && GetFocus() == views->Severity());
    // Joins the trackbar's accessible name and description with a fullwidth slash, so each step is
    // checked as one string.
    const auto spoken = [views] {
        IAccessible* object = nullptr;
        AccessibleObjectFromWindow(views->Severity(), static_cast<DWORD>(OBJID_CLIENT),
                                   __uuidof(IAccessible), reinterpret_cast<void**>(&object));
        BSTR name = nullptr, description = nullptr;
        object->get_accName(Self(), &name);
        object->get_accDescription(Self(), &description);
        object->Release();
        return Take(name) + L"／" + Take(description);
    };
    EXPECT_EQ(spoken(), L"3色覚の程度／0.60");
    const ColourPair pair{0xFFFFFF, 0x0000FF};
    const struct {
        UINT key;
        const wchar_t* said;
        double severity;
    } steps[] = {
        {VK_RIGHT, L"3色覚の程度／0.65", 0.65}, {VK_PRIOR, L"3色覚の程度／0.55", 0.55},
        {VK_END, L"3色覚の程度／1.00", 1.0},    {VK_LEFT, L"3色覚の程度／0.95", 0.95},
        {VK_HOME, L"3色覚の程度／0.00", 0.0},
    };
    // Right adds 0.05 and Page Up takes 0.10, so 0.60 goes to 0.65, then 0.55. End gives 1.00,
    // Left 0.95, and Home 0.00.
    for (const auto& step : steps) {
        Key(step.key);
        EXPECT_EQ(spoken(), step.said);
        for (std::size_t i = 0; i < kVisions.size(); ++i) {
            const VisionKind& kind = kVisions[i];
            // Only graded kinds follow the trackbar. The others are always drawn at the default
            // severity.
            const double severity = kind.graded ? step.severity : kDefaultSeverity;
            EXPECT_EQ(WindowText(views->View(i).swatch),
                      Widen(ViewLine(kind, severity, SeePair(kind.vision, severity, pair))));
        }
    }
    CoUninitialize();
}

// At each common DPI the views window's texts stand whole in their controls,
// and every control within the window.
class VisionAtEachDpi : public ColourCommands, public testing::WithParamInterface<UINT> {};

TEST_P(VisionAtEachDpi, NoTextIsClipped) {
    // Red on black, by the bars' Home and End keys: two views carry a warning.
    for (const char* bar : {"HScroll1", "HScroll2", "HScroll3", "HScroll4"}) {
        SetFocus(Control(bar));
        Key(std::string_view(bar) == "HScroll4" ? VK_END : VK_HOME);
    }
    Shortcut('V');
    const VisionWindow* views = form->Views();
    ASSERT_TRUE(views);
    const UINT dpi = GetParam();
    const auto fontHeight = [](HWND control) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        return std::abs(font.lfHeight);
    };
    // The font height before the change, at 96 dpi. After the change it must reach the scaled
    // height less one: 12 at 144 dpi gives MulDiv 18, so 17 or more passes.
    const int before = fontHeight(views->Usual());
    RECT suggested{0, 0, 600, 400};
    SendMessageW(views->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    Pump();
    RECT window;
    GetClientRect(views->Handle(), &window);
    // Its fonts grow with the density (it starts at 96 dpi), and the window
    // stays within the monitor, however narrow for that density.
    EXPECT_GE(fontHeight(views->Usual()), MulDiv(before, static_cast<int>(dpi), 96) - 1);
    RECT frame;
    GetWindowRect(views->Handle(), &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(views->Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    // However large the fonts grow, the window's frame must not be wider than the monitor's work
    // area.
    EXPECT_LE(frame.right - frame.left, monitor.rcWork.right - monitor.rcWork.left);
    std::vector<HWND> texts{views->Usual()};
    for (std::size_t i = 0; i < kVisions.size(); ++i) {
        texts.push_back(views->View(i).name);
        texts.push_back(views->View(i).verdict);
    }
    const HDC dc = CreateCompatibleDC(nullptr);
    for (const HWND control : texts) {
        const HGDIOBJ previous =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        RECT client;
        GetClientRect(control, &client);
        const std::wstring text = WindowText(control);
        RECT laid = client;
        // Every text is measured on one line in its own control's font, and it must fit that
        // control's client area.
        DrawTextW(dc, text.c_str(), -1, &laid, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
        EXPECT_LE(laid.right - laid.left, client.right) << Narrow(text) << " at " << dpi;
        EXPECT_LE(laid.bottom - laid.top, client.bottom) << Narrow(text) << " at " << dpi;
        SelectObject(dc, previous);
    }
    DeleteDC(dc);
    EXPECT_FALSE(WindowText(views->View(0).warning).empty());
    // Every child of the window, in z order, must lie inside the window's client area.
    for (HWND child = GetWindow(views->Handle(), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place;
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, views->Handle(), reinterpret_cast<POINT*>(&place), 2);
        EXPECT_TRUE(place.left >= 0 && place.top >= 0 && place.right <= window.right &&
                    place.bottom <= window.bottom)
            << Narrow(WindowText(child)) << " at " << dpi;
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, VisionAtEachDpi, testing::Values(96u, 120u, 144u, 192u),
                         [](const testing::TestParamInfo<UINT>& row) {
                             return std::to_string(row.param);
                         });

// Patches of known colours at known places of the screen, in its own pixels,
// for the screen picker to take: three single pixels side by side in a larger
// patch, and a patch of another colour.
LRESULT CALLBACK PatchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Fills the whole client area with the colour stored in GWLP_USERDATA. Returning 1 tells the
    // system the background is erased.
    if (message == WM_ERASEBKGND) {
        RECT area;
        GetClientRect(window, &area);
        const HBRUSH brush =
            CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrW(window, GWLP_USERDATA)));
        FillRect(reinterpret_cast<HDC>(wParam), &area, brush);
        DeleteObject(brush);
        return 1;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

class ScreenPick : public ColourCommands {
protected:
    // Builds on the colour fixture's setup and adds patch windows of known colours at fixed screen
    // pixels.
    void SetUp() override {
        ColourCommands::SetUp();
        // Where the suite is run at another density, it says which.
        if (const char* expected = std::getenv("TINTBOX_EXPECT_DPI")) {
            ASSERT_EQ(SystemDpi(), static_cast<UINT>(std::atoi(expected)));
        }
        // A function-local static, so the patch class is registered once for every test of the
        // suite.
        static const ATOM patchClass = [] {
            WNDCLASSEXW definition{};
            definition.cbSize = sizeof definition;
            definition.lpfnWndProc = PatchProc;
            definition.hInstance = GetModuleHandleW(nullptr);
            definition.lpszClassName = L"TintboxTestPatch";
            return RegisterClassExW(&definition);
        }();
        ASSERT_TRUE(patchClass);
        // Positions below are in the screen's physical pixels while this object lives.
        const PhysicalPixels physical;
        // The mixer window below them: at 200 % it is nearly as large as
        // the screen, and the colours it takes would hide them.
        SetWindowPos(form->Handle(), nullptr, 0, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        const struct {
            int x, y, width, height;
            COLORREF colour;
        } patches[] = {
            {900, 10, 30, 30, RGB(0xFE, 0xFE, 0xFE)}, {911, 21, 1, 1, RGB(0x10, 0x20, 0x30)},
            {912, 21, 1, 1, RGB(0x40, 0x50, 0x60)},   {913, 21, 1, 1, RGB(0x70, 0x80, 0x90)},
            {960, 10, 40, 40, RGB(0x33, 0x66, 0x99)},
        };
        for (const auto& patch : patches) {
            const HWND window =
                CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                                L"TintboxTestPatch", L"", WS_POPUP, patch.x, patch.y, patch.width,
                                patch.height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
            SetWindowLongPtrW(window, GWLP_USERDATA, static_cast<LONG_PTR>(patch.colour));
            ShowWindow(window, SW_SHOWNOACTIVATE);
            UpdateWindow(window);
            patches_.push_back(window);
        }
        Pump();
    }
    void TearDown() override {
        // The patches are destroyed before the base fixture's teardown destroys the form.
        for (const HWND patch : patches_)
            DestroyWindow(patch);
        ColourCommands::TearDown();
    }
    // Where the cursor stands as the picker starts, in the screen's own pixels.
    static void CursorAt(int x, int y) {
        const PhysicalPixels physical;
        SetCursorPos(x, y);
    }
    // The picker open for the background or the text, the cursor where it was.
    HWND Open(char letter) {
        SetFocus(Control("HScroll2"));
        Shortcut(letter);
        const ScreenPicker* picker = form->Picker();
        EXPECT_TRUE(picker && picker->Active());
        EXPECT_EQ(GetFocus(), picker ? picker->Handle() : nullptr);
        return picker ? picker->Handle() : nullptr;
    }
    // The first three bars are the background's red, green and blue.
    std::vector<int> Background() const {
        const std::vector<int> bars = Bars();
        return {bars[0], bars[1], bars[2]};
    }
    std::vector<int> TextColour() const {
        const std::vector<int> bars = Bars();
        return {bars[3], bars[4], bars[5]};
    }

    std::vector<HWND> patches_;
};

TEST_F(ScreenPick, TakesThePixelUnderTheCursorByKeysAndClicks) {
    // Enter takes the pixel the cursor stood on.
    CursorAt(911, 21);
    Open('B');
    Key(VK_RETURN);
    EXPECT_FALSE(form->Picker()->Active());
    EXPECT_EQ(Background(), (std::vector<int>{0x10, 0x20, 0x30}));
    // The arrows move by one pixel: Right, then Space, for the text colour.
    Open('T');
    // The picker starts where the cursor was left, at 911. Right moves it one pixel to 912, whose
    // colour Space takes for the text.
    Key(VK_RIGHT);
    Key(VK_SPACE);
    EXPECT_EQ(TextColour(), (std::vector<int>{0x40, 0x50, 0x60}));
    // A click where the pointer is, in the window's own coordinates.
    const HWND overlay = Open('B');
    RECT frame;
    {
        const PhysicalPixels physical;
        GetWindowRect(overlay, &frame);
    }
    // Screen point 973,21 lies in the 0x336699 patch. Subtracting the overlay's frame gives the
    // same point in the overlay's own coordinates.
    const POINT at{973 - frame.left, 21 - frame.top};
    PostMessageW(overlay, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    PostMessageW(overlay, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    Pump();
    EXPECT_EQ(Background(), (std::vector<int>{0x33, 0x66, 0x99}));
    // Esc and the right button change nothing; undo takes back one pick.
    Open('B');
    Key(VK_ESCAPE);
    const HWND again = Open('T');
    PostMessageW(again, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
    Pump();
    EXPECT_FALSE(form->Picker()->Active());
    EXPECT_EQ(Background(), (std::vector<int>{0x33, 0x66, 0x99}));
    EXPECT_EQ(TextColour(), (std::vector<int>{0x40, 0x50, 0x60}));
    // Neither the Esc nor the right-button cancel added a step, so one undo takes back the click's
    // pick and leaves the Enter's pick.
    Shortcut('M');
    EXPECT_EQ(Background(), (std::vector<int>{0x10, 0x20, 0x30}));
}

// The focus goes back to the control that had it, once the pick is done. The
// cursor stands over the mixer window: with no window manager, Wine gives the
// X focus to whatever window lies under the pointer as ours goes.
TEST_F(ScreenPick, FocusGoesBackWhereItWas) {
    RECT sample;
    {
        const PhysicalPixels physical;
        GetWindowRect(Control("Text1"), &sample);
    }
    for (const UINT key : {UINT{VK_RETURN}, UINT{VK_ESCAPE}}) {
        // Forty pixels down and twenty in puts the cursor over the sample box, so Wine gives the X
        // focus to the form's window under it when the picker goes.
        CursorAt(sample.left + 20, sample.top + 40);
        Open('T');
        Key(key);
        // PumpUntil waits for the focus to reach HScroll2, the control Open focused before the
        // pick, after either Enter or Esc.
        EXPECT_TRUE(PumpUntil([this] { return GetFocus() == Control("HScroll2"); })) << key;
    }
}

// A screen reader hears the window's name and, as the loupe moves, the
// colour under it with its ratio.
TEST_F(ScreenPick, ScreenReaderHearsTheColourUnderTheLoupe) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    CursorAt(911, 21);
    const HWND overlay = Open('B');
    const auto spoken = [overlay] {
        IAccessible* object = nullptr;
        AccessibleObjectFromWindow(overlay, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object));
        BSTR name = nullptr, description = nullptr;
        object->get_accName(Self(), &name);
        object->get_accDescription(Self(), &description);
        object->Release();
        return Take(name) + L"／" + Take(description);
    };
    // The cursor's pixel is read as 0x102030 against the current black text, 1.27:1. Right moves
    // the loupe to 0x405060, 2.53:1.
    EXPECT_EQ(spoken(), L"画面から背景色を取る／#102030　文字色 #000000 とのコントラスト比 1.27:1");
    Key(VK_RIGHT);
    EXPECT_EQ(spoken(), L"画面から背景色を取る／#405060　文字色 #000000 とのコントラスト比 2.53:1");
    Key(VK_ESCAPE);
    CoUninitialize();
}

// Grey text on a grey dialog, as some schemes have it: the panel draws its
// text in black on white instead, at 7:1 or more.
TEST_F(ColourCommands, VerdictPanelTextReadsAtSevenToOne) {
    const int elements[] = {COLOR_3DFACE, COLOR_WINDOWTEXT};
    const COLORREF before[] = {GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_WINDOWTEXT)};
    // A grey dialog face with grey text, set system-wide. The form is not rebuilt; the panel is
    // made afterwards by Ctrl+Shift+R, under this scheme.
    const COLORREF grey[] = {RGB(0xD4, 0xD0, 0xC8), RGB(0x80, 0x80, 0x80)};
    ASSERT_TRUE(SetSysColors(2, elements, grey));
    Shortcut('R');
    ASSERT_TRUE(form->Panel());
    const HDC dc = CreateCompatibleDC(nullptr);
    // Asks the panel, as the verdict control's parent, for the colours it paints that control in,
    // using a memory DC to receive them.
    SendMessageW(form->Panel()->Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(form->Panel()->Verdict()));
    const COLORREF text = GetTextColor(dc), field = GetBkColor(dc);
    DeleteDC(dc);
    // The scheme is put back before the checks, so a failed check does not leave the grey scheme
    // in place.
    SetSysColors(2, elements, before);
    EXPECT_GE(ContrastRatio(static_cast<ColourValue>(text), static_cast<ColourValue>(field)), 7.0);
    EXPECT_EQ(field, RGB(255, 255, 255));
}

// A screen reader in another process hears that the pair changed: the sample
// box's description and the panel's verdict, each with its new text, and,
// when a verdict is crossed, the focused bar's description, which it speaks.
TEST_F(ColourCommands, ListenerInAnotherProcessHearsEachChange) {
    Shortcut('R');
    ASSERT_TRUE(form->Panel());
    // Each listener reads an object's text when its event arrives, so it
    // hears one action and ends before the next.
    const auto hear = [this](std::vector<HWND> windows, const std::function<void()>& act) {
        const HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, L"TintboxWinEventProbeReady");
        const std::wstring output = Beside(L"winevent_probe.txt");
        std::wstring command = L"\"" + Beside(L"" TINTBOX_WINEVENT_PROBE) + L"\" \"" + output +
                               L"\" TintboxWinEventProbeReady";
        for (const HWND window : windows)
            command += Hex(window);
        PROCESS_INFORMATION process = StartProbe(command);
        const HANDLE waits[] = {ready, process.hProcess};
        // Index 0 is the ready event and index 1 the probe's exit. WAIT_OBJECT_0 + 2 means input
        // arrived, which is pumped, because the probe's setup may need answers.
        while (MsgWaitForMultipleObjects(2, waits, FALSE, INFINITE, QS_ALLINPUT) ==
               WAIT_OBJECT_0 + 2)
            Pump();
        // The action runs only once the probe listens or has ended, so no event of the action
        // comes before it.
        act();
        EXPECT_EQ(AnswerUntilDone(process), 0u);
        CloseHandle(ready);
        std::set<std::wstring> heard;
        std::ifstream lines(std::string(output.begin(), output.end()), std::ios::binary);
        // Lines go into a set, so the order of events does not matter and a repeated line counts
        // once.
        for (std::string line; std::getline(lines, line);)
            heard.insert(FromUtf8(line));
        lines.close();
        DeleteFileW(output.c_str());
        return heard;
    };

    // The green arrow makes the pair FFFEFF and black. Both the box's description and the panel's
    // verdict name must be heard with their new texts.
    std::set<std::wstring> heard = hear({Control("Text1"), form->Panel()->Verdict()},
                                        [this] { Click(Control("HScroll2"), 4, 8); });
    EXPECT_TRUE(
        heard.count(L"description" + Hex(Control("Text1")) +
                    L"\t背景 #FFFEFF、文字 #000000、コントラスト比 20.87:1、AA 合格、AAA 合格"));
    EXPECT_TRUE(heard.count(L"name" + Hex(form->Panel()->Verdict()) +
                            L"\tコントラスト比 20.87:1　AA 合格　AAA 合格"));

    // Full red text on FFFEFF is 3.97:1, which crosses AA. The set must hold exactly one line: the
    // focused bar's description with both verdicts failing.
    heard = hear({Control("HScroll4")}, [this] {
        SetFocus(Control("HScroll4"));
        Key(VK_END); // #FF0000 on #FFFEFF: 3.97:1
    });
    EXPECT_EQ(heard, (std::set<std::wstring>{L"description" + Hex(Control("HScroll4")) +
                                             L"\tAA 不合格、AAA 不合格"}));
}

} // namespace
} // namespace tintbox::win32
