#pragma once

// A font made of a chain of faces, for short texts of the window's own.
//
// Each character draws in the first face of the chain that has its glyph,
// the first face where none has it; all share the first face's baseline.
// Where the chain is one face, this is that font and nothing more: the
// controls draw with Primary() themselves. It knows the characters of the
// Basic Multilingual Plane only, which is all the window's captions hold,
// and neither wraps nor breaks lines.

#include "japanese_face.h"

#include <windows.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace tintbox::win32 {

class FallbackFont {
public:
    // Every face at the given character height in pixels, weight and charset.
    FallbackFont(const std::vector<Face>& faces, int pixelHeight, int weight, BYTE charset);
    ~FallbackFont();

    FallbackFont(const FallbackFont&) = delete;
    FallbackFont& operator=(const FallbackFont&) = delete;

    HFONT Primary() const { return fonts_.front(); }
    bool Chained() const { return fonts_.size() > 1; }

    // Consecutive characters of text that draw in one font.
    struct Run {
        HFONT font;
        std::size_t begin;
        std::size_t length;
    };
    std::vector<Run> Runs(HDC dc, std::wstring_view text) const;

    // Draws text from the box's top left, clipped to the box, in the DC's
    // text colour and background mode, and restores the DC's font.
    void Draw(HDC dc, const RECT& box, std::wstring_view text) const;

private:
    std::vector<HFONT> fonts_;
};

} // namespace tintbox::win32
