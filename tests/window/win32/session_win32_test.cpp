// Randomised user sessions of Tintbox.exe, on the real window.

#include "form1_fixture.h"

#include <malloc.h>
#include <psapi.h>

namespace tintbox::win32 {
namespace {

using namespace fixture;

// What the process holds, to tell a leak of ours from the growth of Wine's
// own heap over a long soak: the thread's live windows, its GDI and USER
// objects, the blocks in use in the C runtime's heap (every new and malloc of
// ours) apart from those in the other heaps (where Wine's user32 and gdi32
// keep their own), and the working set.
std::string Holdings() {
    int windows = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND, LPARAM count) {
            ++*reinterpret_cast<int*>(count);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    const DWORD gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    const DWORD user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    const auto ours = reinterpret_cast<HANDLE>(_get_heap_handle());
    struct Blocks {
        unsigned long long count = 0, bytes = 0;
    } crt, others;
    for (const HANDLE heap : heaps) {
        if (!HeapLock(heap))
            continue;
        Blocks& into = heap == ours ? crt : others;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
                ++into.count;
                into.bytes += entry.cbData;
            }
        }
        HeapUnlock(heap);
    }
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    char line[320];
    std::snprintf(line, sizeof line,
                  "top-level windows %d, GDI objects %lu, USER objects %lu, C runtime heap "
                  "blocks %llu (%.1f MiB), other heaps' blocks %llu (%.1f MiB), working set "
                  "%.1f MiB",
                  windows, gdi, user, crt.count, static_cast<double>(crt.bytes) / 1048576.0,
                  others.count, static_cast<double>(others.bytes) / 1048576.0,
                  static_cast<double>(memory.WorkingSetSize) / 1048576.0);
    return line;
}

