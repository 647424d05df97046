// What a 100,000-character sample text costs Tintbox.exe, under Wine or on
// Windows: one step of a scroll bar with the sample box's repaint, and one
// key typed in the box with its repaint, against the same window with its
// start text; and the same key in a bare edit control of the same size, font
// and text, which shows what the system's edit control itself costs. Prints
// table rows like bench/run's.
//
// usage: win32_large_text [STEPS]

#include "form1.h"
#include "layout.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Now() {
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Milliseconds for each of steps rounds of act and the repaint of window.
std::vector<double> Time(int steps, HWND window, void (*act)(HWND, int), HWND target) {
    std::vector<double> times;
    for (int i = 0; i < steps; ++i) {
        const double start = Now();
        act(target, i);
        Pump();
        UpdateWindow(window);
        times.push_back(Now() - start);
    }
    return times;
}

void ArrowClick(HWND bar, int i) {
    RECT area;
    GetClientRect(bar, &area);
    const int x = i % 2 == 0 ? 4 : area.right - 4;
    PostMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, area.bottom / 2));
    PostMessageW(bar, WM_LBUTTONUP, 0, MAKELPARAM(x, area.bottom / 2));
}

// A key at the end of the text, then taken back.
void TypeKey(HWND edit, int i) {
    const int end = GetWindowTextLengthW(edit);
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(end), end);
    PostMessageW(edit, WM_CHAR, i % 2 == 0 ? L'x' : L'\b', 1);
}

struct Figures {
    double step;
    double key;
};

Figures MeasureTintbox(const std::wstring& text, int steps) {
    auto form = tintbox::win32::Form1::Create(GetModuleHandleW(nullptr));
    form->Show(SW_SHOWNORMAL);
    Pump();
    HWND sample = nullptr, bar = nullptr;
    for (std::size_t row = 0; row < tintbox::layout::kForm1Controls.size(); ++row) {
        if (tintbox::layout::kForm1Controls[row].name == "Text1")
            sample = form->Control(row);
        if (tintbox::layout::kForm1Controls[row].name == "HScroll2")
            bar = form->Control(row);
    }
    SetWindowTextW(sample, text.c_str());
    Pump();
    UpdateWindow(form->Handle());
    const double step = Median(Time(steps, form->Handle(), ArrowClick, bar));
    SetFocus(sample);
    const double key = Median(Time(steps, form->Handle(), TypeKey, sample));
    return {step, key};
}

double MeasureBareEdit(const std::wstring& text, int steps) {
    const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                        500, 450, nullptr, nullptr, nullptr, nullptr);
    const HWND edit =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 32,
                        216, 409, 185, window, nullptr, nullptr, nullptr);
    SendMessageW(edit, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    const HFONT font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                                   0, 0, 0, FIXED_PITCH | FF_MODERN, L"ＭＳ ゴシック");
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SetWindowTextW(edit, text.c_str());
    Pump();
    SetFocus(edit);
    const double key = Median(Time(steps, window, TypeKey, edit));
    DestroyWindow(window);
    DeleteObject(font);
    return key;
}

} // namespace

int main(int argc, char* argv[]) {
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::wstring large(100000, L'字');
    for (std::size_t i = 0; i < large.size(); i += 7)
        large[i] = L'a';
    const Figures start = MeasureTintbox(L"文字はこんな色です。(^^;) ", steps);
    const Figures huge = MeasureTintbox(large, steps);
    const double bareStart = MeasureBareEdit(L"文字はこんな色です。(^^;) ", steps);
    const double bareHuge = MeasureBareEdit(large, steps);
    std::printf("Tintbox.exe: step with 100,000 characters|%.1f ms|%.2f ms|%.0f\n", huge.step,
                start.step, huge.step / start.step);
    std::printf("Tintbox.exe: key with 100,000 characters|%.1f ms|%.2f ms|%.0f\n", huge.key,
                start.key, huge.key / start.key);
    std::printf("bare edit control: key with 100,000 characters|%.1f ms|%.2f ms|%.0f\n", bareHuge,
                bareStart, bareHuge / bareStart);
    return 0;
}
