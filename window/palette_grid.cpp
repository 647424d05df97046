/*
 * Holds a palette, a view index and a filter, and judges each cell only when asked: rows are
 * colours as text, columns the same colours as background. Cell leaves out the diagonal and
 * whatever the filter hides. Line turns a cell, or its absence, into spoken text. Table and Notes
 * build the copyable grid and the notes beneath it from the same calls.
 */
#include "palette_grid.h"

#include "side_window_specs.h"

#include <utility>

namespace tintbox::layout {

std::vector<PaletteViewChoice> PaletteViewChoices() {
    // Index 0 is the usual view, with a default PaletteView, which is why Line gives view 0 no
    // name.
    std::vector<PaletteViewChoice> choices{{std::string(kPaletteUsualView), {}}};
    for (const VisionKind& kind : kVisions)
        choices.push_back({ViewName(kind, kDefaultSeverity), {kind.vision, kDefaultSeverity}});
    return choices;
}

void PaletteGrid::SetPalette(Palette palette) {
    palette_ = std::move(palette);
}

void PaletteGrid::SetView(std::size_t choice) {
    // Ignoring out-of-range choices keeps view_ a valid index, so Cell reads views_[view_]
    // unchecked.
    if (choice < views_.size())
        view_ = choice;
}

void PaletteGrid::SetFilter(PaletteFilter filter) {
    filter_ = filter;
}

ColourPair PaletteGrid::PairAt(std::size_t row, std::size_t column) const {
    return {At(column).colour, At(row).colour};
}

std::optional<PaletteCell> PaletteGrid::Cell(std::size_t row, std::size_t column) const {
    if (row == column)
        return std::nullopt;
    const PaletteCell cell = JudgeCell(PairAt(row, column), views_[view_].view);
    if (!FilterShows(filter_, cell.level))
        return std::nullopt;
    return cell;
}

std::string PaletteGrid::Line(std::size_t row, std::size_t column) const {
    const std::string& text = At(row).name;
    const std::string& background = At(column).name;
    const std::string viewName = view_ == 0 ? std::string() : views_[view_].name;
    if (const std::optional<PaletteCell> cell = Cell(row, column))
        return CellLine(text, background, *cell, viewName);
    // An empty cell still names both colours: the diagonal is the same colour, and any other empty
    // cell was hidden by the filter.
    return "文字 " + text + "、背景 " + background + ": " +
           std::string(row == column ? kPaletteSameColour : kPaletteFilteredOut);
}

bool PaletteGrid::IsPair(std::size_t row, std::size_t column, const ColourPair& pair) const {
    return PairAt(row, column) == pair;
}

std::vector<std::pair<std::size_t, std::size_t>>
PaletteGrid::CellsOf(const ColourPair& pair) const {
    // A colour may appear more than once, so each match gives its own row or column, and every
    // combination is returned. With text at rows 1 and 4 and background at column 2, the result is
    // (1,2) and (4,2). The result is empty if either colour is missing.
    std::vector<std::size_t> rows, columns;
    for (std::size_t i = 0; i < Size(); ++i) {
        if (At(i).colour == pair.text)
            rows.push_back(i);
        if (At(i).colour == pair.background)
            columns.push_back(i);
    }
    std::vector<std::pair<std::size_t, std::size_t>> cells;
    for (const std::size_t row : rows)
        for (const std::size_t column : columns)
            cells.emplace_back(row, column);
    return cells;
}

std::string PaletteGrid::Table() const {
    std::string table(kPaletteCorner);
    for (const PaletteColour& colour : palette_.colours)
        table += "\t" + colour.name;
    table += "\n";
    for (std::size_t row = 0; row < Size(); ++row) {
        table += At(row).name;
        for (std::size_t column = 0; column < Size(); ++column) {
            table += "\t";
            // Empty cells still get their tab, so the columns line up under the headers.
            if (const std::optional<PaletteCell> cell = Cell(row, column))
                table += CellWords(*cell);
        }
        table += "\n";
    }
    return table;
}

std::vector<std::string> PaletteGrid::Notes() const {
    std::vector<std::string> notes;
    std::string count = std::to_string(Size()) + " 色";
    // Only one stop is noted, and the colour limit wins over the line limit.
    if (palette_.stoppedAtMost)
        count += "（" + std::to_string(kMostPaletteColours) + " 色で読むのをやめました）";
    else if (palette_.stoppedAtLines)
        count += "（" + std::to_string(kMostPaletteLines) + " 行で読むのをやめました）";
    notes.push_back(std::move(count));
    for (const SkippedLine& skipped : palette_.skipped)
        notes.push_back(std::to_string(skipped.line) + " 行目「" + skipped.snippet +
                        "」: " + skipped.why);
    if (palette_.unlistedSkips > 0)
        notes.push_back("ほかに色のない " + std::to_string(palette_.unlistedSkips) + " か所");
    return notes;
}

} // namespace tintbox::layout
