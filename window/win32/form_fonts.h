#pragma once

// The mixer window's fonts at one DPI: the captions' and the sample's gothic
// face, each a chain of faces where the layout's face lacks some of the
// window's characters, and the system's GUI font scaled to the DPI. A new
// DPI takes a new set; the old one goes once no control holds its fonts.

#include "fallback_font.h"
#include "japanese_face.h"
#include "layout.h"

#include <windows.h>

#include <string>
#include <vector>

namespace tintbox::win32 {

class FormFonts {
public:
    FormFonts(const std::vector<Face>& gothicFaces, UINT dpi);
    ~FormFonts();

    FormFonts(const FormFonts&) = delete;
    FormFonts& operator=(const FormFonts&) = delete;

    // The font a control of the layout's role is set in.
    HFONT For(layout::FontRole role) const;
    // The captions' font: where it is a chain of faces, the window draws them.
    const FallbackFont& Caption() const { return caption_; }
    // Draws an owner-drawn caption of window in the captions' chain of faces,
    // in the colours the control would draw itself in.
    void DrawCaption(HWND window, const DRAWITEMSTRUCT& item) const;

private:
    FallbackFont caption_;
    FallbackFont sample_;
    HFONT default_;
};

// Every character that the window itself writes in the gothic face, for
// choosing the faces that have them all.
std::wstring GothicTexts();

} // namespace tintbox::win32
