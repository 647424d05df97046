#pragma once

// The mixer window Form1 as plain data: its size, its thirty controls with
// their places in twips, start texts, fonts, tab places, what each is to the
// mixer logic and what a screen reader says of it, and the fonts it names.
// Each toolkit folder builds its controls from this table in one loop and
// fills its arrays of scroll bars and readouts in the same loop; nothing here
// creates, moves or paints anything.

#include "mixer.h"

#include <array>
#include <cstddef>
#include <optional>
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

// One row says everything about a control: its place and start state, what
// it is to the mixer logic (a channel's scroll bar, a readout, or nothing),
// and what a screen reader says of it.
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
    std::optional<tintbox::ScrollBar> bar;
    std::optional<tintbox::Readout> readout;
    // The name a screen reader speaks for a control that takes the focus,
    // and the description of a readout: whose value it shows. The captions
    // beside them say the same to the eye. Empty: the toolkit's own.
    std::string_view spokenName;
    std::string_view spokenDescription;
};

constexpr ControlSpec Caption(std::string_view name, Twips left, Twips top, Twips width,
                              Twips height, std::string_view text, int tabIndex) {
    return {name, ControlKind::CaptionLabel, left,     top, width, height, text,
            0,    FontRole::Caption,         tabIndex, {},  {},    {},     {}};
}

constexpr ControlSpec Bar(std::string_view name, tintbox::ScrollBar bar, Twips left, Twips top,
                          Twips width, Twips height, int value, int tabIndex,
                          std::string_view spokenName) {
    return {name,  ControlKind::ScrollBar, left,     top, width, height,     {},
            value, FontRole::Default,      tabIndex, bar, {},    spokenName, {}};
}

constexpr ControlSpec Reading(std::string_view name, tintbox::Readout readout, Twips left,
                              Twips top, Twips width, Twips height, std::string_view text,
                              int tabIndex, std::string_view spokenDescription) {
    return {name, ControlKind::Readout, left,     top, width,   height, text,
            0,    FontRole::Default,    tabIndex, {},  readout, {},     spokenDescription};
}

constexpr ControlSpec Sample(std::string_view name, Twips left, Twips top, Twips width,
                             Twips height, std::string_view text, int tabIndex,
                             std::string_view spokenName) {
    return {name, ControlKind::SampleBox, left,     top, width, height,     text,
            0,    FontRole::Sample,       tabIndex, {},  {},    spokenName, {}};
}

// Top to bottom, left to right, as the window reads.
inline constexpr std::array<ControlSpec, 30> kForm1Controls = [] {
    using tintbox::Readout;
    using tintbox::ScrollBar;
    return std::array<ControlSpec, 30>{{
        Caption("Label3", 6240, 120, 375, 255, "10進", 3),
        Caption("Label1", 120, 240, 375, 255, "背景", 0),
        Caption("Label2", 600, 360, 255, 255, "赤", 1),
        Bar("HScroll1", ScrollBar::HScroll1, 960, 360, 5175, 255, 255, 2, "背景 赤"),
        Reading("Label10", Readout::Label10, 6240, 360, 375, 255, "255", 29, "背景 赤 10進"),
        Caption("Label4", 600, 720, 255, 255, "緑", 9),
        Bar("HScroll2", ScrollBar::HScroll2, 960, 720, 5175, 255, 255, 4, "背景 緑"),
        Reading("Label11", Readout::Label11, 6240, 720, 375, 255, "255", 15, "背景 緑 10進"),
        Caption("Label5", 600, 1080, 255, 255, "青", 10),
        Bar("HScroll3", ScrollBar::HScroll3, 960, 1080, 5175, 255, 255, 5, "背景 青"),
        Reading("Label12", Readout::Label12, 6240, 1080, 375, 255, "255", 16, "背景 青 10進"),
        Caption("Label22", 4560, 1440, 975, 255, "背景16進→", 26),
        Reading("Label16", Readout::Label16, 5520, 1440, 375, 255, "FF", 20, "背景 赤 16進"),
        Reading("Label17", Readout::Label17, 5880, 1440, 375, 255, "FF", 21, "背景 緑 16進"),
        Reading("Label18", Readout::Label18, 6240, 1440, 375, 255, "FF", 22, "背景 青 16進"),
        Caption("Label9", 120, 1680, 375, 255, "文字", 14),
        Caption("Label6", 600, 1800, 255, 255, "赤", 11),
        Bar("HScroll4", ScrollBar::HScroll4, 960, 1800, 5175, 255, 0, 6, "文字 赤"),
        Reading("Label13", Readout::Label13, 6240, 1800, 375, 255, "0", 17, "文字 赤 10進"),
        Caption("Label7", 600, 2160, 255, 255, "緑", 12),
        Bar("HScroll5", ScrollBar::HScroll5, 960, 2160, 5175, 255, 0, 7, "文字 緑"),
        Reading("Label14", Readout::Label14, 6240, 2160, 375, 255, "0", 18, "文字 緑 10進"),
        Caption("Label8", 600, 2520, 255, 255, "青", 13),
        Bar("HScroll6", ScrollBar::HScroll6, 960, 2520, 5175, 255, 0, 8, "文字 青"),
        Reading("Label15", Readout::Label15, 6240, 2520, 375, 255, "0", 19, "文字 青 10進"),
        Caption("Label23", 4560, 2880, 975, 255, "文字16進→", 27),
        Reading("Label19", Readout::Label19, 5520, 2880, 375, 255, "0", 23, "文字 赤 16進"),
        Reading("Label20", Readout::Label20, 5880, 2880, 375, 255, "0", 24, "文字 緑 16進"),
        Reading("Label21", Readout::Label21, 6240, 2880, 375, 255, "0", 25, "文字 青 16進"),
        Sample("Text1", 480, 3240, 6135, 2775, "文字はこんな色です。(^^;) ", 28, "文字見本"),
    }};
}();

// The row of a channel's scroll bar or of a readout.
constexpr const ControlSpec& RowOf(tintbox::ScrollBar bar) {
    for (const ControlSpec& entry : kForm1Controls) {
        if (entry.bar == bar)
            return entry;
    }
    throw "a scroll bar without a row"; // never: the check below runs at compile time
}
constexpr const ControlSpec& RowOf(tintbox::Readout readout) {
    for (const ControlSpec& entry : kForm1Controls) {
        if (entry.readout == readout)
            return entry;
    }
    throw "a readout without a row";
}
static_assert([] {
    for (int bar = 0; bar < 6; ++bar)
        RowOf(static_cast<tintbox::ScrollBar>(bar));
    for (int readout = 0; readout < 12; ++readout)
        RowOf(static_cast<tintbox::Readout>(readout));
    return true;
}());

// Row numbers of kForm1Controls in tab order, first to last.
inline constexpr std::array<std::size_t, kForm1Controls.size()> kTabOrder = [] {
    std::array<std::size_t, kForm1Controls.size()> order{};
    for (std::size_t row = 0; row < kForm1Controls.size(); ++row)
        order[static_cast<std::size_t>(kForm1Controls[row].tabIndex)] = row;
    return order;
}();

} // namespace tintbox::layout
