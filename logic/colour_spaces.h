#pragma once

// The colour spaces of CSS Color 4 and the conversions between them, with
// CSS Color 4's own matrices, white points and constants.
//
// Every colour here is three doubles, unbounded: an sRGB colour outside
// 0 to 1 is a colour outside the sRGB gamut, kept exactly until GamutMap()
// brings it in. Angles are in degrees. Nothing here rounds to 8 bits.

#include "colour.h"

#include <array>

namespace tintbox {

using Triple = std::array<double, 3>;
using Matrix = std::array<Triple, 3>;

inline Triple Times(const Matrix& m, const Triple& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// The way to OKLab, for searches that follow it step by step: linear sRGB
// to XYZ (D65), XYZ to LMS, and the cube roots of LMS to OKLab.
inline constexpr Matrix kLinearSrgbToXyz{{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
inline constexpr Matrix kXyzToLms{{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
inline constexpr Matrix kLmsToOklab{{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};

// sRGB's transfer function, extended to negative values by symmetry.
double SrgbToLinear(double channel);
double LinearToSrgb(double channel);

// From each space to gamma-encoded sRGB (0 to 1 inside the gamut).
Triple SrgbFromLinear(const Triple& linear);
Triple SrgbFromDisplayP3(const Triple& p3);                          // gamma-encoded display-p3
Triple SrgbFromA98Rgb(const Triple& rgb);                            // gamma-encoded a98-rgb
Triple SrgbFromProphotoRgb(const Triple& rgb);                       // gamma-encoded prophoto-rgb
Triple SrgbFromRec2020(const Triple& rgb);                           // gamma-encoded rec2020
Triple SrgbFromXyzD65(const Triple& xyz);                            // CIE XYZ, D65 white
Triple SrgbFromXyzD50(const Triple& xyz);                            // CIE XYZ, D50 white
Triple SrgbFromLab(const Triple& lab);                               // CIE Lab, D50: L 0-100
Triple SrgbFromLch(const Triple& lch);                               // L, C, h of Lab
Triple SrgbFromOklab(const Triple& oklab);                           // L 0-1
Triple SrgbFromOklch(const Triple& oklch);                           // L, C, h of OKLab
Triple SrgbFromHsl(double hue, double saturation, double lightness); // both 0-1
Triple SrgbFromHwb(double hue, double whiteness, double blackness);  // both 0-1

// And back, where a reader or a search needs it.
Triple OklabFromSrgb(const Triple& srgb);
Triple OklchFromOklab(const Triple& oklab);
Triple OklabFromOklch(const Triple& oklch);

// The Euclidean distance in OKLab.
double DeltaEOk(const Triple& oklab1, const Triple& oklab2);

// The 8-bit colour nearest to a gamma-encoded sRGB colour, each channel
// clamped into 0 to 1 and rounded to the nearest of 0 to 255.
ColourValue RoundedColour(const Triple& srgb);

// Whether every channel is within 0 to 1, give or take rounding error.
bool InSrgbGamut(const Triple& srgb);

// CSS Color 4's gamut mapping into sRGB: the colour's OKLCh chroma is
// reduced, lightness and hue kept, by binary search until clipping the
// colour moves it less than the just-noticeable difference 0.02 in OKLab.
// A colour inside the gamut comes back as it is.
Triple GamutMap(const Triple& srgb);

} // namespace tintbox
