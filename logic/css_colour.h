#pragma once

// One colour value as CSS Color 4 writes it: hex with 3, 4, 6 or 8 digits;
// rgb()/rgba() and hsl()/hsla() in the comma and the space forms; hwb(),
// lab(), lch(), oklab(), oklch(); color() in srgb, srgb-linear, display-p3,
// xyz, xyz-d65 and xyz-d50; the 148 named colours and "transparent"; in any
// letter case, with "none" and the units CSS allows where it allows them.
//
// It reads the value alone, as ASCII: the declarations, quotes and full-width
// forms that people paste around a colour are colour_text.h's business, and
// bringing the colour to 8-bit sRGB is too. It reads no calc(), no relative
// colours, no var() and no system colours.

#include "colour_spaces.h"

#include <optional>
#include <string>
#include <string_view>

namespace tintbox {

// A colour in gamma-encoded sRGB, outside 0 to 1 where it is outside the
// sRGB gamut, and its alpha, 0 to 1.
struct CssColour {
    Triple srgb;
    double alpha = 1;
};

// The colour, or why text is not one, in words for the user.
struct CssReading {
    std::optional<CssColour> colour;
    std::string why;
};

CssReading ReadCssColour(std::string_view text);

// A named colour, by its name in lower case, as 0xRRGGBB.
std::optional<unsigned> NamedColour(std::string_view name);

// The start of text for a message about it: at most a few characters,
// never cut inside a UTF-8 sequence, "…" where it was cut.
std::string Snippet(std::string_view text);

} // namespace tintbox
