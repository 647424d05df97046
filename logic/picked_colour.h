#pragma once

// A colour taken from the screen: the desktop portal's channels as 8-bit
// values, and what the picker says of the colour under it before it is
// taken. Pure functions; they read no screen and know nothing of windows.

#include "colour.h"
#include "colour_pair.h"
#include "pair_commands.h"

#include <optional>
#include <string>

namespace tintbox {

// A portal's colour, three doubles from 0 to 1, each rounded to the nearest
// of 0 to 255 (0.5 is 128, 0.999 is 255), never cut; a channel a hair outside
// 0 to 1 is clamped. None where a channel is no number at all.
std::optional<ColourValue> PortalColour(double red, double green, double blue);

// Which colour of the pair a pick sets.
enum class PickRole { Background, Text };

// What a command takes from the screen, if it takes anything.
std::optional<PickRole> PickRoleOf(ColourCommand command);

// The colour of the pair a pick for role leaves as it is.
ColourValue OtherColour(const ColourPair& pair, PickRole role);

// The pair with the colour of role replaced by taken.
ColourPair WithTaken(const ColourPair& pair, PickRole role, ColourValue taken);

// What the loupe says, and a screen reader hears, of the colour under it:
// "#FFCC00　文字色 #000000 とのコントラスト比 13.88:1" for a background,
// "… 背景色 #FFFFFF との …" for a text colour.
std::string PickedLine(PickRole role, ColourValue under, ColourValue other);

} // namespace tintbox
