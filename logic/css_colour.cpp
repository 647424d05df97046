/*
 * Reads one CSS colour value into sRGB channels and an alpha, or into a reason it cannot.
 * ReadCssColour trims the text and chooses the reading: "#" digits go to ReadHex, a bare name to
 * the named table or "transparent", and a known function name with its parenthesised arguments to
 * ReadFunction. ReadFunction splits the arguments with Tokens, separates the components from the
 * alpha by comma or slash syntax, and checks each component with ValueOf under per-function rules.
 * It then clamps the components and converts them to sRGB. Every colour leaves through Read, which
 * refuses non-finite channels, and every failure leaves through Refused; Snippet shortens the
 * quoted text.
 */
#include "css_colour.h"

#include "ascii_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace tintbox {

namespace {

using namespace ascii;

// rgb is written 0xRRGGBB, red in the high byte, as ReadCssColour unpacks it.
struct NamedEntry {
    std::string_view name;
    unsigned rgb;
};

// CSS Color 4, section "Named colors", in alphabetical order.
constexpr std::array<NamedEntry, 148> kNamedColours{{
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
}};
// NamedColour's binary search needs this order, so an entry added out of place fails the build; an
// entry too few would leave an empty name at the end, which also fails here.
static_assert(std::is_sorted(kNamedColours.begin(), kNamedColours.end(),
                             [](const NamedEntry& a, const NamedEntry& b) {
                                 return a.name < b.name;
                             }));

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// Digits are allowed, so "rgb2" reads as one name and then matches no colour or function.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '-' || c == '_';
}

