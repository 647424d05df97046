#include "contrast.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tintbox {

namespace {

double Linear(int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(ColourValue colour) {
    return 0.2126 * Linear(colour & 0xFF) + 0.7152 * Linear((colour >> 8) & 0xFF) +
           0.0722 * Linear((colour >> 16) & 0xFF);
}

double ContrastRatio(ColourValue first, ColourValue second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::string RatioText(double ratio) {
    const auto hundredths = static_cast<long>(std::floor(ratio * 100));
    std::string text = std::to_string(hundredths / 100) + ".";
    text += static_cast<char>('0' + hundredths % 100 / 10);
    text += static_cast<char>('0' + hundredths % 10);
    return text + ":1";
}

namespace {

struct Hsl {
    double hue;        // 0 to 6, in sixths of the circle
    double saturation; // 0 to 1
    double lightness;  // 0 to 1
};

Hsl ToHsl(ColourValue colour) {
    const double r = (colour & 0xFF) / 255.0;
    const double g = ((colour >> 8) & 0xFF) / 255.0;
    const double b = ((colour >> 16) & 0xFF) / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double chroma = high - low;
    const double lightness = (high + low) / 2;
    if (chroma == 0)
        return {0, 0, lightness};
    double hue = high == r   ? std::fmod((g - b) / chroma + 6, 6.0)
                 : high == g ? (b - r) / chroma + 2
                             : (r - g) / chroma + 4;
    return {hue, chroma / (1 - std::abs(2 * lightness - 1)), lightness};
}

ColourValue FromHsl(const Hsl& hsl) {
    const double chroma = (1 - std::abs(2 * hsl.lightness - 1)) * hsl.saturation;
    const double x = chroma * (1 - std::abs(std::fmod(hsl.hue, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hsl.hue) % 6) {
    case 0:
        r = chroma, g = x;
        break;
    case 1:
        r = x, g = chroma;
        break;
    case 2:
        g = chroma, b = x;
        break;
    case 3:
        g = x, b = chroma;
        break;
    case 4:
        r = x, b = chroma;
        break;
    default:
        r = chroma, b = x;
        break;
    }
    const double m = hsl.lightness - chroma / 2;
    const auto channel = [m](double value) {
        return static_cast<ChannelValue>(std::clamp(std::lround((value + m) * 255), 0L, 255L));
    };
    return ComposeColour(channel(r), channel(g), channel(b));
}

// The lightness nearest to start, toward the end given, whose colour passes
// on background; none if even the end does not. The colour's luminance
// grows with its lightness, so the passing lightnesses form one interval.
std::optional<double> NearestPassingLightness(Hsl colour, double end, ColourValue background) {
    double failing = colour.lightness, passing = end;
    const auto passes = [&colour, background](double lightness) {
        colour.lightness = lightness;
        return ContrastRatio(FromHsl(colour), background) >= kAaRatio;
    };
    if (!passes(end))
        return std::nullopt;
    for (int step = 0; step < 60; ++step) {
        const double middle = (failing + passing) / 2;
        (passes(middle) ? passing : failing) = middle;
    }
    return passing;
}

} // namespace

ColourValue NearestReadableText(ColourValue text, ColourValue background) {
    if (ContrastRatio(text, background) >= kAaRatio)
        return text;
    const Hsl start = ToHsl(text);
    const std::optional<double> lighter = NearestPassingLightness(start, 1.0, background);
    const std::optional<double> darker = NearestPassingLightness(start, 0.0, background);
    double lightness = 0;
    if (lighter && (!darker || *lighter - start.lightness < start.lightness - *darker))
        lightness = *lighter;
    else if (darker)
        lightness = *darker;
    Hsl readable = start;
    readable.lightness = lightness;
    return FromHsl(readable);
}

} // namespace tintbox
