#pragma once

// Which faces draw the window's Japanese texts on this Windows.
//
// The layout names "ＭＳ ゴシック". Where that face is missing, the font
// mapper picks whatever Japanese face it likes: on some systems one without
// the digits or the arrow of "背景16進→", which then draw as boxes. This
// tries, in order, the named face, then the other Japanese gothic faces that
// Windows and Linux desktops ship, then any face listed for the Shift-JIS
// character set, and takes the first that has a glyph for every character
// of the given texts.
//
// Where none has them all (Droid Sans Fallback as the only Japanese face has
// no digits), the answer is a chain: the face with the most of them first,
// then faces for what it lacks, monospaced Latin faces first and drawn at
// half the em, as a Japanese gothic draws its Latin letters. It creates no
// font that outlives the call and changes no size.

#include <string>
#include <string_view>
#include <vector>

namespace tintbox::win32 {

struct Face {
    std::wstring name;
    bool halfWidth = false; // every character half as wide as the em is high
};

// The faces to ask for instead of wanted so that every character of texts
// draws: the first draws what it has, each later one what the faces before
// it lack. One face, wanted itself, where no face has any of what is missing.
std::vector<Face> JapaneseFaces(std::wstring_view wanted, std::wstring_view texts);

} // namespace tintbox::win32
