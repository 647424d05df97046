/*
 * Turns packed 8-bit colours into WCAG relative luminance and pairs of luminances into a contrast
 * ratio, and prints a ratio to two decimals by cutting off its hundredths.
 */
#include "contrast.h"

#include "colour_spaces.h"

#include <algorithm>
#include <cmath>

namespace tintbox {

namespace {

double Linear(ColourValue channel) {
    return SrgbToLinear(channel / 255.0);
}

} // namespace

double RelativeLuminance(ColourValue colour) {
    return LuminanceOfLinear(Linear(colour & 0xFF), Linear((colour >> 8) & 0xFF),
                             Linear((colour >> 16) & 0xFF));
}

double ContrastRatio(ColourValue first, ColourValue second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::string RatioText(double ratio) {
    // Flooring is what cuts off rather than rounds: 4.499 gives 449 hundredths, printed "4.49:1".
    const auto hundredths = static_cast<long>(std::floor(ratio * 100));
    std::string text = std::to_string(hundredths / 100) + ".";
    text += static_cast<char>('0' + hundredths % 100 / 10);
    text += static_cast<char>('0' + hundredths % 10);
    return text + ":1";
}

} // namespace tintbox
