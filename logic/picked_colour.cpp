/*
 * Small pure helpers for the screen picker. They turn a portal's channels into a colour, map a
 * pick command to the role it sets, replace one colour of a pair, and word the loupe's line.
 */
#include "picked_colour.h"

#include "colour_spaces.h"
#include "contrast.h"
#include "web_colour.h"

#include <cmath>

namespace tintbox {

std::optional<ColourValue> PortalColour(double red, double green, double blue) {
    // A NaN channel gives no colour. Rounding and clamping of the other channels are left to
    // RoundedColour.
    if (std::isnan(red) || std::isnan(green) || std::isnan(blue))
        return std::nullopt;
    return RoundedColour({red, green, blue});
}

std::optional<PickRole> PickRoleOf(ColourCommand command) {
    if (command == ColourCommand::PickBackground)
        return PickRole::Background;
    if (command == ColourCommand::PickText)
        return PickRole::Text;
    // Every other command, pastes included, takes nothing from the screen.
    return std::nullopt;
}

ColourValue OtherColour(const ColourPair& pair, PickRole role) {
    return role == PickRole::Background ? pair.text : pair.background;
}

ColourPair WithTaken(const ColourPair& pair, PickRole role, ColourValue taken) {
    return role == PickRole::Background ? ColourPair{taken, pair.text}
                                        : ColourPair{pair.background, taken};
}

std::string PickedLine(PickRole role, ColourValue under, ColourValue other) {
    // The line names the colour that stays, which is the text colour when the background is
    // picked. It therefore reads as the contrast the pick would give.
    const char* otherName = role == PickRole::Background ? "文字色 " : "背景色 ";
    return WebColour(under) + "　" + otherName + WebColour(other) + " とのコントラスト比 " +
           RatioText(ContrastRatio(under, other));
}

} // namespace tintbox
