#pragma once

// The mixer window Form1 as plain data: its size, its thirty controls with
// their places in twips, start texts, fonts and tab places, and the fonts it
// names. Each toolkit folder builds its controls from this table in one loop;
// nothing here creates, moves or paints anything.

#include <array>
#include <cstddef>
#include <string_view>

namespace tintbox::layout {

// 1/1440 inch; 15 twips make one pixel at 96 dots per inch.
using Twips = int;

constexpr int TwipsToPixels(Twips twips, int dotsPerInch = 96) {
    return (twips * dotsPerInch + 720) / 1440;
}

enum class ControlKind {
    CaptionLabel, // caption font, left-aligned, no border, never focused
    ScrollBar,    // horizontal, kScrollRange, takes the focus
    Readout,      // default font, right-aligned, sunken border, never focused
    SampleBox,    // single-line editable text in the sample font
};

enum class FontRole { Default, Caption, Sample };

struct FontSpec {
    std::string_view face;
    int points;
    int weight;
    int charset; // Windows character set; 128 is Shift-JIS
};

// The grid was drawn for its platform's ordinary dialog font at this size:
// controls without a font of their own keep the desktop's family but take
// this size, so a readout holds its longest text whatever size the desktop
// sets for its interface.
inline constexpr int kDialogFontPoints = 9;

inline constexpr std::string_view kJapaneseGothic = "ＭＳ ゴシック";
inline constexpr FontSpec kCaptionFont{kJapaneseGothic, 9, 400, 128};
inline constexpr FontSpec kSampleFont{kJapaneseGothic, 12, 400, 128};

struct ScrollRange {
    int minimum;
    int maximum;
    int smallStep;
    int largeStep;
};

// A click in the track moves as far as an arrow does.
inline constexpr ScrollRange kScrollRange{0, 255, 1, 1};

struct FormSpec {
    std::string_view caption;
    Twips clientWidth;
    Twips clientHeight;
};

inline constexpr FormSpec kForm1{"Form1", 7275, 6195};

struct ControlSpec {
    std::string_view name;
    ControlKind kind;
    Twips left;
    Twips top;
    Twips width;
    Twips height;
    std::string_view text; // start caption or text; empty for scroll bars
    int value;             // start value of a scroll bar; 0 for the others
    FontRole font;
    int tabIndex;
};

// Top to bottom, left to right, as the window reads.
inline constexpr std::array<ControlSpec, 30> kForm1Controls = [] {
    using enum ControlKind;
    using enum FontRole;
    return std::array<ControlSpec, 30>{{
        {"Label3", CaptionLabel, 6240, 120, 375, 255, "10進", 0, Caption, 3},
        {"Label1", CaptionLabel, 120, 240, 375, 255, "背景", 0, Caption, 0},
        {"Label2", CaptionLabel, 600, 360, 255, 255, "赤", 0, Caption, 1},
        {"HScroll1", ScrollBar, 960, 360, 5175, 255, "", 255, Default, 2},
        {"Label10", Readout, 6240, 360, 375, 255, "255", 0, Default, 29},
        {"Label4", CaptionLabel, 600, 720, 255, 255, "緑", 0, Caption, 9},
        {"HScroll2", ScrollBar, 960, 720, 5175, 255, "", 255, Default, 4},
        {"Label11", Readout, 6240, 720, 375, 255, "255", 0, Default, 15},
        {"Label5", CaptionLabel, 600, 1080, 255, 255, "青", 0, Caption, 10},
        {"HScroll3", ScrollBar, 960, 1080, 5175, 255, "", 255, Default, 5},
        {"Label12", Readout, 6240, 1080, 375, 255, "255", 0, Default, 16},
        {"Label22", CaptionLabel, 4560, 1440, 975, 255, "背景16進→", 0, Caption, 26},
        {"Label16", Readout, 5520, 1440, 375, 255, "FF", 0, Default, 20},
        {"Label17", Readout, 5880, 1440, 375, 255, "FF", 0, Default, 21},
        {"Label18", Readout, 6240, 1440, 375, 255, "FF", 0, Default, 22},
        {"Label9", CaptionLabel, 120, 1680, 375, 255, "文字", 0, Caption, 14},
        {"Label6", CaptionLabel, 600, 1800, 255, 255, "赤", 0, Caption, 11},
        {"HScroll4", ScrollBar, 960, 1800, 5175, 255, "", 0, Default, 6},
        {"Label13", Readout, 6240, 1800, 375, 255, "0", 0, Default, 17},
        {"Label7", CaptionLabel, 600, 2160, 255, 255, "緑", 0, Caption, 12},
        {"HScroll5", ScrollBar, 960, 2160, 5175, 255, "", 0, Default, 7},
        {"Label14", Readout, 6240, 2160, 375, 255, "0", 0, Default, 18},
        {"Label8", CaptionLabel, 600, 2520, 255, 255, "青", 0, Caption, 13},
        {"HScroll6", ScrollBar, 960, 2520, 5175, 255, "", 0, Default, 8},
        {"Label15", Readout, 6240, 2520, 375, 255, "0", 0, Default, 19},
        {"Label23", CaptionLabel, 4560, 2880, 975, 255, "文字16進→", 0, Caption, 27},
        {"Label19", Readout, 5520, 2880, 375, 255, "0", 0, Default, 23},
        {"Label20", Readout, 5880, 2880, 375, 255, "0", 0, Default, 24},
        {"Label21", Readout, 6240, 2880, 375, 255, "0", 0, Default, 25},
        {"Text1", SampleBox, 480, 3240, 6135, 2775, "文字はこんな色です。(^^;) ", 0, Sample, 28},
    }};
}();

// What assistive technology says for each control that takes the focus, and
// for each readout which value it shows; the captions beside them say the
// same to the eye.
struct SpokenText {
    std::string_view control;
    std::string_view text;
};

inline constexpr std::array<SpokenText, 7> kAccessibleNames{{
    {"HScroll1", "背景 赤"},
    {"HScroll2", "背景 緑"},
    {"HScroll3", "背景 青"},
    {"HScroll4", "文字 赤"},
    {"HScroll5", "文字 緑"},
    {"HScroll6", "文字 青"},
    {"Text1", "文字見本"},
}};

inline constexpr std::array<SpokenText, 12> kReadoutDescriptions{{
    {"Label10", "背景 赤 10進"},
    {"Label11", "背景 緑 10進"},
    {"Label12", "背景 青 10進"},
    {"Label13", "文字 赤 10進"},
    {"Label14", "文字 緑 10進"},
    {"Label15", "文字 青 10進"},
    {"Label16", "背景 赤 16進"},
    {"Label17", "背景 緑 16進"},
    {"Label18", "背景 青 16進"},
    {"Label19", "文字 赤 16進"},
    {"Label20", "文字 緑 16進"},
    {"Label21", "文字 青 16進"},
}};

// Row numbers of kForm1Controls in tab order, first to last.
inline constexpr std::array<std::size_t, kForm1Controls.size()> kTabOrder = [] {
    std::array<std::size_t, kForm1Controls.size()> order{};
    for (std::size_t row = 0; row < kForm1Controls.size(); ++row)
        order[static_cast<std::size_t>(kForm1Controls[row].tabIndex)] = row;
    return order;
}();

} // namespace tintbox::layout