// Randomised user sessions on the real window: a seeded stream of arrow and
// track clicks, drags released inside and outside a bar, keys on a focused
// bar, Tab and Shift+Tab, the wheel, typing, pastes by every road, the colour
// commands by their keys, from the menu and the verdict panel, resizing and
// maximising. After every action, what must always hold: each readout shows
// its bar's value, the sample box is painted in the bars' pair, an open panel
// says the pair's verdict, no control has moved and the sample text is on one
// line. A failure names the seed and the action.
// TINTBOX_SESSION_ACTIONS sets the number of actions (scripts/soak: a million).
class Sessions : public ColourCommands {
protected:
    std::string Act(std::mt19937_64& random) {
        const auto pick = [&random](int count) {
            return static_cast<int>(random() % static_cast<unsigned>(count));
        };
        const char* bars[] = {"HScroll1", "HScroll2", "HScroll3",
                              "HScroll4", "HScroll5", "HScroll6"};
        // The screen picker, while it shows: a step, or a pick, or Esc.
        if (const ScreenPicker* picker = form->Picker(); picker && picker->Active()) {
            const UINT keys[] = {VK_LEFT, VK_DOWN, VK_RETURN, VK_ESCAPE};
            const UINT key = keys[pick(4)];
            Key(key);
            return "key " + std::to_string(key) + " in the screen picker";
        }
        // The dialog for typing colours, while it shows: a colour typed and
        // Enter, or Esc.
        if (const ColourEntryDialog* dialog = form->EntryDialog(); dialog && dialog->Visible()) {
            const wchar_t* texts[] = {L"#123", L"ｒｅｄ", L"hsl(", L"oklch(70% 0.4 150 / 0.5)"};
            Type(texts[pick(4)]);
            const bool enter = pick(2) == 0;
            Key(enter ? VK_RETURN : VK_ESCAPE);
            return enter ? "colour typed, Enter" : "colour typed, Esc";
        }
        // The views window, while it shows, now and then: its trackbar's
        // keys, or Esc.
        if (const VisionWindow* views = form->Views(); views && views->Visible() && pick(4) == 0) {
            const UINT keys[] = {VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_ESCAPE};
            const UINT key = keys[pick(5)];
            SetFocus(views->Severity());
            Key(key);
            return "key " + std::to_string(key) + " in the views window";
        }
        const char* name = bars[pick(6)];
        const HWND bar = Control(name);
        RECT area;
        GetClientRect(bar, &area);
        const int middle = area.bottom / 2;
        switch (pick(12)) {
        case 0: {
            const bool left = pick(2) == 0;
            Click(bar, left ? 4 : area.right - 4, middle);
            return std::string(left ? "left arrow of " : "right arrow of ") + name;
        }
        case 1: {
            const int x = 20 + pick(std::max(1, static_cast<int>(area.right) - 40));
            Click(bar, x, middle);
            return "click in the track of " + std::string(name) + " at " + std::to_string(x);
        }
        case 2: {
            SCROLLBARINFO info{};
            info.cbSize = sizeof info;
            GetScrollBarInfo(bar, OBJID_CLIENT, &info);
            const int grab = (info.xyThumbTop + info.xyThumbBottom) / 2;
            const int to = pick(static_cast<int>(area.right) + 40) - 20;
            const int y = pick(2) == 0 ? middle : middle + 200; // released outside
            Press(bar, grab, middle);
            PostMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to, y));
            PostMessageW(bar, WM_LBUTTONUP, 0, MAKELPARAM(to, y));
            Pump();
            return "drag of " + std::string(name) + " to " + std::to_string(to) + "," +
                   std::to_string(y);
        }
        case 3: {
            const UINT keys[] = {VK_LEFT,  VK_RIGHT, VK_UP,   VK_DOWN,
                                 VK_PRIOR, VK_NEXT,  VK_HOME, VK_END};
            const UINT key = keys[pick(8)];
            SetFocus(bar);
            Key(key);
            return "key " + std::to_string(key) + " on " + name;
        }
        case 4: {
            const bool back = pick(2) == 0;
            const HeldKeys held = back ? HeldKeys{VK_SHIFT} : HeldKeys{};
            Key(VK_TAB);
            return back ? "Shift+Tab" : "Tab";
        }
        case 5: {
            RECT place;
            GetWindowRect(bar, &place);
            const int deltas[] = {120, -120, 40, -40, 240};
            const int delta = deltas[pick(5)];
            PostMessageW(
                form->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta),
                MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2));
            Pump();
            return "wheel " + std::to_string(delta) + " over " + name;
        }
        case 6: {
            const wchar_t* texts[] = {
                L"a", L"文字", L"\u304B\u3099", L"\u05E9\u05DC\u05D5\u05DD", L"(^^;)", L" "};
            SetFocus(Control("Text1"));
            Type(texts[pick(6)]);
            return "typing";
        }
        case 7: {
            const wchar_t* texts[] = {L"one\r\ntwo",   L"a\rb\nc", L"\u2028x\u2029",   L"#369",
                                      L"rgb(1, 2, 3)", L"",        L"\U0001F600\u200D"};
            SetClipboardText(form->Handle(), texts[pick(7)]);
            SetFocus(Control("Text1"));
            switch (pick(3)) {
            case 0:
                PostMessageW(Control("Text1"), WM_CHAR, 0x16, 1);
                Pump();
                return "Ctrl+V";
            case 1: {
                const HeldKeys held{VK_SHIFT};
                Key(VK_INSERT);
                return "Shift+Insert";
            }
            default:
                SendMessageW(Control("Text1"), WM_PASTE, 0, 0);
                Pump();
                return "WM_PASTE";
            }
        }
        case 8: {
            const char letters[] = {'C', 'X', 'R'};
            const char letter = letters[pick(3)];
            Shortcut(letter);
            return std::string("Ctrl+Shift+") + letter;
        }
        case 9: {
            const layout::ColourMenuItem& item = layout::kColourMenu[static_cast<std::size_t>(
                pick(int(layout::kColourMenu.size())))];
            if (item.menu == layout::ColourMenu::KeysOnly)
                return "no menu item: " + std::string(item.label);
            Choose(item.command);
            return "menu: " + std::string(item.label);
        }
        case 10: {
            SetWindowPos(form->Handle(), nullptr, 0, 0, 200 + pick(600), 150 + pick(500),
                         SWP_NOMOVE | SWP_NOZORDER);
            Pump();
            return "resize";
        }
        default: {
            const bool maximise = pick(2) == 0;
            ShowWindow(form->Handle(), maximise ? SW_MAXIMIZE : SW_RESTORE);
            Pump();
            return maximise ? "maximise" : "restore";
        }
        }
    }

    // What must hold after every action; empty when it does.
    std::string Check(const std::vector<RECT>& places) {
        const std::vector<int> bars = Bars();
        for (const ChannelBinding& binding : kChannelBindings) {
            const int value = bars[static_cast<std::size_t>(binding.bar)];
            const auto readout = [this](Readout which) {
                return Text(layout::RowOf(which).name.data());
            };
            if (readout(binding.decimalReadout) != std::to_wstring(value))
                return "decimal readout of " + std::string(layout::RowOf(binding.bar).name);
            wchar_t hex[8];
            swprintf(hex, 8, L"%X", value);
            if (readout(binding.hexReadout) != hex)
                return "hexadecimal readout of " + std::string(layout::RowOf(binding.bar).name);
        }
        const Paint paint = SamplePaint();
        const COLORREF background = RGB(bars[0], bars[1], bars[2]);
        const COLORREF text = RGB(bars[3], bars[4], bars[5]);
        if (paint.background != background || paint.brush != background)
            return "sample background";
        if (paint.text != text)
            return "sample text colour";
        if (form->Panel() && form->Panel()->Visible()) {
            wchar_t verdict[128] = {};
            GetWindowTextW(form->Panel()->Verdict(), verdict, 128);
            if (verdict != FromUtf8(VerdictLine({static_cast<ColourValue>(background),
                                                 static_cast<ColourValue>(text)})))
                return "verdict panel";
        }
        if (form->Views() && form->Views()->Visible()) {
            if (WindowText(form->Views()->Usual()) !=
                L"通常: " + FromUtf8(VerdictLine({static_cast<ColourValue>(background),
                                                  static_cast<ColourValue>(text)})))
                return "views window";
        }
        for (std::size_t row = 0; row < places.size(); ++row) {
            RECT place;
            GetWindowRect(form->Control(row), &place);
            MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT*>(&place), 2);
            if (!EqualRect(&place, &places[row]))
                return std::string(layout::kForm1Controls[row].name) + " moved";
        }
        const std::wstring sample = Text("Text1");
        if (sample.find_first_of(L"\r\n\u2028\u2029") != std::wstring::npos)
            return "a line break in the sample text";
        return {};
    }

    std::vector<RECT> Places() const {
        std::vector<RECT> places;
        for (std::size_t row = 0; row < layout::kForm1Controls.size(); ++row) {
            RECT place;
            GetWindowRect(form->Control(row), &place);
            MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT*>(&place), 2);
            places.push_back(place);
        }
        return places;
    }
};

