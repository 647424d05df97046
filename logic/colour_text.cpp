/*
 * Finds the text and background colours in pasted text. ReadColoursInText folds the characters
 * listed in kCompatibilityAscii to ASCII, drops comments and one pair of quotes, keeps what lies
 * between a rule's braces, and splits at semicolons. A piece with a property before any
 * parenthesis sets a text or background colour; any other piece is tried as bare colours, with
 * programmers' forms tried before CSS. If nothing is found, the first recorded reason becomes the
 * message. ShownOver gamut-maps one colour and blends it over another into 8 bits, with a note.
 */
#include "colour_text.h"

#include "ascii_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace tintbox {

namespace {

using namespace ascii;

struct CompatibilityRange {
    char32_t first;
    char32_t last;
    std::string_view ascii; // of first; each next character maps to the next one
};

// CompatibilityToAscii looks entries up with upper_bound on first, so they must be sorted by first
// and must not overlap.
constexpr CompatibilityRange kCompatibilityAscii[] = {
#include "compatibility_ascii.inc"
};

bool StartsWithNoCase(std::string_view text, std::string_view start) {
    if (text.size() < start.size())
        return false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        // OR-ing 0x20 lowers an ASCII capital ('X' becomes 'x'), so start must be written in lower
        // case.
        if ((text[i] | 0x20) != start[i])
            return false;
    }
    return true;
}

// The length of the UTF-8 sequence at text[i] and its code point; one byte
// and no code point for a byte that starts no sequence.
std::size_t Decode(std::string_view text, std::size_t i, char32_t& point) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    // Lead bytes below 0x80 start one byte, 0xC0 and up two, 0xE0 and up three, and 0xF0 and up
    // four; a continuation byte 0x80 to 0xBF gives 0.
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    // A bad lead, a sequence cut short by the end, or a missing continuation byte yields U+FFFD
    // and a length of one, so the caller steps past only that byte.
    if (length == 0 || i + length > text.size()) {
        point = 0xFFFD;
        return 1;
    }
    // The mask keeps the lead's payload bits: for length 3 it is 0xFF >> 4 = 0x0F, so lead 0xE3
    // starts at 3, and each continuation adds six bits.
    point = static_cast<char32_t>(length == 1 ? lead : lead & (0xFFu >> (length + 1)));
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            point = 0xFFFD;
            return 1;
        }
        point = (point << 6) | (byte(i + k) & 0x3F);
    }
    return length;
}

// Splits text at each separator outside parentheses.
std::vector<std::string_view> SplitOutsideParentheses(std::string_view text,
                                                      std::string_view separators) {
    std::vector<std::string_view> parts;
    // depth never drops below zero, so a stray ')' can't hide later separators; separators inside
    // parentheses, like the commas in rgb(1, 2, 3), don't split.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')')
            depth = std::max(0, depth - 1);
        else if (depth == 0 && separators.find(text[i]) != std::string_view::npos) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(text.substr(start));
    std::erase_if(parts, [](std::string_view part) { return Trimmed(part).empty(); });
    return parts;
}

// Strips one pair of the quotes that people paste around a value.
std::string_view Unquoted(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> kQuotes[] = {
        {"\"", "\""}, {"'", "'"}, {"`", "`"}, {"“", "”"}, {"‘", "’"}, {"「", "」"}, {"『", "』"}};
    for (const auto& [open, close] : kQuotes) {
        // Some marks take more than one byte in UTF-8, so sizes are compared; a text no longer
        // than both marks together, such as a lone '"', stays as it is.
        if (text.size() >= open.size() + close.size() && text.starts_with(open) &&
            text.ends_with(close))
            return Trimmed(text.substr(open.size(), text.size() - open.size() - close.size()));
    }
    return text;
}

CssColour FromRgb(unsigned red, unsigned green, unsigned blue) {
    return {{red / 255.0, green / 255.0, blue / 255.0}, 1};
}

