#include "picked_colour.h"

#include "contrast.h"
#include "web_colour.h"

#include <algorithm>
#include <cmath>

namespace tintbox {

std::optional<ColourValue> PortalColour(double red, double green, double blue) {
    ColourValue colour = 0;
    int shift = 0;
    for (const double channel : {red, green, blue}) {
        if (std::isnan(channel))
            return std::nullopt;
        colour |= static_cast<ColourValue>(std::lround(std::clamp(channel, 0.0, 1.0) * 255))
                  << shift;
        shift += 8;
    }
    return colour;
}

std::string PickedLine(PickRole role, ColourValue under, ColourValue other) {
    const char* otherName = role == PickRole::Background ? "文字色 " : "背景色 ";
    return WebColour(under) + "　" + otherName + WebColour(other) + " とのコントラスト比 " +
           RatioText(ContrastRatio(under, other));
}

} // namespace tintbox
