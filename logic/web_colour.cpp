/*
 * Writes a colour as "#" and six upper-case hex digits, and builds a CSS declaration pair from two
 * such strings.
 */
#include "web_colour.h"

namespace tintbox {

std::string WebColour(ColourValue colour) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    // The low byte comes out first, so the red channel leads: 0x563412 gives "#123456".
    for (const int shift : {0, 8, 16}) {
        const int channel = (colour >> shift) & 0xFF;
        text += kDigits[channel >> 4];
        text += kDigits[channel & 0xF];
    }
    return text;
}

std::string CssPair(ColourValue text, ColourValue background) {
    return "color: " + WebColour(text) + "; background-color: " + WebColour(background) + ";";
}

} // namespace tintbox
