#pragma once

// The thirty controls of Form1 as the layout table draws them.
//
// CreateForm1Controls creates each row's control (SCROLLBAR, STATIC or EDIT)
// as a child of the window, in tab order, with its scroll range, its text
// limit and the names a screen reader speaks. PlaceForm1Controls puts them at
// a DPI's pixels in their fonts. Neither wires a control to what it does:
// Form1 does that.

#include "form_fonts.h"
#include "layout.h"

#include <windows.h>

#include <array>

namespace tintbox::win32 {

// The controls in layout table order.
using Form1Controls = std::array<HWND, layout::kForm1Controls.size()>;

// drawnCaptions: the captions are owner-drawn, as their font is a chain of faces.
Form1Controls CreateForm1Controls(HWND window, HINSTANCE instance, bool drawnCaptions);
void PlaceForm1Controls(const Form1Controls& controls, const FormFonts& fonts, UINT dpi);

} // namespace tintbox::win32
