#pragma once

// The palette window's grid, decided once for both toolkits: the palette
// read from the window's text, the view and the filter chosen, and for each
// cell the pair, its words and the line a screen reader hears; the table as
// tab-separated text; and what the window says under its text. One row for
// each colour as text, one column for each colour as background. Cells are
// judged when asked, so that a window draws only those in view; no toolkit,
// no clipboard.

#include "colour_pair.h"
#include "palette.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tintbox::layout {

// The views the window offers: usual vision first, then the views window's
// seven at the default severity.
struct PaletteViewChoice {
    std::string name; // "通常", "1型（P型）2色覚", …
    PaletteView view;
};
std::vector<PaletteViewChoice> PaletteViewChoices();

class PaletteGrid {
public:
    // Takes the palette a window read line by line (PaletteReader).
    void SetPalette(Palette palette);
    void SetView(std::size_t choice); // an index of PaletteViewChoices()
    void SetFilter(PaletteFilter filter);

    std::size_t Size() const { return palette_.colours.size(); }
    const PaletteColour& At(std::size_t index) const { return palette_.colours[index]; }

    // The pair of a cell: its row's colour as text on its column's.
    ColourPair PairAt(std::size_t row, std::size_t column) const;
    // None where the grid leaves the cell empty: a colour with itself, or a
    // cell the filter hides.
    std::optional<PaletteCell> Cell(std::size_t row, std::size_t column) const;
    // What a screen reader hears of a cell; of an empty one, its colours and
    // why it is empty.
    std::string Line(std::size_t row, std::size_t column) const;
    // The cells that show pair, the mixer's; none where a colour is not in
    // the palette.
    bool IsPair(std::size_t row, std::size_t column, const ColourPair& pair) const;
    // Those cells, as {row, column}: found in one pass over the colours.
    std::vector<std::pair<std::size_t, std::size_t>> CellsOf(const ColourPair& pair) const;

    // The grid as shown, tab-separated, a line a row, the names as headers:
    // "文字＼背景", then each cell's words, empty where the grid is.
    std::string Table() const;

    // Under the text: how many colours, where it stopped, and each line that
    // holds no colour, "5 行目「4px」: …".
    std::vector<std::string> Notes() const;

private:
    Palette palette_;
    std::vector<PaletteViewChoice> views_ = PaletteViewChoices();
    std::size_t view_ = 0;
    PaletteFilter filter_ = PaletteFilter::All;
};

} // namespace tintbox::layout