TEST_F(Sessions, EveryActionKeepsWhatMustHold) {
    const char* setting = std::getenv("TINTBOX_SESSION_ACTIONS");
    const long total = setting ? std::atol(setting) : 20000;
    // A long soak goes on from where an earlier one stopped.
    const char* firstSeed = std::getenv("TINTBOX_SESSION_SEED");
    constexpr long kSessionLength = 500;
    // A long soak says how far it has come, so that a stopped one still counts,
    // and what the process holds (TINTBOX_SESSION_REPORT_EVERY actions).
    const char* every = std::getenv("TINTBOX_SESSION_REPORT_EVERY");
    const long progressEvery = every ? std::max(1L, std::atol(every)) : 50000;
    const ULONGLONG start = GetTickCount64();
    long done = 0;
    for (std::uint64_t seed = firstSeed ? std::strtoull(firstSeed, nullptr, 10) : 1000;
         done < total; ++seed) {
        if (done > 0 && done % progressEvery == 0)
            std::printf("%ld actions in %.1f s, next seed %llu; %s\n", done,
                        static_cast<double>(GetTickCount64() - start) / 1000.0,
                        static_cast<unsigned long long>(seed), Holdings().c_str());
        std::fflush(stdout);
        form.reset();
        SetUp();
        const std::vector<RECT> places = Places();
        std::mt19937_64 random(seed);
        for (long n = 0; n < kSessionLength && done < total; ++n, ++done) {
            const std::string action = Act(random);
            const std::string failure = Check(places);
            ASSERT_TRUE(failure.empty())
                << "seed " << seed << ", action " << n << " (" << action << "): " << failure;
        }
    }
    std::printf("%ld actions in %.1f s; %s\n", done,
                static_cast<double>(GetTickCount64() - start) / 1000.0, Holdings().c_str());
}

} // namespace
} // namespace tintbox::win32