CssReading Refused(std::string why) {
    return {std::nullopt, std::move(why)};
}
// Channels outside 0 to 1 pass through unchanged; only infinities and NaN are refused. Alpha is
// not checked here, so callers pass it already in range.
CssReading Read(const Triple& srgb, double alpha = 1) {
    // Numbers far outside a space's range overflow its conversion.
    if (!std::all_of(srgb.begin(), srgb.end(), [](double v) { return std::isfinite(v); }))
        return Refused("数が大きすぎて色になりません");
    return {CssColour{srgb, alpha}, {}};
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; text without its "#".
CssReading ReadHex(std::string_view digits) {
    const bool allHex =
        std::all_of(digits.begin(), digits.end(), [](char c) { return HexDigit(c) >= 0; });
    if (!allHex ||
        (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8))
        return Refused("「#" + Snippet(digits) + "」は16進の色ではありません（3、4、6、8 桁）");
    // Three or four digits give one digit per channel, six or eight give two.
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    // Alpha stays 255, opaque, when only three channels are written.
    std::array<double, 4> channels{0, 0, 0, 255};
    for (std::size_t channel = 0; channel < digits.size() / width; ++channel) {
        int value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value = value * 16 + HexDigit(digits[channel * width + i]);
        // One digit stands for two: "#369" is "#336699".
        channels[channel] = width == 1 ? value * 17 : value;
    }
    // "#3698": 0x33, 0x66, 0x99, 0x88 give 0.2, 0.4, 0.6 and alpha 136/255, about 0.533.
    return Read({channels[0] / 255, channels[1] / 255, channels[2] / 255}, channels[3] / 255);
}

// One component of a colour function: a number with its unit ("%", "deg"...
// or none), "none", or the separators of the two syntaxes.
struct Token {
    enum class Kind { Number, None, Comma, Slash, Name } kind;
    double value = 0;
    std::string unit; // lower case; for a Name, the name
};

// The tokens of a function's arguments, or why they cannot be read.
std::optional<std::vector<Token>> Tokens(std::string_view args, std::string& why,
                                         const std::string& function) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < args.size()) {
        const char c = args[i];
        if (IsSpace(c)) {
            ++i;
        } else if (c == ',' || c == '/') {
            tokens.push_back({c == ',' ? Token::Kind::Comma : Token::Kind::Slash, 0, {}});
            ++i;
        } else if (IsDigit(c) || c == '.' || c == '+' || c == '-') {
            // CSS's number: a sign, digits with a fraction, an exponent.
            const std::size_t start = i;
            if (c == '+' || c == '-')
                ++i;
            const std::size_t digitsStart = i;
            while (i < args.size() && IsDigit(args[i]))
                ++i;
            // A "." counts only when a digit follows it, so ".5" reads as 0.5 but "1." leaves the
            // dot, which then fails as a number of its own.
            if (i < args.size() && args[i] == '.' && i + 1 < args.size() && IsDigit(args[i + 1])) {
                ++i;
                while (i < args.size() && IsDigit(args[i]))
                    ++i;
            }
            // No digits before or after the point, as in "-", "+x" or ".", is no number.
            if (i == digitsStart) {
                why = "「" + function + "(」の中の「" + Snippet(args.substr(start)) +
                      "」は数ではありません";
                return std::nullopt;
            }
            // An "e" is an exponent only before a digit or a signed digit; otherwise it stays for
            // the unit, so "1em" is 1 with unit "em" and "1e3" is 1000.
            if (i + 1 < args.size() && (args[i] == 'e' || args[i] == 'E') &&
                (IsDigit(args[i + 1]) || ((args[i + 1] == '+' || args[i + 1] == '-') &&
                                          i + 2 < args.size() && IsDigit(args[i + 2])))) {
                i += 2;
                while (i < args.size() && IsDigit(args[i]))
                    ++i;
            }
            const std::string_view number = args.substr(start, i - start);
            Token token{Token::Kind::Number, 0, {}};
            // std::from_chars does not accept a leading "+", so it is dropped; a "-" is kept and
            // read.
            const std::string_view unsigned_ = number.front() == '+' ? number.substr(1) : number;
            const auto [end, error] =
                std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), token.value);
            // A value beyond double's range makes from_chars report an error, and the token is
            // refused.
            if (error != std::errc() || end != unsigned_.data() + unsigned_.size() ||
                !std::isfinite(token.value)) {
                why = "「" + function + "(」の中の「" + Snippet(number) + "」は大きすぎます";
                return std::nullopt;
            }
            const std::size_t unitStart = i;
            // The unit is "%" alone or a run of ASCII letters, and may be empty; anything after
            // "%", as in "10%abc", becomes a token of its own.
            if (i < args.size() && args[i] == '%') {
                ++i;
            } else {
                while (i < args.size() &&
                       ((args[i] >= 'a' && args[i] <= 'z') || (args[i] >= 'A' && args[i] <= 'Z')))
                    ++i;
            }
            token.unit = Lower(args.substr(unitStart, i - unitStart));
            tokens.push_back(std::move(token));
        } else if (IsNameCharacter(c)) {
            const std::size_t start = i;
            while (i < args.size() && IsNameCharacter(args[i]))
                ++i;
            const std::string name = Lower(args.substr(start, i - start));
            tokens.push_back(name == "none" ? Token{Token::Kind::None, 0, {}}
                                            : Token{Token::Kind::Name, 0, name});
        } else {
            // Any other character, such as a nested "(" or "#", stops the reading, quoting the
            // rest from there.
            why = "「" + function + "(」の中の「" + Snippet(args.substr(i)) + "」は読めません";
            return std::nullopt;
        }
    }
    return tokens;
}

// What a component may be, and what 100% and "none" stand for.
struct Component {
    // percentOnly is used for the comma syntax of hsl(); numberOnly is used for comma rgb()
    // written with numbers.
    enum class Kind { Plain, Hue } kind = Kind::Plain;
    double percentScale = 1;  // the value that 100% stands for
    bool percentOnly = false; // in the comma syntax of hsl()
    bool numberOnly = false;
};

