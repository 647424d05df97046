#pragma once

// The side windows' own constants, as plain data that both toolkits build
// from, as layout.h is for Form1: their titles and the names screen readers
// hear, the views window's slider and how much of the sample it shows, the
// verdict panel's large ratio, and the screen picker's plate and keys. Sizes
// in pixels are at 96 dpi; each toolkit scales them.

#include <cstddef>
#include <string_view>

namespace tintbox::layout {

struct SideWindowSpec {
    std::string_view title;      // the window's caption
    std::string_view spokenName; // what a screen reader calls the window
};

inline constexpr SideWindowSpec kVerdictPanelSpec{"判定", "判定"};
inline constexpr SideWindowSpec kVisionWindowSpec{"見え方", "見え方"};
inline constexpr SideWindowSpec kPaletteWindowSpec{"組み合わせ表", "組み合わせ表"};

// The verdict panel's ratio stands this many times the size of its text.
struct Scale {
    int numerator;
    int denominator;
    constexpr double Value() const { return double(numerator) / denominator; }
};
inline constexpr Scale kLargeRatioScale{5, 2};

// The views window's severity slider: 0 to 1 in steps of a hundredth, the
// arrows by 0.05 and Page Up and Page Down by 0.1.
struct SliderSpec {
    int steps;     // positions from 0 to this, for severities 0 to 1
    int smallStep; // the arrows
    int largeStep; // Page Up, Page Down
};
inline constexpr SliderSpec kSeveritySlider{100, 5, 10};

// How much of the sample text the views window shows: its views are lines,
// and a longer text would only cost laying out what cannot be seen.
inline constexpr std::size_t kShownCharacters = 200;

// The screen picker's plate under the loupe: its distance from the pointer
// and the room around its text; and how far an arrow key moves the loupe,
// alone and with Shift, in device pixels.
inline constexpr int kPlateGap = 20;
inline constexpr int kPlatePadding = 6;
inline constexpr int kPickStep = 1;
inline constexpr int kPickShiftStep = 10;

// The palette window's texts: its field, its commands, its choices, the
// grid's corner and its empty cells as a screen reader hears them.
inline constexpr std::string_view kPaletteField = "色(&L)（一行に一つ、または CSS の宣言）";
inline constexpr std::string_view kPaletteFieldName = "色";
inline constexpr std::string_view kPaletteAddBackground = "今の背景色を加える(&B)";
inline constexpr std::string_view kPaletteAddText = "今の文字色を加える(&F)";
inline constexpr std::string_view kPaletteCopyTable = "表をコピー(&C)";
inline constexpr std::string_view kPaletteFilterLabel = "表示(&S)";
inline constexpr std::string_view kPaletteViewLabel = "見え方(&K)";
inline constexpr std::string_view kPaletteGridName = "組み合わせ";
inline constexpr std::string_view kPaletteUsualView = "通常";
inline constexpr std::string_view kPaletteCorner = "文字＼背景";
inline constexpr std::string_view kPaletteSameColour = "同じ色";
inline constexpr std::string_view kPaletteFilteredOut = "表示の条件に合いません";

// A cell: room for a few characters of the sample on the pair, and under
// them the ratio and level in the window's own colours.
inline constexpr int kPaletteCellWidth = 132;
inline constexpr int kPaletteSampleHeight = 24;
inline constexpr int kPaletteWordsHeight = 20;
inline constexpr std::size_t kPaletteSampleCharacters = 4;

} // namespace tintbox::layout
