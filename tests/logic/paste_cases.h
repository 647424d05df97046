#pragma once

// Texts as users paste them, each with the pair that its paste sets from
// black text on white, or the words of its refusal: one form of each kind,
// for the windows' tests through the real clipboard.
// The logic's own table (colour_text_test.cpp) holds every form.

#include "pair_commands.h"

#include <array>

namespace tintbox::test {

struct PasteCase {
    const char* text;
    ColourCommand paste;
    // The six bars after the paste, from white (255, 255, 255) and black
    // text; unused where why is set.
    std::array<int, 6> bars;
    const char* why = nullptr; // what the disabled item says instead
};

inline constexpr PasteCase kPasteCases[] = {
    {"#FF000080", ColourCommand::PasteBackground, {255, 127, 127, 0, 0, 0}},
    {"rgb(255 0 0 / 50%)", ColourCommand::PasteText, {255, 255, 255, 255, 128, 128}},
    {"hsl(210 40% 50%)", ColourCommand::PasteBackground, {77, 128, 179, 0, 0, 0}},
    {"hwb(120 0% 49.8%)", ColourCommand::PasteText, {255, 255, 255, 0, 128, 0}},
    {"lab(29.57% 68.29 -112.03)", ColourCommand::PasteText, {255, 255, 255, 0, 0, 255}},
    {"lch(54.29% 106.84 40.85)", ColourCommand::PasteBackground, {255, 0, 0, 0, 0, 0}},
    {"oklch(62.8% 0.258 29.23)", ColourCommand::PasteBackground, {255, 0, 0, 0, 0, 0}},
    {"rgb(255 0 0)", ColourCommand::PasteText, {255, 255, 255, 255, 0, 0}},
    {"oklab(0.628 0.2249 0.1258)", ColourCommand::PasteText, {255, 255, 255, 255, 0, 0}},
    {"color(display-p3 1 0 0)", ColourCommand::PasteBackground, {255, 11, 12, 0, 0, 0}},
    {"RebeccaPurple", ColourCommand::PasteText, {255, 255, 255, 102, 51, 153}},
    {"color: red;", ColourCommand::PasteText, {255, 255, 255, 255, 0, 0}},
    {"  \"#abc\"  ", ColourCommand::PasteBackground, {170, 187, 204, 0, 0, 0}},
    {"background: #fafafa", ColourCommand::PasteBackground, {250, 250, 250, 0, 0, 0}},
    {"0x336699", ColourCommand::PasteBackground, {51, 102, 153, 0, 0, 0}},
    {"12, 34, 56", ColourCommand::PasteText, {255, 255, 255, 12, 34, 56}},
    {"＃ＦＦ００００", ColourCommand::PasteText, {255, 255, 255, 255, 0, 0}},
    {"color: #FFFFFF; background-color: #000080;",
     ColourCommand::PastePair,
     {0, 0, 128, 255, 255, 255}},
    {".x {\n  background: #000;\n  color: rgb(255 255 255 / 50%);\n}",
     ColourCommand::PastePair,
     {0, 0, 0, 128, 128, 128}},
    {"", ColourCommand::PasteBackground, {}, "クリップボードに色がありません"},
    {"#fff #000", ColourCommand::PasteText, {}, "色が2つあります: 背景か文字かを選べません"},
    {"hsl()", ColourCommand::PasteText, {}, "「hsl(」の後に数がありません"},
    {"#fff",
     ColourCommand::PastePair,
     {},
     "文字色（color）と背景色（background-color）の組がありません"},
};

} // namespace tintbox::test