std::optional<double> ValueOf(const Token& token, const Component& component, bool legacy,
                              std::string& why, const std::string& function) {
    // "none" is 0 in the space syntax and refused in the comma syntax.
    if (token.kind == Token::Kind::None) {
        if (legacy) {
            why = "「none」はカンマで区切る「" + function + "(」には使えません";
            return std::nullopt;
        }
        return 0.0;
    }
    // A Name, a comma or a slash where a value belongs is refused, with the name quoted when there
    // is one.
    if (token.kind != Token::Kind::Number) {
        why = token.kind == Token::Kind::Name
                  ? "「" + function + "(」の中の「" + Snippet(token.unit) + "」は読めません"
                  : "「" + function + "(」の区切りが違います";
        return std::nullopt;
    }
    // A percentage scales to the component's range: 50% with percentScale 255 gives 127.5. Hues
    // never take a percentage.
    if (token.unit == "%" && !component.numberOnly && component.kind != Component::Kind::Hue)
        return token.value / 100 * component.percentScale;
    // A bare number is taken as it stands, in degrees for a hue, unless the component needs a
    // percentage.
    if (token.unit.empty() && !component.percentOnly)
        return token.value;
    if (component.kind == Component::Kind::Hue) {
        // Each angle unit in degrees: 100grad is 90, 0.5turn is 180, and 1rad is about 57.3.
        constexpr std::pair<std::string_view, double> kAngles[] = {
            {"deg", 1}, {"grad", 0.9}, {"rad", 180 / std::numbers::pi}, {"turn", 360}};
        for (const auto& [unit, degrees] : kAngles) {
            if (token.unit == unit)
                return token.value * degrees;
        }
    }
    // An empty unit reaches here only for a percentOnly component, so the reason asks for "%"; any
    // other unit is named as not allowed.
    why = "「" + function + "(」の中の数に「" + (token.unit.empty() ? "%" : token.unit) +
          (token.unit.empty() ? "」が要ります" : "」は使えません");
    return std::nullopt;
}

// The three components of a colour function and its alpha, in either syntax.
struct Arguments {
    std::array<double, 3> values{};
    double alpha = 1;
};

// The spaces of color() that this reads, each to sRGB.
struct ColorSpace {
    std::string_view name;
    Triple (*toSrgb)(const Triple&);
};
// "xyz" and "xyz-d65" share one conversion; "srgb" passes the channels through as they are.
constexpr ColorSpace kColorSpaces[] = {
    {"srgb", [](const Triple& rgb) { return rgb; }},
    {"srgb-linear", SrgbFromLinear},
    {"display-p3", SrgbFromDisplayP3},
    {"a98-rgb", SrgbFromA98Rgb},
    {"prophoto-rgb", SrgbFromProphotoRgb},
    {"rec2020", SrgbFromRec2020},
    {"xyz", SrgbFromXyzD65},
    {"xyz-d65", SrgbFromXyzD65},
    {"xyz-d50", SrgbFromXyzD50},
};

