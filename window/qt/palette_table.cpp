#include "palette_table.h"

#include "borders.h"
#include "colour_value.h"
#include "side_window_specs.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace tintbox::qt {

namespace {

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// The grid's cells for the view and for screen readers: each cell's line as
// its accessible text and tooltip, the names as headers. The drawing is the
// delegate's.
class PaletteModel final : public QAbstractTableModel {
public:
    PaletteModel(QObject* parent, const layout::PaletteGrid& grid)
        : QAbstractTableModel(parent), grid_(grid) {}

    void Reset() {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(grid_.Size());
    }
    int columnCount(const QModelIndex& parent) const override { return rowCount(parent); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const auto row = static_cast<std::size_t>(index.row());
        const auto column = static_cast<std::size_t>(index.column());
        switch (role) {
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            return Utf8(grid_.Line(row, column));
        case Qt::DisplayRole:
            // What a copy of the cell or a search by typing finds.
            if (const auto cell = grid_.Cell(row, column))
                return Utf8(CellWords(*cell));
            return QString();
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (section < 0 || static_cast<std::size_t>(section) >= grid_.Size())
            return {};
        const std::string& name = grid_.At(static_cast<std::size_t>(section)).name;
        if (role == Qt::DisplayRole)
            return Utf8(name);
        if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return Utf8((orientation == Qt::Horizontal ? "背景 " : "文字 ") + name);
        return {};
    }

private:
    const layout::PaletteGrid& grid_;
};

namespace {

// A cell: the sample's first characters on the pair as seen, then the words
// on the window's colours; the mixer's pair framed.
class CellDelegate final : public QStyledItemDelegate {
public:
    explicit CellDelegate(PaletteTable& table) : QStyledItemDelegate(&table), table_(table) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto row = static_cast<std::size_t>(index.row());
        const auto column = static_cast<std::size_t>(index.column());
        const QPalette& colours = table_.palette();
        const QRect cell = option.rect.adjusted(1, 1, -1, -1);
        painter->fillRect(option.rect, colours.color(QPalette::Window));
        if (const auto judged = table_.Grid().Cell(row, column)) {
            const int sampleHeight = QFontMetrics(table_.SampleFont()).height() + 4;
            const QRect sample(cell.left(), cell.top(), cell.width(), sampleHeight);
            painter->fillRect(sample, FromColourValue(judged->shown.background));
            painter->setFont(table_.SampleFont());
            painter->setPen(FromColourValue(judged->shown.text));
            painter->drawText(sample.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              table_.Sample());
            painter->setFont(table_.font());
            painter->setPen(colours.color(QPalette::WindowText));
            QString words = Utf8(RatioAndLevel(*judged));
            if (judged->failsInView)
                words += QLatin1Char('\n') + QString::fromUtf8(kFailsInViewWords);
            painter->drawText(cell.adjusted(4, sampleHeight, -4, 0), Qt::AlignLeft | Qt::AlignTop,
                              words);
        }
        if (table_.Grid().IsPair(row, column, table_.Pair()))
            DrawFrame(*painter, cell, colours.color(QPalette::WindowText));
        if (option.state & QStyle::State_HasFocus)
            DrawFrame(*painter, cell.adjusted(2, 2, -2, -2), colours.color(QPalette::WindowText));
    }

private:
    PaletteTable& table_;
};

} // namespace

PaletteTable::PaletteTable(QWidget* parent, const QFont& sampleFont,
                           std::function<void(const ColourPair&)> choose)
    : QTableView(parent), model_(new PaletteModel(this, grid_)), sampleFont_(sampleFont) {
    setObjectName(QStringLiteral("grid"));
    setAccessibleName(QString::fromUtf8(layout::kPaletteGridName));
    setModel(model_);
    setItemDelegate(new CellDelegate(*this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setShowGrid(false);
    // Every cell the same size, set once: the view then lays out no text to
    // size a row or a column, whatever the palette's length.
    const QFontMetrics words(font());
    const int width =
        std::max({layout::kPaletteCellWidth,
                  words.horizontalAdvance(QStringLiteral("21.00:1　大きな文字 AA")) + 12,
                  words.horizontalAdvance(QString::fromUtf8(kFailsInViewWords)) + 12});
    const int height = QFontMetrics(sampleFont_).height() + 4 + 2 * words.height() + 6;
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setHighlightSections(true);
    }
    horizontalHeader()->setDefaultSectionSize(width);
    verticalHeader()->setDefaultSectionSize(height);
    // A double click, not the style's activation, which on some desktops is
    // a single click: choosing a cell to read it sets no colour.
    connect(this, &QAbstractItemView::doubleClicked, this, &PaletteTable::Choose);
    choose_ = std::move(choose);
}

void PaletteTable::Choose(const QModelIndex& index) {
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    if (index.isValid() && row != column)
        choose_(grid_.PairAt(row, column));
}

void PaletteTable::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Choose(currentIndex());
        return;
    }
    QTableView::keyPressEvent(event);
}

void PaletteTable::Refresh() {
    const QModelIndex current = currentIndex();
    model_->Reset();
    // The place the user was at stays where the palette still reaches it.
    if (current.isValid() && current.row() < model_->rowCount({}) &&
        current.column() < model_->columnCount({}))
        setCurrentIndex(model_->index(current.row(), current.column()));
}

void PaletteTable::ShowPair(const ColourPair& pair) {
    if (pair == pair_)
        return;
    // Only the cells that lose or gain the frame are drawn again: a step of a
    // pair outside the palette draws nothing here.
    for (const ColourPair& marked : {pair_, pair}) {
        for (const auto& [row, column] : grid_.CellsOf(marked))
            viewport()->update(visualRect(model_->index(int(row), int(column))));
    }
    pair_ = pair;
}

void PaletteTable::ShowSample(const QString& text) {
    const QString shown = text.left(static_cast<qsizetype>(layout::kPaletteSampleCharacters));
    if (shown == sample_)
        return;
    sample_ = shown;
    viewport()->update();
}

} // namespace tintbox::qt
