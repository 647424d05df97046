#pragma once

// A palette as people keep one in text, and every pair of its colours
// judged: the colours read from a stylesheet's custom properties, a
// preprocessor's variables or bare colours, one a line or a declaration
// block; for each pair the contrast ratio and the highest WCAG level it
// reaches, as usual vision or a colour-vision view sees it. Pure functions
// and plain data; the palette windows lay this out, keep the text and know
// the keys.

#include "colour.h"
#include "colour_pair.h"
#include "colour_vision.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintbox {

// A palette holds at most this many colours; the reader stops at the last
// and says so, however long the text.
inline constexpr std::size_t kMostPaletteColours = 256;

// And reads at most this many lines: a palette is short, and a long text
// of no colours would otherwise cost every key in it the whole text.
inline constexpr std::size_t kMostPaletteLines = 4096;

// It lists at most this many lines that hold no colour, and counts the rest.
inline constexpr std::size_t kMostListedSkips = 100;

struct PaletteColour {
    std::string name; // "--ink", "$brand", or "#1A1A1A" for a bare colour
    ColourValue colour;
};

// A part of the text that holds no colour: its line, its start and why.
struct SkippedLine {
    std::size_t line; // from 1
    std::string snippet;
    std::string why; // in the words a paste's message uses
};

struct Palette {
    std::vector<PaletteColour> colours;
    std::vector<SkippedLine> skipped; // the first kMostListedSkips
    std::size_t unlistedSkips = 0;    // those after them
    bool stoppedAtMost = false;       // kMostPaletteColours read and more text left
    bool stoppedAtLines = false;      // kMostPaletteLines read and more text left
};

// Reads a palette a line at a time, so that a window holding a long text
// passes only the lines it needs: each declaration of a line ("a: …; b: …")
// as a paste reads a colour (colour_text.h), comments over lines and all.
// "--name: value", "$name: value" and "@name: value" name their colour; any
// other colour is named by its "#RRGGBB". Selectors, braces and empty lines
// are the block's frame and are not listed as skipped. A translucent colour
// is taken over white, the page, as a pasted colour with no colour beneath
// it is.
class PaletteReader {
public:
    // False once the palette is full and a further colour was met, or the
    // most lines are read: no line after it is read.
    bool Line(std::string_view utf8);
    const Palette& Read() const { return palette_; }

private:
    bool Part(std::string_view part);
    bool ReadNamed(std::string_view name, std::string_view value);
    bool Add(PaletteColour colour);
    void Skip(std::string_view text, std::string why);

    Palette palette_;
    std::size_t line_ = 0;
    bool inComment_ = false;
};

// The whole of a text, line by line.
Palette ReadPalette(std::string_view utf8);

// The highest level a ratio reaches for text, in WCAG 2.2's terms.
enum class PaletteLevel { Fails, LargeAa, Aa, Aaa };

// "AAA", "AA", "大きな文字 AA" (3:1, large text only), "不合格".
std::string_view LevelWords(PaletteLevel level);

// From the exact ratio: 4.4999 is large-text AA, never AA.
PaletteLevel LevelOf(double ratio);

// The usual view, or one of the views window's seven.
struct PaletteView {
    std::optional<Vision> vision; // none: usual colour vision
    double severity = kDefaultSeverity;
};

struct PaletteCell {
    ColourPair shown; // the pair as the view sees it
    double ratio;     // of the colours shown
    PaletteLevel level;
    bool failsInView; // reaches AA in usual vision, not in the view
};

PaletteCell JudgeCell(const ColourPair& pair, const PaletteView& view);

// Said in a cell, and in its line, that passes usually and fails as seen.
inline constexpr std::string_view kFailsInViewWords = "この見え方で不合格";

// "12.63:1　AAA": the ratio cut and the level, as a cell's first line shows them.
std::string RatioAndLevel(const PaletteCell& cell);

// RatioAndLevel, and in a view that loses AA, "　この見え方で不合格" after.
std::string CellWords(const PaletteCell& cell);

// A cell as a screen reader hears it: "文字 --ink、背景 --paper: コントラスト比
// 12.63:1　AAA"; in a view, the view's name after the colours.
std::string CellLine(std::string_view textName, std::string_view backgroundName,
                     const PaletteCell& cell, std::string_view viewName = {});

// Which cells the grid shows.
enum class PaletteFilter { All, AaOrBetter, AaaOnly, FailingOnly };

struct PaletteFilterKind {
    PaletteFilter filter;
    std::string_view name;
};

// In the order the window offers them.
inline constexpr PaletteFilterKind kPaletteFilters[] = {
    {PaletteFilter::All, "すべての組み合わせ"},
    {PaletteFilter::AaOrBetter, "AA 以上"},
    {PaletteFilter::AaaOnly, "AAA のみ"},
    {PaletteFilter::FailingOnly, "不合格のみ"},
};

bool FilterShows(PaletteFilter filter, PaletteLevel level);

} // namespace tintbox