CssReading ReadFunction(const std::string& function, std::string_view args) {
    std::string why;
    const std::optional<std::vector<Token>> parsed = Tokens(args, why, function);
    if (!parsed)
        return Refused(why);
    std::vector<Token> tokens = *parsed;

    Triple (*toSrgb)(const Triple&) = nullptr;
    // In color() the first token must name a space from kColorSpaces; it is removed so that the
    // rest splits like any other function's arguments.
    if (function == "color") {
        if (tokens.empty() || tokens.front().kind != Token::Kind::Name)
            return Refused("「color(」の後に色空間の名前がありません");
        for (const ColorSpace& space : kColorSpaces) {
            if (tokens.front().unit == space.name)
                toSrgb = space.toSrgb;
        }
        if (!toSrgb)
            return Refused("「color(" + Snippet(tokens.front().unit) + "」の色空間は読めません");
        tokens.erase(tokens.begin());
    }

    // A single comma anywhere puts the whole argument list in the comma syntax.
    const bool legacy = std::any_of(tokens.begin(), tokens.end(),
                                    [](const Token& t) { return t.kind == Token::Kind::Comma; });
    const bool rgb = function == "rgb" || function == "rgba";
    const bool hsl = function == "hsl" || function == "hsla";
    // Only rgb(), rgba(), hsl() and hsla() accept commas, so "color(srgb 1, 0, 0)" is refused.
    if (legacy && !rgb && !hsl)
        return Refused("「" + function + "(」の数はカンマではなく空白で区切ります");

    // Split into the components and the alpha.
    std::vector<Token> components;
    std::optional<Token> alpha;
    if (legacy) {
        // Values must sit at even positions and commas at odd ones: "rgb(1,,2,3)" puts a comma at
        // position 2 and is refused.
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const bool separator = i % 2 == 1;
            if (separator != (tokens[i].kind == Token::Kind::Comma))
                return Refused("「" + function + "(」の数はカンマで1つずつ区切ります");
            if (!separator)
                components.push_back(tokens[i]);
        }
        if (!tokens.empty() && tokens.back().kind == Token::Kind::Comma)
            return Refused("「" + function + "(」の最後のカンマの後に数がありません");
        // Four values in the comma syntax make the fourth the alpha; five fail the count below.
        if (components.size() == 4) {
            alpha = components.back();
            components.pop_back();
        }
    } else {
        // In the space syntax the components run up to the first "/", after which exactly one
        // token, the alpha, may follow.
        const auto slash = std::find_if(tokens.begin(), tokens.end(), [](const Token& t) {
            return t.kind == Token::Kind::Slash;
        });
        components.assign(tokens.begin(), slash);
        if (slash != tokens.end()) {
            if (std::next(slash) == tokens.end() || std::next(slash, 2) != tokens.end())
                return Refused("「" + function + "(」の「/」の後には不透明度を1つ書きます");
            alpha = *std::next(slash);
        }
    }
    // "rgb()" gets its own reason; "rgb(1 2)" or "rgb(1 2 3 4)" fail the count instead.
    if (components.empty())
        return Refused("「" + function + "(」の後に数がありません");
    if (components.size() != 3)
        return Refused("「" + function + "(」には数が3つ要ります");

    // What each component may be, per function.
    using Kind = Component::Kind;
    std::array<Component, 3> kinds{};
    // In the comma syntax the first component decides: "rgb(50%, 128, 0)" makes 128 need a "%" and
    // is refused. The space syntax may mix numbers and percentages, and 100% is 255 in both.
    if (rgb) {
        // The comma syntax takes all numbers or all percentages.
        const bool percents = components[0].unit == "%";
        for (Component& kind : kinds) {
            kind.percentScale = 255;
            kind.percentOnly = legacy && percents;
            kind.numberOnly = legacy && !percents;
        }
    } else if (hsl || function == "hwb") {
        // Saturation and lightness, or whiteness and blackness, run 0 to 100 with 100% as 100.
        // They must be percentages in the comma syntax, which only hsl() can use here.
        kinds = {Component{Kind::Hue}, Component{Kind::Plain, 100, legacy},
                 Component{Kind::Plain, 100, legacy}};
    } else if (function == "lab") {
        // For color() the kinds stay at their defaults: plain components on which 100% is 1.
        kinds = {Component{Kind::Plain, 100}, Component{Kind::Plain, 125},
                 Component{Kind::Plain, 125}};
    } else if (function == "lch") {
        kinds = {Component{Kind::Plain, 100}, Component{Kind::Plain, 150}, Component{Kind::Hue}};
    } else if (function == "oklab") {
        kinds = {Component{Kind::Plain, 1}, Component{Kind::Plain, 0.4},
                 Component{Kind::Plain, 0.4}};
    } else if (function == "oklch") {
        kinds = {Component{Kind::Plain, 1}, Component{Kind::Plain, 0.4}, Component{Kind::Hue}};
    }
    Arguments values;
    for (std::size_t i = 0; i < 3; ++i) {
        // The first component that fails returns its reason; later ones are not examined.
        const std::optional<double> value = ValueOf(components[i], kinds[i], legacy, why, function);
        if (!value)
            return Refused(why);
        values.values[i] = *value;
    }
    if (alpha) {
        const std::optional<double> value =
            ValueOf(*alpha, Component{Kind::Plain, 1}, legacy, why, function);
        if (!value)
            return Refused(why);
        // "/ 150%" gives 1 and "/ -0.2" gives 0.
        values.alpha = std::clamp(*value, 0.0, 1.0);
    }

    auto& [a, b, c] = values.values;
    // color()'s components go unclamped to its space's conversion, so values outside the space
    // pass through and only non-finite results are refused.
    if (toSrgb)
        return Read(toSrgb({a, b, c}), values.alpha);
    // "rgb(300 -5 128)" clamps to 255, 0 and 128, giving 1, 0 and about 0.502.
    if (rgb)
        return Read({std::clamp(a, 0.0, 255.0) / 255, std::clamp(b, 0.0, 255.0) / 255,
                     std::clamp(c, 0.0, 255.0) / 255},
                    values.alpha);
    // The hue goes unclamped to SrgbFromHsl; only saturation and lightness are limited to 0 to 100
    // and made fractions.
    if (hsl)
        return Read(
            SrgbFromHsl(a, std::clamp(b, 0.0, 100.0) / 100, std::clamp(c, 0.0, 100.0) / 100),
            values.alpha);
    if (function == "hwb")
        return Read(
            SrgbFromHwb(a, std::clamp(b, 0.0, 100.0) / 100, std::clamp(c, 0.0, 100.0) / 100),
            values.alpha);
    // Lightness is clamped, but a and b are left free, and in lch() chroma is only kept from going
    // negative.
    if (function == "lab")
        return Read(SrgbFromLab({std::clamp(a, 0.0, 100.0), b, c}), values.alpha);
    if (function == "lch")
        return Read(SrgbFromLch({std::clamp(a, 0.0, 100.0), std::max(b, 0.0), c}), values.alpha);
    if (function == "oklab")
        return Read(SrgbFromOklab({std::clamp(a, 0.0, 1.0), b, c}), values.alpha);
    // Every other name in kFunctions has returned above, and color() returns through toSrgb, so
    // only oklch() reaches here.
    return Read(SrgbFromOklch({std::clamp(a, 0.0, 1.0), std::max(b, 0.0), c}), values.alpha);
}

