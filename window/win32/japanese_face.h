#pragma once

// Which face draws the window's Japanese texts on this Windows.
//
// The layout names "ＭＳ ゴシック". Where that face is missing, the font
// mapper picks whatever Japanese face it likes: on some systems one without
// the digits or the arrow of "背景16進→", which then draw as boxes. This
// picks, in order, the named face, then the other Japanese gothic faces that
// Windows and Linux desktops ship, then any face listed for the Shift-JIS
// character set, and takes the first that has a glyph for every character
// of the given texts. It creates no font that outlives the call and changes
// no size: the caller creates its fonts with the face it returns.

#include <string>
#include <string_view>

namespace tintbox::win32 {

// The face to ask for instead of wanted so that every character of texts
// draws; wanted itself where no face has them all.
std::wstring JapaneseFace(std::wstring_view wanted, std::wstring_view texts);

} // namespace tintbox::win32
