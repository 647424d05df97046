/*
 * Creates the fonts for one DPI: two gothic chains, one for captions and one for the sample, plus
 * a scaled copy of the stock GUI font. It also hands each control the font handle for its role.
 * FormFonts owns all three, so a new set is made for each DPI. DrawCaption paints an owner-drawn
 * caption with the caption chain.
 */
#include "form_fonts.h"

#include "dpi.h"
#include "wide_text.h"

namespace tintbox::win32 {

namespace {

FallbackFont Gothic(const layout::FontSpec& entry, const std::vector<Face>& faces, UINT dpi) {
    // Points become pixels at the given DPI, so 9 points at 96 DPI are MulDiv(9, 96, 72) = 12
    // pixels.
    return FallbackFont(faces, MulDiv(entry.points, static_cast<int>(dpi), 72), entry.weight,
                        static_cast<BYTE>(entry.charset));
}

// The stock GUI font is sized for the system DPI; scale it to the window's.
HFONT CreateDefaultFont(UINT dpi) {
    LOGFONTW font{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    // A height of -12 at a system DPI of 96 becomes -18 on a 144 DPI window.
    font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
    return CreateFontIndirectW(&font);
}

} // namespace

FormFonts::FormFonts(const std::vector<Face>& gothicFaces, UINT dpi)
    : caption_(Gothic(layout::kCaptionFont, gothicFaces, dpi)),
      sample_(Gothic(layout::kSampleFont, gothicFaces, dpi)), default_(CreateDefaultFont(dpi)) {}

FormFonts::~FormFonts() {
    if (default_)
        DeleteObject(default_);
}

HFONT FormFonts::For(layout::FontRole role) const {
    switch (role) {
    case layout::FontRole::Caption:
        return caption_.Primary();
    case layout::FontRole::Sample:
        return sample_.Primary();
    case layout::FontRole::Default:
        break;
    }
    return default_;
}

void FormFonts::DrawCaption(HWND window, const DRAWITEMSTRUCT& item) const {
    const auto brush = reinterpret_cast<HBRUSH>(
        DefWindowProcW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(item.hDC),
                       reinterpret_cast<LPARAM>(item.hwndItem)));
    FillRect(item.hDC, &item.rcItem, brush);
    SetBkMode(item.hDC, TRANSPARENT);
    // One extra character leaves room for the terminator, and the string is then cut to the count
    // actually copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(item.hwndItem)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(item.hwndItem, text.data(), static_cast<int>(text.size()))));
    caption_.Draw(item.hDC, item.rcItem, text);
}

std::wstring GothicTexts() {
    std::wstring texts;
    for (const layout::ControlSpec& entry : layout::kForm1Controls) {
        // Only rows drawn in a gothic font count, since their characters are the ones the chosen
        // faces must cover.
        if (entry.font != layout::FontRole::Default)
            texts += Widen(entry.text);
    }
    return texts;
}

} // namespace tintbox::win32