// The function names ReadCssColour accepts before "(", after lower-casing.
constexpr std::string_view kFunctions[] = {"rgb", "rgba", "hsl",   "hsla",  "hwb",
                                           "lab", "lch",  "oklab", "oklch", "color"};

} // namespace

std::optional<unsigned> NamedColour(std::string_view name) {
    // The search compares bytes exactly, so the name must already be lower case, as ReadCssColour
    // makes it.
    const auto found = std::lower_bound(
        kNamedColours.begin(), kNamedColours.end(), name,
        [](const NamedEntry& entry, std::string_view key) { return entry.name < key; });
    if (found == kNamedColours.end() || found->name != name)
        return std::nullopt;
    return found->rgb;
}

std::string Snippet(std::string_view text) {
    constexpr std::size_t kLongest = 24;
    if (text.size() <= kLongest)
        return std::string(text);
    // A text over 24 bytes is cut at byte 24. That byte exists because the text is longer, and
    // stepping back over UTF-8 continuation bytes keeps a multi-byte character whole: one that
    // spans bytes 23 to 25 is dropped entirely.
    std::size_t end = kLongest;
    // Back to the start of a UTF-8 sequence.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end)) + "…";
}

CssReading ReadCssColour(std::string_view text) {
    text = Trimmed(text);
    if (text.empty())
        return Refused("色がありません");
    // Everything after "#" must be hex digits, so "# fff" is refused by ReadHex.
    if (text.front() == '#')
        return ReadHex(text.substr(1));
    std::size_t end = 0;
    while (end < text.size() && IsNameCharacter(text[end]))
        ++end;
    if (end == 0)
        return Refused("「" + Snippet(text) + "」は色として読めません");
    // Names are read case-insensitively: "RED" and "Rgb(" are accepted.
    const std::string name = Lower(text.substr(0, end));
    if (end == text.size()) {
        // "transparent" is black with alpha 0.
        if (name == "transparent")
            return Read({0, 0, 0}, 0);
        if (const std::optional<unsigned> rgb = NamedColour(name))
            return Read(
                {(*rgb >> 16) / 255.0, ((*rgb >> 8) & 0xFF) / 255.0, (*rgb & 0xFF) / 255.0});
        return Refused("「" + Snippet(text) + "」という色の名前はありません");
    }
    std::string_view rest = text.substr(end);
    // The "(" must follow the name at once, so "rgb (1 2 3)" is refused here.
    if (rest.front() != '(')
        return Refused("「" + Snippet(text) + "」は色として読めません");
    if (std::find(std::begin(kFunctions), std::end(kFunctions), name) == std::end(kFunctions))
        return Refused("「" + Snippet(name) + "(」は色の関数ではありません");
    const std::size_t close = rest.find(')');
    // calc(), var() and the like inside: not read.
    if (const std::size_t inner = rest.find('(', 1); inner < close) {
        std::size_t start = inner;
        while (start > 1 && IsNameCharacter(rest[start - 1]))
            --start;
        return Refused("「" + name + "(」の中で「" + Snippet(rest.substr(start, inner - start)) +
                       "(」は使えません");
    }
    if (close == std::string_view::npos)
        return Refused("「" + name + "(」を閉じる「)」がありません");
    // Nothing may follow the ")": "rgb(1 2 3);" is refused for its ";".
    if (close + 1 != rest.size())
        return Refused("「" + name + "(…)」の後に「" + Snippet(rest.substr(close + 1)) +
                       "」があります");
    return ReadFunction(name, rest.substr(1, close - 1));
}

} // namespace tintbox
