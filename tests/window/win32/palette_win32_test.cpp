// The palette window on Win32, driven as a user drives it: Ctrl+Shift+P, a
// block of custom properties pasted into its field, Esc, the arrows and
// Enter in the grid, a double click, its lists by the keyboard, its buttons;
// and what a screen reader reads of the grid, through MSAA.

#include "form1_fixture.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>

namespace tintbox::win32 {
namespace {

using namespace fixture;

// A rule as copied from a stylesheet, with a comment and a line that holds
// no colour; its ratios, from WCAG 2.2's formula: --ink on --paper 16.67:1,
// --muted on --paper 4.35:1.
const wchar_t* const kBlock = L":root {\r\n"
                              L"  --ink: #1a1a1a; /* body text */\r\n"
                              L"  --paper: #FAFAFA;\r\n"
                              L"  --brand: rgb(58 123 213);\r\n"
                              L"  --gap: 4px;\r\n"
                              L"  --muted: #767676;\r\n"
                              L"}\r\n";

class PaletteWin32 : public ColourCommands {
protected:
    PaletteWindow& Open() {
        Shortcut('P');
        PaletteWindow* palette = form->Palette();
        EXPECT_TRUE(palette && palette->Visible());
        return *palette;
    }
    // Select all, then Ctrl+V, as the field reads them.
    void PasteIntoField(PaletteWindow& palette, const std::wstring& text) {
        SetClipboardText(form->Handle(), text);
        SetFocus(palette.Field());
        SendMessageW(palette.Field(), EM_SETSEL, 0, -1);
        PostMessageW(palette.Field(), WM_CHAR, 0x16, 1); // Ctrl+V
        Pump();
    }
    static std::wstring Spoken(HWND control) {
        IAccessible* object = nullptr;
        AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object));
        if (!object)
            return L"";
        BSTR name = nullptr;
        object->get_accName(Self(), &name);
        object->Release();
        return Take(name);
    }
    static std::wstring NoteText(const PaletteWindow& palette, WPARAM index) {
        std::wstring text(
            static_cast<std::size_t>(SendMessageW(palette.Notes(), LB_GETTEXTLEN, index, 0)) + 1,
            L'\0');
        text.resize(static_cast<std::size_t>(SendMessageW(palette.Notes(), LB_GETTEXT, index,
                                                          reinterpret_cast<LPARAM>(text.data()))));
        return text;
    }
};

TEST_F(PaletteWin32, OpensByItsKeyReadsThePasteAndClosesKeepingItsText) {
    EXPECT_EQ(form->Palette(), nullptr); // built on first use
    SetFocus(Control("HScroll2"));
    PaletteWindow& palette = Open();
    EXPECT_EQ(WindowText(palette.Handle()), L"組み合わせ表");
    // Wine learns that the window is active from the X server, in its own time.
    EXPECT_TRUE(PumpUntil([&palette] { return GetFocus() == palette.Field(); }));
    PasteIntoField(palette, kBlock);
    EXPECT_EQ(palette.Grid().Grid().Size(), 4u);
    EXPECT_EQ(NoteText(palette, 0), L"4 色");
    EXPECT_EQ(NoteText(palette, 1).rfind(L"5 行目「4px」: ", 0), 0u) << NoteText(palette, 1);
    // Esc hides it and gives the focus back; the key shows it as it was.
    Key(VK_ESCAPE);
    EXPECT_FALSE(palette.Visible());
    EXPECT_TRUE(PumpUntil([this] { return GetFocus() == Control("HScroll2"); }));
    Shortcut('P');
    EXPECT_TRUE(palette.Visible());
    EXPECT_EQ(WindowText(palette.Field()), kBlock);
    // The same key in the palette window hides it.
    Shortcut('P');
    EXPECT_FALSE(palette.Visible());
}

TEST_F(PaletteWin32, EachCellIsReadAsItsLineAndEnterOrADoubleClickSetsItsPair) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    PaletteWindow& palette = Open();
    PasteIntoField(palette, kBlock);
    const std::vector<int> before = Bars();
    const HWND grid = palette.Grid().Handle();
    SetFocus(grid);
    {
        const HeldKeys held{VK_CONTROL};
        Key(VK_HOME);
    }
    Key(VK_RIGHT);
    EXPECT_EQ(Spoken(grid), L"文字 --ink、背景 --paper: コントラスト比 16.67:1　AAA");
    Key(VK_DOWN);
    EXPECT_EQ(Spoken(grid), L"文字 --paper、背景 --paper: 同じ色");
    Key(VK_UP);
    Key(VK_RETURN);
    EXPECT_EQ(Bars(), (std::vector<int>{0xFA, 0xFA, 0xFA, 0x1A, 0x1A, 0x1A}));
    // A double click on --muted over --paper.
    const RECT cell = palette.Grid().CellRect(3, 1);
    PostMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.left + 5, cell.top + 5));
    PostMessageW(grid, WM_LBUTTONUP, 0, MAKELPARAM(cell.left + 5, cell.top + 5));
    PostMessageW(grid, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(cell.left + 5, cell.top + 5));
    PostMessageW(grid, WM_LBUTTONUP, 0, MAKELPARAM(cell.left + 5, cell.top + 5));
    Pump();
    EXPECT_EQ(Bars(), (std::vector<int>{0xFA, 0xFA, 0xFA, 0x76, 0x76, 0x76}));
    EXPECT_EQ(Spoken(grid), L"文字 --muted、背景 --paper: コントラスト比 4.35:1　大きな文字 AA");
    // 色を元に戻す, once a step.
    Shortcut('M');
    EXPECT_EQ(Bars(), (std::vector<int>{0xFA, 0xFA, 0xFA, 0x1A, 0x1A, 0x1A}));
    Shortcut('M');
    EXPECT_EQ(Bars(), before);
    CoUninitialize();
}

TEST_F(PaletteWin32, TheListsFilterAndSeeTheGridAndTheTableIsCopied) {
    PaletteWindow& palette = Open();
    PasteIntoField(palette, kBlock);
    const layout::PaletteGrid& grid = palette.Grid().Grid();
    // 表示 by the keyboard: one down is "AA 以上".
    SetFocus(palette.Filter());
    Key(VK_DOWN);
    EXPECT_FALSE(grid.Cell(3, 1)); // --muted on --paper, large text only
    EXPECT_TRUE(grid.Cell(0, 1));
    // 見え方 to its last, 1色覚: a grey pair keeps its ratio, and its line names the view.
    SetFocus(palette.View());
    Key(VK_END);
    EXPECT_EQ(WindowText(palette.View()), L"1色覚（明るさのみ）");
    EXPECT_EQ(Widen(grid.Line(0, 1)),
              L"文字 --ink、背景 --paper、1色覚（明るさのみ）: コントラスト比 16.67:1　AAA");
    // 表をコピー: the grid as shown, a line a row, tabs between.
    Click(palette.CopyTable(), 5, 5);
    const std::wstring table = ClipboardText(form->Handle());
    EXPECT_EQ(table.substr(0, table.find(L"\r\n")),
              L"文字＼背景\t--ink\t--paper\t--brand\t--muted");
    EXPECT_NE(table.find(L"\r\n--ink\t\t16.67:1　AAA\t"), std::wstring::npos) << table;
    // The mixer's colours, added as lines of their own.
    Click(palette.AddBackground(), 5, 5);
    EXPECT_EQ(grid.Size(), 5u);
    EXPECT_EQ(grid.At(4).name, "#FFFFFF");
}

} // namespace
} // namespace tintbox::win32
