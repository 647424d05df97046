/*
 * Converts colours from the CSS Color 4 spaces into gamma-encoded sRGB, and from sRGB into OKLab
 * and OKLCh. Most routes meet in CIE XYZ with the D65 white. An RGB space undoes its own transfer
 * curve and multiplies by its matrix, D50 colours pass through the Bradford matrix, and
 * SrgbFromXyz goes on to linear sRGB and re-encodes. Polar spaces become rectangular first.
 * GamutMap and RoundedColour then bring a result into the gamut and down to 8 bits.
 */
#include "colour_spaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tintbox {

namespace {

// CSS Color 4, section "Sample code for color conversions".
constexpr Matrix kXyzToLinearSrgb{{
    {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667},
}};
constexpr Matrix kLinearP3ToXyz{{
    {608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
    {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
    {0.0, 32229.0 / 714400, 5220557.0 / 5000800},
}};
constexpr Matrix kLinearA98RgbToXyz{{
    {573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
    {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
    {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835},
}};
// To XYZ with the D50 white: no rational form, to 64-bit accuracy.
constexpr Matrix kLinearProphotoToXyzD50{{
    {0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
    {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
    {0.0, 0.0, 0.82510460251046020},
}};
constexpr Matrix kLinearRec2020ToXyz{{
    {63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
    {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
    {0.0, 19567812.0 / 697040785, 295819943.0 / 278816314},
}};
// Bradford chromatic adaptation between the D65 and D50 white points.
constexpr Matrix kD50ToD65{{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};
// The D50 white as XYZ with Y = 1, from chromaticity x 0.3457, y 0.3585: X = x / y and Z = (1 − x
// − y) / y.
constexpr Triple kD50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
constexpr double kLabEpsilon = 216.0 / 24389;
constexpr double kLabKappa = 24389.0 / 27;

constexpr Matrix kOklabToLms{{
    {1.0, 0.3963377773761749, 0.2158037573099136},
    {1.0, -0.1055613458156586, -0.0638541728258133},
    {1.0, -0.0894841775298119, -1.2914855480194092},
}};
constexpr Matrix kLmsToXyz{{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}};

// Takes a plain function pointer, so any lambda passed to it must capture nothing.
Triple Map(const Triple& v, double (*f)(double)) {
    return {f(v[0]), f(v[1]), f(v[2])};
}

Triple SrgbFromXyz(const Triple& xyz) {
    return SrgbFromLinear(Times(kXyzToLinearSrgb, xyz));
}
Triple XyzFromSrgb(const Triple& srgb) {
    return Times(kLinearSrgbToXyz, Map(srgb, SrgbToLinear));
}

// Polar to rectangular: (L, C, h) to (L, a, b).
Triple Rectangular(const Triple& lch) {
    const double radians = lch[2] * std::numbers::pi / 180;
    return {lch[0], lch[1] * std::cos(radians), lch[1] * std::sin(radians)};
}

} // namespace

double SrgbToLinear(double channel) {
    const double size = std::abs(channel);
    const double linear = size <= 0.04045 ? size / 12.92 : std::pow((size + 0.055) / 1.055, 2.4);
    return std::copysign(linear, channel);
}

double LinearToSrgb(double channel) {
    const double size = std::abs(channel);
    const double encoded =
        size <= 0.0031308 ? 12.92 * size : 1.055 * std::pow(size, 1 / 2.4) - 0.055;
    return std::copysign(encoded, channel);
}

Triple SrgbFromLinear(const Triple& linear) {
    return Map(linear, LinearToSrgb);
}

Triple SrgbFromXyzD65(const Triple& xyz) {
    return SrgbFromXyz(xyz);
}

Triple SrgbFromXyzD50(const Triple& xyz) {
    return SrgbFromXyz(Times(kD50ToD65, xyz));
}

Triple SrgbFromDisplayP3(const Triple& p3) {
    return SrgbFromXyz(Times(kLinearP3ToXyz, Map(p3, SrgbToLinear)));
}

// The transfer functions below are CSS Color 4's, extended to negative
// values by symmetry as sRGB's is.

Triple SrgbFromA98Rgb(const Triple& rgb) {
    // A pure power of 563/256.
    const Triple linear = Map(rgb, [](double channel) {
        return std::copysign(std::pow(std::abs(channel), 563.0 / 256), channel);
    });
    return SrgbFromXyz(Times(kLinearA98RgbToXyz, linear));
}

Triple SrgbFromProphotoRgb(const Triple& rgb) {
    // A power of 1.8 with a straight segment of slope 1/16 near black.
    const Triple linear = Map(rgb, [](double channel) {
        const double size = std::abs(channel);
        // The straight segment runs up to 16/512 = 1/32, e.g. 0.02 gives 0.00125; dividing the
        // signed channel keeps negatives symmetric.
        return size <= 16.0 / 512 ? channel / 16 : std::copysign(std::pow(size, 1.8), channel);
    });
    return SrgbFromXyzD50(Times(kLinearProphotoToXyzD50, linear));
}

Triple SrgbFromRec2020(const Triple& rgb) {
    // ITU-R BT.2020's curve: a straight segment of slope 4.5 near black,
    // then a power of 0.45 with the offset that joins the two smoothly.
    const Triple linear = Map(rgb, [](double channel) {
        constexpr double kAlpha = 1.09929682680944;
        constexpr double kBeta = 0.018053968510807;
        const double size = std::abs(channel);
        // kBeta × 4.5 is the encoded value where the segment and the curve join; below it,
        // dividing by 4.5 undoes the segment.
        return size < kBeta * 4.5
                   ? channel / 4.5
                   : std::copysign(std::pow((size + kAlpha - 1) / kAlpha, 1 / 0.45), channel);
    });
    return SrgbFromXyz(Times(kLinearRec2020ToXyz, linear));
}

// Inverts Lab against the D50 white: f1 comes from L, and f0 and f2 are offset by a / 500 and b /
// 200. Each is cubed when its cube exceeds epsilon, else taken back along the straight segment. L
// 100, a 0, b 0 makes every f equal 1, so XYZ is the D50 white itself.
Triple SrgbFromLab(const Triple& lab) {
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    const auto cube = [](double f) {
        return f * f * f > kLabEpsilon ? f * f * f : (116 * f - 16) / kLabKappa;
    };
    const double y = lab[0] > kLabKappa * kLabEpsilon ? f1 * f1 * f1 : lab[0] / kLabKappa;
    return SrgbFromXyzD50({cube(f0) * kD50White[0], y * kD50White[1], cube(f2) * kD50White[2]});
}

Triple SrgbFromLch(const Triple& lch) {
    return SrgbFromLab(Rectangular(lch));
}

Triple SrgbFromOklab(const Triple& oklab) {
    // Cubing undoes the cube root that OklabFromSrgb takes, and it keeps the sign of a negative
    // LMS value.
    const Triple lms = Map(Times(kOklabToLms, oklab), [](double v) { return v * v * v; });
    return SrgbFromXyz(Times(kLmsToXyz, lms));
}

Triple SrgbFromOklch(const Triple& oklch) {
    return SrgbFromOklab(Rectangular(oklch));
}

// Hue wraps into 0 to 360 (−30 becomes 330), and each channel, offset by 0, 8 and 4 twelfths of
// the circle, reads a clamped trapezoid of k. Hue 0, saturation 1, lightness 0.5 gives a = 0.5:
// red has k = 0, and −3 clamps to −1, giving 1; green has k = 8, giving 0.
Triple SrgbFromHsl(double hue, double saturation, double lightness) {
    hue = std::fmod(hue, 360.0);
    if (hue < 0)
        hue += 360;
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12.0);
        const double a = saturation * std::min(lightness, 1 - lightness);
        return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {channel(0), channel(8), channel(4)};
}

// Whiteness and blackness summing to 1 or more give the grey w / (w + b), so 0.6 and 0.6 give 0.5.
// Otherwise the pure hue is squeezed into the band from w to 1 − b.
Triple SrgbFromHwb(double hue, double whiteness, double blackness) {
    if (whiteness + blackness >= 1) {
        const double grey = whiteness / (whiteness + blackness);
        return {grey, grey, grey};
    }
    Triple rgb = SrgbFromHsl(hue, 1, 0.5);
    for (double& channel : rgb)
        channel = channel * (1 - whiteness - blackness) + whiteness;
    return rgb;
}

Triple OklabFromSrgb(const Triple& srgb) {
    const Triple lms = Times(kXyzToLms, XyzFromSrgb(srgb));
    return Times(kLmsToOklab, Map(lms, [](double v) { return std::cbrt(v); }));
}

Triple OklchFromOklab(const Triple& oklab) {
    double hue = std::atan2(oklab[2], oklab[1]) * 180 / std::numbers::pi;
    if (hue < 0)
        hue += 360;
    return {oklab[0], std::hypot(oklab[1], oklab[2]), hue};
}

Triple OklabFromOklch(const Triple& oklch) {
    return Rectangular(oklch);
}

double DeltaEOk(const Triple& oklab1, const Triple& oklab2) {
    return std::hypot(oklab1[0] - oklab2[0], oklab1[1] - oklab2[1], oklab1[2] - oklab2[2]);
}

// Channels clamp before scaling, and lround rounds halves away from zero, so 0.5 becomes 127.5 and
// then 128.
ColourValue RoundedColour(const Triple& srgb) {
    const auto step = [](double channel) {
        return static_cast<ChannelValue>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    };
    return ComposeColour(step(srgb[0]), step(srgb[1]), step(srgb[2]));
}

bool InSrgbGamut(const Triple& srgb) {
    // The tolerance of CSS Color 4's sample code.
    constexpr double kEpsilon = 0.000075;
    return std::all_of(srgb.begin(), srgb.end(), [](double channel) {
        return channel >= -kEpsilon && channel <= 1 + kEpsilon;
    });
}

Triple GamutMap(const Triple& srgb) {
    if (InSrgbGamut(srgb))
        return srgb;
    const auto clip = [](const Triple& colour) {
        return Map(colour, [](double channel) { return std::clamp(channel, 0.0, 1.0); });
    };
    Triple current = OklchFromOklab(OklabFromSrgb(srgb));
    // At or past either end of lightness the answer is white or black, with no search.
    if (current[0] >= 1)
        return {1, 1, 1};
    if (current[0] <= 0)
        return {0, 0, 0};
    constexpr double kJnd = 0.02;
    constexpr double kEpsilon = 0.0001;
    const auto clippedOf = [&](const Triple& oklch) { return clip(SrgbFromOklch(oklch)); };
    const auto distance = [](const Triple& clipped, const Triple& oklch) {
        return DeltaEOk(OklabFromSrgb(clipped), OklabFromOklch(oklch));
    };
    // If plain clipping already moves the colour less than 0.02 in OKLab, that clip is the answer.
    Triple clipped = clippedOf(current);
    if (distance(clipped, current) < kJnd)
        return clipped;
    // Binary search on chroma, from 0 up to the colour's own: low is the highest chroma accepted
    // so far and high the lowest rejected. While lowInGamut holds, a midpoint exactly inside the
    // gamut is accepted without clipping.
    double low = 0;
    double high = current[1];
    bool lowInGamut = true;
    while (high - low > kEpsilon) {
        current[1] = (low + high) / 2;
        if (lowInGamut && InSrgbGamut(SrgbFromOklch(current))) {
            low = current[1];
            continue;
        }
        clipped = clippedOf(current);
        const double error = distance(clipped, current);
        // A clip within 0.02 raises low, and one within 0.0001 of that limit is returned at once;
        // after the first such acceptance, every midpoint is judged by its clip distance alone. A
        // clip 0.02 or more away lowers high.
        if (error < kJnd) {
            if (kJnd - error < kEpsilon)
                return clipped;
            lowInGamut = false;
            low = current[1];
        } else {
            high = current[1];
        }
    }
    // The loop stops when low and high lie within 0.0001 of each other, and it returns the most
    // recently computed clip.
    return clipped;
}

} // namespace tintbox
