#pragma once

// The palette window's grid on Qt: a table view over a PaletteGrid, one row
// for each colour as text, one column for each as background, its headers
// the colours' names. A cell shows the first characters of the sample on its
// pair, as the view sees it, and under them its ratio and level in the
// window's own colours; the cells of the mixer's pair are framed. Only the
// cells in view are drawn, and the headers stay in view as it scrolls.
//
// Arrow keys move between cells; Enter or a double click chooses a cell's
// pair. Screen readers get a table with row and column headers, each cell
// named by its whole line. It sets no colour: the window passes a chosen
// pair on.

#include "colour_pair.h"
#include "palette_grid.h"

#include <QTableView>

#include <functional>

namespace tintbox::qt {

class PaletteModel;

class PaletteTable final : public QTableView {
public:
    PaletteTable(QWidget* parent, const QFont& sampleFont,
                 std::function<void(const ColourPair&)> choose);

    layout::PaletteGrid& Grid() { return grid_; }
    // After the grid's text, view or filter changed.
    void Refresh();
    void ShowPair(const ColourPair& pair);
    void ShowSample(const QString& text);

    const ColourPair& Pair() const { return pair_; }
    const QString& Sample() const { return sample_; }
    const QFont& SampleFont() const { return sampleFont_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Choose(const QModelIndex& index);

    std::function<void(const ColourPair&)> choose_;
    layout::PaletteGrid grid_;
    PaletteModel* model_;
    QFont sampleFont_;
    ColourPair pair_{0xFFFFFF, 0x000000};
    QString sample_;
};

} // namespace tintbox::qt
