/*
 * Builds one GDI font per face of a chain and draws a text by splitting it into runs, each in the
 * first font that has glyphs for its characters. Runs tests every font against the whole text.
 * Draw then walks those runs left to right on one baseline, moving right by each run's measured
 * width. The object owns its fonts and deletes them when it is destroyed.
 */
#include "fallback_font.h"

#include <algorithm>

namespace tintbox::win32 {

FallbackFont::FallbackFont(const std::vector<Face>& faces, int pixelHeight, int weight,
                           BYTE charset) {
    for (const Face& face : faces) {
        // A negative height asks for the character height in pixels. A half-width face also gets a
        // width of pixelHeight / 2, so 16 gives 8. Only the first font takes the given charset.
        fonts_.push_back(CreateFontW(
            -pixelHeight, face.halfWidth ? pixelHeight / 2 : 0, 0, 0, weight, FALSE, FALSE, FALSE,
            fonts_.empty() ? charset : BYTE{DEFAULT_CHARSET}, OUT_DEFAULT_PRECIS,
            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, face.name.c_str()));
    }
}

FallbackFont::~FallbackFont() {
    for (const HFONT font : fonts_)
        DeleteObject(font);
}

std::vector<FallbackFont::Run> FallbackFont::Runs(HDC dc, std::wstring_view text) const {
    // For each character, the first font that has it.
    std::vector<std::size_t> chosen(text.size(), fonts_.size());
    std::vector<WORD> glyphs(text.size());
    const HGDIOBJ previous = SelectObject(dc, fonts_.front());
    for (std::size_t font = 0; font < fonts_.size(); ++font) {
        SelectObject(dc, fonts_[font]);
        // A font reports each glyph it lacks as 0xFFFF. A font whose lookup fails is skipped,
        // leaving its characters to later fonts.
        if (GetGlyphIndicesW(dc, text.data(), static_cast<int>(text.size()), glyphs.data(),
                             GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
            continue;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (chosen[i] == fonts_.size() && glyphs[i] != 0xFFFF)
                chosen[i] = font;
        }
    }
    SelectObject(dc, previous);
    // fonts_.size() still marks a character that no font has, and such characters fall back to
    // font 0. With three fonts, chosen {1, 3} becomes {1, 0}.
    std::replace(chosen.begin(), chosen.end(), fonts_.size(), std::size_t{0});

    std::vector<Run> runs;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A new run starts wherever the chosen font handle changes, so equal neighbours merge into
        // one run.
        if (runs.empty() || runs.back().font != fonts_[chosen[i]])
            runs.push_back({fonts_[chosen[i]], i, 0});
        ++runs.back().length;
    }
    return runs;
}

void FallbackFont::Draw(HDC dc, const RECT& box, std::wstring_view text) const {
    const HGDIOBJ previous = SelectObject(dc, fonts_.front());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const UINT alignment = SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
    int x = box.left;
    // The first font's ascent sets the one baseline, so later faces line up with it whatever their
    // own heights.
    const int baseline = box.top + metrics.tmAscent;
    for (const Run& run : Runs(dc, text)) {
        SelectObject(dc, run.font);
        const wchar_t* characters = text.data() + run.begin;
        const int length = static_cast<int>(run.length);
        ExtTextOutW(dc, x, baseline, ETO_CLIPPED, &box, characters, static_cast<UINT>(length),
                    nullptr);
        SIZE extent{};
        GetTextExtentPoint32W(dc, characters, length, &extent);
        x += extent.cx;
    }
    SetTextAlign(dc, alignment);
    SelectObject(dc, previous);
}

} // namespace tintbox::win32
