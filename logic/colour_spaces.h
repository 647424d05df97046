#pragma once

// The colour spaces of CSS Color 4 and the conversions between them, with
// the matrices, white points and constants that specification states.
//
// Every colour here is three doubles, unbounded: an sRGB colour outside
// 0 to 1 is a colour outside the sRGB gamut, kept exactly until GamutMap()
// brings it in. Angles are in degrees. Nothing here rounds to 8 bits.

#include <array>

namespace tintbox {

using Triple = std::array<double, 3>;

// sRGB's transfer function, extended to negative values by symmetry.
double SrgbToLinear(double channel);
double LinearToSrgb(double channel);

// From each space to gamma-encoded sRGB (0 to 1 inside the gamut).
Triple SrgbFromLinear(const Triple& linear);
Triple SrgbFromDisplayP3(const Triple& p3);                          // gamma-encoded display-p3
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

// Whether every channel is within 0 to 1, give or take rounding error.
bool InSrgbGamut(const Triple& srgb);

// CSS Color 4's gamut mapping into sRGB: the colour's OKLCh chroma is
// reduced, lightness and hue kept, by binary search until clipping the
// colour moves it less than the just-noticeable difference 0.02 in OKLab.
// A colour inside the gamut comes back as it is.
Triple GamutMap(const Triple& srgb);

} // namespace tintbox
