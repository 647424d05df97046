#pragma once

// How far apart two colours are to the eye, as WCAG 2.2 measures it: the
// relative luminance of a colour and the contrast ratio of two. Exact in
// double precision, never rounded; callers that show a ratio decide how.

#include "colour.h"

#include <array>
#include <string>

namespace tintbox {

// WCAG 2.2's weights of linear red, green and blue in relative luminance.
inline constexpr std::array<double, 3> kLuminanceWeights{0.2126, 0.7152, 0.0722};

// The relative luminance of linear sRGB channels.
constexpr double LuminanceOfLinear(double red, double green, double blue) {
    return kLuminanceWeights[0] * red + kLuminanceWeights[1] * green + kLuminanceWeights[2] * blue;
}

// 0 for black to 1 for white, from sRGB channels linearised with the
// threshold 0.04045.
double RelativeLuminance(ColourValue colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on
// white. The order of the two does not matter.
double ContrastRatio(ColourValue first, ColourValue second);

// WCAG 2.2's thresholds for normal-size text, which the sample always is (12
// points, regular; for Japanese, large text starts at 22 points, or 18 bold).
inline constexpr double kAaRatio = 4.5;
inline constexpr double kAaaRatio = 7.0;
// And for large text at AA.
inline constexpr double kLargeAaRatio = 3.0;

// "4.49:1": two decimals, cut off, never rounded up, so a ratio shown as
// passing always passes.
std::string RatioText(double ratio);

} // namespace tintbox
