#include "colour.h"

#include <array>
#include <charconv>

namespace tintbox {

ColourValue ComposeColour(ChannelValue red, ChannelValue green, ChannelValue blue) {
    // Unsigned arithmetic keeps a value outside 0 to 255 well defined; the
    // controls never produce one, and inside that range the result is the same.
    const auto r = static_cast<std::uint32_t>(red);
    const auto g = static_cast<std::uint32_t>(green);
    const auto b = static_cast<std::uint32_t>(blue);
    return static_cast<ColourValue>(r + 256u * g + 65536u * b);
}

namespace {

std::string Render(ChannelValue value, int base) {
    std::array<char, 8> digits{};
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, base);
    (void)error; // Eight places hold any 16-bit value in base 10 or 16.
    std::string text(digits.data(), end);
    for (char& c : text) {
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

} // namespace

std::string DecimalText(ChannelValue value) {
    return Render(value, 10);
}

std::string HexText(ChannelValue value) {
    return Render(value, 16);
}

} // namespace tintbox
