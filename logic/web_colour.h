#pragma once

// Colours as text for other programs: the web form "#RRGGBB", the CSS pair
// of a text and a background colour, and reading a colour back from text a
// user copied. Pure functions; they know nothing of clipboards or controls.

#include "colour.h"

#include <optional>
#include <string>
#include <string_view>

namespace tintbox {

// "#RRGGBB": upper case, always two digits a channel.
std::string WebColour(ColourValue colour);

// "color: #RRGGBB; background-color: #RRGGBB;", the text colour first.
std::string CssPair(ColourValue text, ColourValue background);

// A colour from "#RGB", "#RRGGBB", "RRGGBB" or "rgb(R, G, B)" with decimal
// channels 0 to 255, in any letter case, with optional spaces inside the
// parentheses and white space around the whole. Anything else, an alpha,
// extra text or a second colour among them, is no colour.
std::optional<ColourValue> ParseColour(std::string_view text);

} // namespace tintbox
