#pragma once

// Colours as text for other programs: the web form "#RRGGBB" and the CSS
// pair of a text and a background colour. Reading colours back is
// colour_text.h's. Pure functions; they know nothing of clipboards or controls.

#include "colour.h"

#include <string>

namespace tintbox {

// "#RRGGBB": upper case, always two digits a channel.
std::string WebColour(ColourValue colour);

// "color: #RRGGBB; background-color: #RRGGBB;", the text colour first.
std::string CssPair(ColourValue text, ColourValue background);

} // namespace tintbox