// "0xRRGGBB", bare "RRGGBB", "R, G, B" or "R G B"; nothing else.
std::optional<CssColour> ReadProgrammersForm(std::string_view text) {
    // Exactly six hex digits are needed: 'FF8000' gives red 255, green 128, blue 0.
    const auto hexOf = [](std::string_view digits) -> std::optional<CssColour> {
        if (digits.size() != 6 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return HexDigit(c) >= 0; }))
            return std::nullopt;
        const unsigned value = static_cast<unsigned>(std::stoul(std::string(digits), nullptr, 16));
        return FromRgb(value >> 16, (value >> 8) & 0xFF, value & 0xFF);
    };
    // A '0x' prefix commits to hex, so '0x12345' fails without trying the comma form.
    if (StartsWithNoCase(text, "0x"))
        return hexOf(text.substr(2));
    if (std::optional<CssColour> hex = hexOf(text))
        return hex;
    // Needs three parts of one to three decimal digits, each up to 255: '12, 34, 56' passes, while
    // '256 0 0' and '1.5 2 3' fail.
    const std::vector<std::string_view> parts = SplitOutsideParentheses(text, ", \t");
    if (parts.size() != 3)
        return std::nullopt;
    std::array<unsigned, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string_view part = Trimmed(parts[i]);
        if (part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        channels[i] = static_cast<unsigned>(std::stoul(std::string(part)));
        if (channels[i] > 255)
            return std::nullopt;
    }
    return FromRgb(channels[0], channels[1], channels[2]);
}

// The colours of a text without a property: one, or several side by side.
void ReadBare(std::string_view text, ColoursInText& found, std::string& why) {
    // Programmers' forms are tried before CSS, so a bare six-digit hex value or a comma triple is
    // taken as such.
    if (const std::optional<CssColour> colour = ReadProgrammersForm(text)) {
        found.bare.push_back(*colour);
        return;
    }
    CssReading reading = ReadCssColour(text);
    if (reading.colour) {
        found.bare.push_back(*reading.colour);
        return;
    }
    // "#FFF #000" or "red, blue": each part a colour.
    const std::vector<std::string_view> parts = SplitOutsideParentheses(text, ", \t\n\r");
    std::vector<CssColour> colours;
    for (const std::string_view part : parts) {
        CssReading one = ReadCssColour(part);
        if (!one.colour)
            break;
        colours.push_back(*one.colour);
    }
    // A list counts only when it has two or more parts and all of them read; the first unreadable
    // part stops the loop.
    if (parts.size() > 1 && colours.size() == parts.size()) {
        found.bare.insert(found.bare.end(), colours.begin(), colours.end());
        return;
    }
    // The reason kept comes from the single CSS reading of the whole text, and it is kept only if
    // no earlier piece set one.
    if (why.empty())
        why = std::move(reading.why);
}

// The colour of a declaration's value; for "background", of whichever of
// its parts is a colour.
std::optional<CssColour> ReadValue(std::string_view value, bool shorthand, std::string& why) {
    CssReading reading = ReadCssColour(value);
    if (reading.colour)
        return reading.colour;
    // For the background shorthand, the first space-separated part that reads as a colour is
    // taken; parentheses keep a function's arguments in one part.
    if (shorthand) {
        for (const std::string_view part : SplitOutsideParentheses(value, " \t\n\r")) {
            if (CssReading one = ReadCssColour(part); one.colour)
                return one.colour;
        }
    }
    if (why.empty())
        why = std::move(reading.why);
    return std::nullopt;
}

std::string PercentText(double fraction) {
    char text[16];
    // One decimal, with a trailing '.0' dropped: 0.5 gives '50%' and 0.125 gives '12.5%'.
    std::snprintf(text, sizeof text, "%.1f", fraction * 100);
    std::string percent = text;
    if (percent.ends_with(".0"))
        percent.resize(percent.size() - 2);
    return percent + "%";
}

} // namespace

std::string WithoutComments(std::string_view text, bool* inComment) {
    std::string kept;
    kept.reserve(text.size());
    char quote = 0;
    std::size_t i = 0;
    // A comment that an earlier line left open.
    if (inComment && *inComment) {
        const std::size_t close = text.find("*/");
        if (close == std::string_view::npos)
            return kept;
        *inComment = false;
        kept += ' ';
        i = close + 2;
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            // A quote ends at its own mark or at a newline, so an unclosed one can't run across
            // lines.
            quote = c == quote || c == '\n' ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t close = text.find("*/", i + 2);
            kept += ' ';
            if (close == std::string_view::npos) {
                if (inComment)
                    *inComment = true;
                break;
            }
            i = close + 1;
            continue;
        }
        kept += c;
    }
    return kept;
}

