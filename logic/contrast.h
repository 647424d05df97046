#pragma once

// How far apart two colours are to the eye, as WCAG 2.2 measures it: the
// relative luminance of a colour and the contrast ratio of two. Exact in
// double precision, never rounded; callers that show a ratio decide how.

#include "colour.h"

namespace tintbox {

// 0 for black to 1 for white, from sRGB channels linearised with the
// threshold 0.04045.
double RelativeLuminance(ColourValue colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on
// white. The order of the two does not matter.
double ContrastRatio(ColourValue first, ColourValue second);

} // namespace tintbox
