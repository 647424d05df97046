#include "web_colour.h"

#include <array>
#include <cstddef>

namespace tintbox {

namespace {

constexpr std::string_view kSpace = " \t\r\n\v\f";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

ColourValue FromChannels(const std::array<int, 3>& rgb) {
    return ComposeColour(static_cast<ChannelValue>(rgb[0]), static_cast<ChannelValue>(rgb[1]),
                         static_cast<ChannelValue>(rgb[2]));
}

// "RGB" or "RRGGBB" in hexadecimal, nothing else.
std::optional<ColourValue> ParseHex(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 6)
        return std::nullopt;
    const std::size_t width = digits.size() / 3;
    std::array<int, 3> rgb{};
    for (std::size_t channel = 0; channel < 3; ++channel) {
        int value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const int digit = HexDigit(digits[channel * width + i]);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + digit;
        }
        // One digit stands for two: "#369" is "#336699".
        rgb[channel] = width == 1 ? value * 17 : value;
    }
    return FromChannels(rgb);
}

// "rgb(R, G, B)" with decimal channels 0 to 255 and spaces anywhere inside.
std::optional<ColourValue> ParseRgb(std::string_view text) {
    constexpr std::string_view kOpen = "rgb(";
    if (text.size() < kOpen.size() + 1 || text.back() != ')')
        return std::nullopt;
    for (std::size_t i = 0; i < kOpen.size(); ++i) {
        if ((text[i] | 0x20) != kOpen[i]) // any letter case
            return std::nullopt;
    }
    std::string_view inside = text.substr(kOpen.size(), text.size() - kOpen.size() - 1);
    std::array<int, 3> rgb{};
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const std::size_t comma = inside.find(',');
        const bool last = channel == 2;
        if (last != (comma == std::string_view::npos))
            return std::nullopt;
        const std::string_view number = Trimmed(inside.substr(0, comma));
        if (number.empty() || number.size() > 3)
            return std::nullopt;
        int value = 0;
        for (const char c : number) {
            if (c < '0' || c > '9')
                return std::nullopt;
            value = value * 10 + (c - '0');
        }
        if (value > 255)
            return std::nullopt;
        rgb[channel] = value;
        if (!last)
            inside.remove_prefix(comma + 1);
    }
    return FromChannels(rgb);
}

} // namespace

std::string WebColour(ColourValue colour) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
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

std::optional<ColourValue> ParseColour(std::string_view text) {
    text = Trimmed(text);
    if (text.empty())
        return std::nullopt;
    if (text.front() == '#')
        return ParseHex(text.substr(1));
    if (text.size() == 6)
        return ParseHex(text);
    return ParseRgb(text);
}

} // namespace tintbox