std::string CompatibilityToAscii(std::string_view utf8) {
    std::string ascii;
    ascii.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ascii += utf8[i++];
            continue;
        }
        char32_t point = 0;
        const std::size_t length = Decode(utf8, i, point);
        // upper_bound finds the first entry starting after point, and the entry before it covers
        // point if point is at most its last. A one-character range maps to its whole string; a
        // wider range maps by offset, so the third character of a range whose first maps to 'A'
        // becomes 'C'.
        const auto range = std::upper_bound(
            std::begin(kCompatibilityAscii), std::end(kCompatibilityAscii), point,
            [](char32_t key, const CompatibilityRange& entry) { return key < entry.first; });
        if (range != std::begin(kCompatibilityAscii) && point <= std::prev(range)->last) {
            const CompatibilityRange& entry = *std::prev(range);
            if (entry.first == entry.last)
                ascii += entry.ascii;
            else
                ascii += static_cast<char>(static_cast<char32_t>(entry.ascii.front()) +
                                           (point - entry.first));
        } else {
            ascii.append(utf8.substr(i, length));
        }
        i += length;
    }
    return ascii;
}

ColoursInText ReadColoursInText(std::string_view utf8) {
    ColoursInText found;
    if (utf8.size() > kLongestColourText) {
        found.why = "長すぎて色として読めません";
        return found;
    }
    const std::string ascii = WithoutComments(CompatibilityToAscii(utf8));
    std::string_view text = Unquoted(Trimmed(ascii));
    // A rule: the declarations between its braces.
    if (const std::size_t open = text.find('{'); open != std::string_view::npos) {
        const std::size_t close = text.rfind('}');
        text = text.substr(open + 1, close == std::string_view::npos || close < open
                                         ? std::string_view::npos
                                         : close - open - 1);
    }
    std::string why;
    for (std::string_view piece : SplitOutsideParentheses(text, ";")) {
        piece = Unquoted(Trimmed(piece));
        const std::size_t colon = piece.find(':');
        // A colon after a '(' belongs inside a value, so such a piece, like one without a colon,
        // is read as bare colours.
        if (colon == std::string_view::npos || piece.find('(') < colon) {
            ReadBare(piece, found, why);
            continue;
        }
        const std::string property = Lower(Trimmed(piece.substr(0, colon)));
        std::string_view value = Trimmed(piece.substr(colon + 1));
        // '!important' is cut only when nothing but that word, in any case, follows the '!'.
        if (const std::size_t bang = value.find('!');
            bang != std::string_view::npos && Lower(Trimmed(value.substr(bang + 1))) == "important")
            value = Trimmed(value.substr(0, bang));
        if (property == "color") {
            if (auto colour = ReadValue(value, false, why))
                found.text = colour;
        } else if (property == "background-color" || property == "background") {
            if (auto colour = ReadValue(value, property == "background", why))
                found.background = colour;
        } else if (why.empty()) {
            why = "「" + Snippet(property) + "」は文字色でも背景色でもありません";
        }
    }
    if (found.Empty())
        found.why = why.empty() ? "色がありません" : why;
    return found;
}

ShownColour ShownOver(const CssColour& colour, ColourValue beneath, std::string_view beneathName) {
    const Triple inside = GamutMap(colour.srgb);
    // Mapping changed the colour only where it moved a channel by more than
    // rounding to 8 bits would: a colour a hair outside is only clipped.
    bool outside = false;
    for (std::size_t i = 0; i < 3; ++i)
        outside = outside || std::abs(inside[i] - colour.srgb[i]) > 0.5 / 255;
    Triple shown{};
    for (std::size_t i = 0; i < 3; ++i) {
        // Byte i of beneath is its channel i in the COLORREF layout, and the result is the alpha
        // blend: half-opaque white over black gives 0.5, which rounds to 128.
        const double under = ((beneath >> (8 * i)) & 0xFF) / 255.0;
        shown[i] = colour.alpha * std::clamp(inside[i], 0.0, 1.0) + (1 - colour.alpha) * under;
    }
    ShownColour result{RoundedColour(shown), {}};
    const bool translucent = colour.alpha < 1;
    if (outside)
        result.note = translucent ? "sRGB の範囲外のため近い色に置き換え、"
                                  : "sRGB の範囲外のため近い色に置き換えた色";
    if (translucent)
        result.note += "不透明度 " + PercentText(colour.alpha) + " のため" +
                       std::string(beneathName) + "に重ねた色";
    return result;
}

} // namespace tintbox
