/*
 * Creates the window's child controls from the layout table, then sizes them and sets their fonts.
 * ClassOf maps each row's kind to a window class and styles. CreateForm1Controls creates the
 * controls in tab order but stores each handle at its table row. PlaceForm1Controls walks the
 * rows, converting their twips to pixels at a given DPI. Creation must come before placing, and
 * placing can run again with a new DPI.
 */
#include "form_controls.h"

#include "accessible.h"
#include "wide_text.h"

#include <cstddef>
#include <string>
#include <utility>

namespace tintbox::win32 {

namespace {

struct ControlClass {
    const wchar_t* name;
    DWORD style;
    DWORD extendedStyle;
};

ControlClass ClassOf(layout::ControlKind kind, bool drawnCaptions) {
    switch (kind) {
    case layout::ControlKind::CaptionLabel:
        // Owner-drawn captions take no text styles, because the parent paints them with the
        // chained font.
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

int Pixels(layout::Twips twips, UINT dpi) {
    return layout::TwipsToPixels(twips, static_cast<int>(dpi));
}

} // namespace

Form1Controls CreateForm1Controls(HWND window, HINSTANCE instance, bool drawnCaptions) {
    Form1Controls controls{};
    // Created in tab order: the dialog manager moves the focus in z-order,
    // which is creation order.
    for (const std::size_t row : layout::kTabOrder) {
        const layout::ControlSpec& entry = layout::kForm1Controls[row];
        const ControlClass kind = ClassOf(entry.kind, drawnCaptions);
        const std::wstring text = Widen(entry.text);
        // Controls start at zero size until PlaceForm1Controls gives them bounds. Each control's
        // ID is 100 plus its table row, so row 7 gets 107.
        const HWND control = CreateWindowExW(
            kind.extendedStyle, kind.name, text.c_str(), WS_CHILD | WS_VISIBLE | kind.style, 0, 0,
            0, 0, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + row)), instance,
            nullptr);
        controls[row] = control;
        if (entry.kind == layout::ControlKind::ScrollBar) {
            // Only the range and the starting position are set; page and track position stay zero.
            SCROLLINFO range{sizeof range,
                             SIF_RANGE | SIF_POS,
                             layout::kScrollRange.minimum,
                             layout::kScrollRange.maximum,
                             0,
                             entry.value,
                             0};
            // FALSE skips the redraw, since the control has no size yet.
            SetScrollInfo(control, SB_CTL, &range, FALSE);
        } else if (entry.kind == layout::ControlKind::SampleBox) {
            // Zero would also mean the largest limit, but only for some
            // versions of the control; the largest value says it plainly.
            SendMessageW(control, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
        }
        // What a screen reader hears: the same names and descriptions as on Linux.
        SpokenText spoken;
        if (!entry.spokenName.empty())
            spoken.name = Widen(entry.spokenName);
        if (!entry.spokenDescription.empty())
            spoken.description = Widen(entry.spokenDescription);
        // SetSpokenText is called only when the row has a name or a description to speak.
        if (spoken.name || spoken.description)
            SetSpokenText(control, std::move(spoken));
    }
    return controls;
}

void PlaceForm1Controls(const Form1Controls& controls, const FormFonts& fonts, UINT dpi) {
    for (std::size_t row = 0; row < controls.size(); ++row) {
        const layout::ControlSpec& entry = layout::kForm1Controls[row];
        // Each twips field is converted separately at the same DPI.
        SetWindowPos(controls[row], nullptr, Pixels(entry.left, dpi), Pixels(entry.top, dpi),
                     Pixels(entry.width, dpi), Pixels(entry.height, dpi),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // TRUE repaints the control in its new font at once.
        SendMessageW(controls[row], WM_SETFONT, reinterpret_cast<WPARAM>(fonts.For(entry.font)),
                     TRUE);
    }
}

} // namespace tintbox::win32
