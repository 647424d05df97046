#pragma once

// Colour values and the text forms of one channel.
//
// These are pure functions: they compose a colour value from three channel
// values and render one channel value as decimal or hexadecimal text. They know
// nothing of windows, controls or where a value came from.

#include <cstdint>
#include <string>

namespace tintbox {

// One scroll bar's value. The controls keep it within 0 to 255.
using ChannelValue = std::int16_t;

// red in bits 0-7, green in bits 8-15, blue in bits 16-23, zero above: the
// layout of a Windows COLORREF, always an explicit colour, never a system one.
using ColourValue = std::int32_t;

// red + 256 * green + 65536 * blue. Channels within 0 to 255 never overlap.
ColourValue ComposeColour(ChannelValue red, ChannelValue green, ChannelValue blue);

// Base 10, no padding, no sign for the values a channel can hold: 0 -> "0".
std::string DecimalText(ChannelValue value);

// Base 16 with upper-case letters, no prefix, no padding: 10 -> "A", 0 -> "0".
std::string HexText(ChannelValue value);

} // namespace tintbox
