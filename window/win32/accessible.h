#pragma once

// What a screen reader hears of a Win32 control, through MSAA.
//
// Windows names a control after the nearest static text before it, which in
// Form1 is often a caption of another row. SetSpokenText gives a control its
// own name and description instead: the control answers WM_GETOBJECT for its
// client area with the standard accessible object that Windows would hand
// out, wrapped so that the name and description are the given texts; role,
// value, state, location and everything else stay the standard object's.
// It changes nothing that is drawn or how the control behaves.

#include <windows.h>

#include <optional>
#include <string>

namespace tintbox::win32 {

struct SpokenText {
    std::optional<std::wstring> name;        // unset: the standard object's
    std::optional<std::wstring> description; // unset: the standard object's
};

// Lasts as long as the control; the control must belong to this thread.
void SetSpokenText(HWND control, SpokenText text);

// A new name or description for a control given spoken text; what a screen
// reader asks from then on gets it.
void SetSpokenName(HWND control, std::wstring name);
void SetSpokenDescription(HWND control, std::wstring description);

} // namespace tintbox::win32
