#include "nearest_passing.h"

#include "contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <queue>
#include <vector>

namespace tintbox {

namespace {

const std::array<double, 256>& LinearChannels() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i)
            values[static_cast<std::size_t>(i)] = SrgbToLinear(i / 255.0);
        return values;
    }();
    return table;
}

// The cube roots of LMS, which rise with each channel: over a box of the
// RGB cube they lie between those of its two extreme corners.
Triple RootsOfLms(int red, int green, int blue) {
    const auto& linear = LinearChannels();
    const Triple xyz = Times(kLinearSrgbToXyz, {linear[static_cast<std::size_t>(red)],
                                                linear[static_cast<std::size_t>(green)],
                                                linear[static_cast<std::size_t>(blue)]});
    const Triple lms = Times(kXyzToLms, xyz);
    return {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])};
}

int Red(ColourValue colour) {
    return colour & 0xFF;
}
int Green(ColourValue colour) {
    return (colour >> 8) & 0xFF;
}
int Blue(ColourValue colour) {
    return (colour >> 16) & 0xFF;
}

ColourValue Compose(int red, int green, int blue) {
    return red | (green << 8) | (blue << 16);
}

// Boxes of this many colours or fewer are searched colour by colour.
constexpr int kSmallBox = 8;

// A box of the RGB cube, each channel from low to high inclusive, and no
// colour in it nearer than bound.
struct Box {
    double bound;
    std::array<int, 3> low;
    std::array<int, 3> high;
    bool operator>(const Box& other) const { return bound > other.bound; }
};

} // namespace

Triple OklabOf(ColourValue colour) {
    return Times(kLmsToOklab, RootsOfLms(Red(colour), Green(colour), Blue(colour)));
}

std::optional<ColourValue> NearestPassing(ColourValue current, ColourValue other, double target) {
    if (ContrastRatio(current, other) >= target)
        return current;
    // White and black are the lightest and darkest: if neither reaches the
    // target, nothing does.
    if (ContrastRatio(0xFFFFFF, other) < target && ContrastRatio(0, other) < target)
        return std::nullopt;
    const Triple from = OklabOf(current);

    // The luminances that pass: up to darkest, or from lightest, a hair
    // wider than ContrastRatio's own test so that no passing colour is cut.
    const double luminance = RelativeLuminance(other);
    const double darkest = (luminance + 0.05) / target - 0.05 + 1e-12;
    const double lightest = target * (luminance + 0.05) - 0.05 - 1e-12;
    const auto& linear = LinearChannels();
    const auto luminanceOf = [&linear](const std::array<int, 3>& rgb) {
        return LuminanceOfLinear(linear[static_cast<std::size_t>(rgb[0])],
                                 linear[static_cast<std::size_t>(rgb[1])],
                                 linear[static_cast<std::size_t>(rgb[2])]);
    };
    // Whether some colour of the box may pass: luminance rises with each
    // channel, so the darkest corner bounds the darker side and the lightest
    // the lighter. Where only one side can, the box shrinks to the colours that can:
    // on the darker side no channel can exceed what, with the others at
    // their lowest, keeps the luminance at most darkest; on the lighter side
    // likewise from above.
    const auto shrink = [&](Box& box) {
        const bool darker = luminanceOf(box.low) <= darkest;
        const bool lighter = luminanceOf(box.high) >= lightest;
        if (darker == lighter)
            return darker;
        for (std::size_t k = 0; k < 3; ++k) {
            std::array<int, 3> probe = darker ? box.low : box.high;
            int inside = darker ? box.low[k] : box.high[k];
            int outside = darker ? box.high[k] + 1 : box.low[k] - 1;
            // The last value of channel k that can pass, by bisection.
            while (std::abs(outside - inside) > 1) {
                probe[k] = (inside + outside) / 2;
                const double y = luminanceOf(probe);
                (darker ? y <= darkest : y >= lightest) ? inside = probe[k] : outside = probe[k];
            }
            (darker ? box.high[k] : box.low[k]) = inside;
        }
        return true;
    };
    // How near the box can come to current in OKLab: each coordinate over the
    // box lies within the interval that its corners' roots give.
    const auto boundOf = [&](Box& box) {
        const Triple low = RootsOfLms(box.low[0], box.low[1], box.low[2]);
        const Triple high = RootsOfLms(box.high[0], box.high[1], box.high[2]);
        double squared = 0;
        for (std::size_t row = 0; row < 3; ++row) {
            double least = 0;
            double most = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                const double a = kLmsToOklab[row][k] * low[k];
                const double b = kLmsToOklab[row][k] * high[k];
                least += std::min(a, b);
                most += std::max(a, b);
            }
            const double outside = std::max({0.0, least - from[row], from[row] - most});
            squared += outside * outside;
        }
        // Less a hair, for the rounding of the two matrices in a row.
        box.bound = std::max(0.0, std::sqrt(squared) - 1e-9);
    };

    std::priority_queue<Box, std::vector<Box>, std::greater<>> boxes;
    boxes.push({0, {0, 0, 0}, {255, 255, 255}});
    std::optional<ColourValue> best;
    double bestDistance = 0;
    const auto before = [](ColourValue a, ColourValue b) {
        return std::array{Red(a), Green(a), Blue(a)} < std::array{Red(b), Green(b), Blue(b)};
    };
    while (!boxes.empty()) {
        const Box box = boxes.top();
        boxes.pop();
        // Equal distances still count, for the order of (R, G, B).
        if (best && box.bound > bestDistance)
            break;
        // A small box: each of its colours, rather than more boxes.
        const int volume = (box.high[0] - box.low[0] + 1) * (box.high[1] - box.low[1] + 1) *
                           (box.high[2] - box.low[2] + 1);
        if (volume <= kSmallBox) {
            for (int r = box.low[0]; r <= box.high[0]; ++r) {
                for (int g = box.low[1]; g <= box.high[1]; ++g) {
                    for (int b = box.low[2]; b <= box.high[2]; ++b) {
                        // Clear of the thresholds the table decides; near them,
                        // ContrastRatio itself.
                        const double y = luminanceOf({r, g, b});
                        if (y > darkest + 1e-9 && y < lightest - 1e-9)
                            continue;
                        const ColourValue colour = Compose(r, g, b);
                        if (((y > darkest - 1e-9 && y <= darkest + 1e-9) ||
                             (y >= lightest - 1e-9 && y < lightest + 1e-9)) &&
                            ContrastRatio(colour, other) < target)
                            continue;
                        const double distance = DeltaEOk(OklabOf(colour), from);
                        if (!best || distance < bestDistance ||
                            (distance == bestDistance && before(colour, *best))) {
                            best = colour;
                            bestDistance = distance;
                        }
                    }
                }
            }
            continue;
        }
        // Halve the longest side.
        std::size_t axis = 0;
        for (std::size_t k = 1; k < 3; ++k) {
            if (box.high[k] - box.low[k] > box.high[axis] - box.low[axis])
                axis = k;
        }
        const int middle = (box.low[axis] + box.high[axis]) / 2;
        Box lower = box;
        Box upper = box;
        lower.high[axis] = middle;
        upper.low[axis] = middle + 1;
        for (Box* half : {&lower, &upper}) {
            if (!shrink(*half))
                continue;
            boundOf(*half);
            if (!best || half->bound <= bestDistance)
                boxes.push(*half);
        }
    }
    return best;
}

} // namespace tintbox
