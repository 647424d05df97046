#pragma once

// The colours in a text that a user pasted or typed, as people copy them:
// a CSS colour value (css_colour.h) alone or in quotes, with a trailing ";",
// in a declaration "color: …", "background-color: …" or "background: …", or
// a declaration block holding a text colour and a background together;
// "0xRRGGBB", "RRGGBB", and bare "R, G, B" or "R G B" with 0-255 channels.
// Full-width and other compatibility characters are read as their NFKC
// forms: "＃ＦＦＦ" is "#FFF".
//
// And how such a colour becomes the 8-bit sRGB colour that a browser would
// show: inside the gamut by CSS Color 4's gamut mapping, over what lies
// beneath where it is translucent, then rounded. Pure functions; no
// clipboard, no control.

#include "colour.h"
#include "css_colour.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintbox {

// A longer text is no colour, and is not read: a reader of the clipboard
// may pass only its first kLongestColourText + 1 bytes.
inline constexpr std::size_t kLongestColourText = 16 * 1024;

struct ColoursInText {
    std::optional<CssColour> text;       // from "color:"
    std::optional<CssColour> background; // from "background-color:" or "background:"
    std::vector<CssColour> bare;         // colours without a property
    std::string why;                     // why there is none, where there is none

    bool Empty() const { return !text && !background && bare.empty(); }
};

ColoursInText ReadColoursInText(std::string_view utf8);

// The text with every character whose NFKC form is ASCII replaced by that
// form; other characters are left as they are.
std::string CompatibilityToAscii(std::string_view utf8);

// CSS comments, each as one space, as CSS reads them between tokens; an
// unclosed one runs to the end. A quoted string, which ends at its line's
// end, keeps what looks like one. Line by line, inComment carries a comment
// left open at one line's end into the next.
std::string WithoutComments(std::string_view text, bool* inComment = nullptr);

// What a CSS colour shows as in 8-bit sRGB, and in words what the rules
// changed: nothing, its alpha (composited over beneath) or its gamut.
struct ShownColour {
    ColourValue colour = 0;
    std::string note; // empty when the colour was opaque and inside sRGB
};

// beneathName says in words what lies beneath: "白" for the page, "背景色".
ShownColour ShownOver(const CssColour& colour, ColourValue beneath, std::string_view beneathName);

} // namespace tintbox
