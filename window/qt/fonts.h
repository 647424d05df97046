#pragma once

// The Japanese gothic face the layout names, or the nearest installed one.
//
// Windows has "ＭＳ ゴシック". Elsewhere the first installed of "MS Gothic",
// IPAGothic (drawn to the same metrics) and Noto Sans Mono CJK JP stands in,
// then any fixed-pitch face that fontconfig lists for Japanese. Asking for a
// missing face by name would let fontconfig pick a Latin sans face and take
// the Japanese glyphs from whatever falls back.

#include "layout.h"

#include <QFont>

namespace tintbox::qt {

QString JapaneseGothicFamily();

QFont MakeFont(const layout::FontSpec& wanted);

} // namespace tintbox::qt
