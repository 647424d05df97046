// The palette window on the offscreen platform, driven as a user drives it:
// the key that opens it, a block of custom properties pasted into its field,
// its choices by their keys, arrows and Enter in the grid, a double click,
// its buttons. The grid's ratios are checked against WCAG 2.2's formula
// written out here, not against the program's own.

#include "colour.h"
#include "contrast.h"
#include "form1.h"
#include "translations.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <memory>

using namespace tintbox;

namespace {

struct Swatch {
    const char* name;
    int rgb; // 0xRRGGBB
};

// The palette the tests paste: a rule of custom properties, as copied from
// a stylesheet, with a comment and a line that holds no colour.
constexpr Swatch kSwatches[] = {
    {"--ink", 0x1A1A1A}, {"--paper", 0xFAFAFA}, {"--brand", 0x3A7BD5}, {"--muted", 0x767676}};
const char* const kBlock = ":root {\n"
                           "  --ink: #1a1a1a; /* body text */\n"
                           "  --paper: #FAFAFA;\n"
                           "  --brand: rgb(58 123 213);\n"
                           "  --gap: 4px;\n"
                           "  --muted: #767676;\n"
                           "}\n";

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(int rgb) {
    return 0.2126 * Linear(rgb >> 16) + 0.7152 * Linear((rgb >> 8) & 0xFF) +
           0.0722 * Linear(rgb & 0xFF);
}

// WCAG 2.2's ratio, cut to two decimals, and the highest level, in words.
QString ExpectedWords(int text, int background) {
    const double a = Luminance(text), b = Luminance(background);
    const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    const char* level = ratio >= 7     ? "AAA"
                        : ratio >= 4.5 ? "AA"
                        : ratio >= 3   ? "大きな文字 AA"
                                       : "不合格";
    return QStringLiteral("%1:1　%2")
        .arg(std::floor(ratio * 100) / 100, 0, 'f', 2)
        .arg(QString::fromUtf8(level));
}

} // namespace

class PaletteWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qt::Form1> form;

    QWidget* Palette() const { return form->findChild<QWidget*>(QStringLiteral("PaletteWindow")); }
    QPlainTextEdit* Field() const {
        return Palette()->findChild<QPlainTextEdit*>(QStringLiteral("palette"));
    }
    QTableView* Grid() const { return Palette()->findChild<QTableView*>(QStringLiteral("grid")); }
    QAbstractItemModel* Cells() const { return Grid()->model(); }
    QString Words(int row, int column) const {
        return Cells()->index(row, column).data().toString();
    }
    QScrollBar* Bar(const char* name) const {
        return form->findChild<QScrollBar*>(QLatin1String(name));
    }
    ColourPair BarsPair() const {
        const auto value = [this](const char* name) { return ChannelValue(Bar(name)->value()); };
        return {ComposeColour(value("HScroll1"), value("HScroll2"), value("HScroll3")),
                ComposeColour(value("HScroll4"), value("HScroll5"), value("HScroll6"))};
    }
    static ColourValue FromRgb(int rgb) {
        return ComposeColour(ChannelValue(rgb >> 16), ChannelValue((rgb >> 8) & 0xFF),
                             ChannelValue(rgb & 0xFF));
    }

    // Whether a cell is framed as the mixer's pair: the window's text colour
    // at the left edge of the cell, where nothing else is drawn.
    bool Framed(int row, int column) const {
        Grid()->scrollTo(Cells()->index(row, column));
        const QRect cell = Grid()->visualRect(Cells()->index(row, column));
        const QImage pixels = Grid()->viewport()->grab(cell).toImage();
        return pixels.pixelColor(1, pixels.height() / 2) ==
               Palette()->palette().color(QPalette::WindowText);
    }

    void Press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
    }
    void OpenPalette() {
        Press(form.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Palette() && Palette()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(Palette()));
    }
    // Click in the field, select all, paste: the grid reads it at once.
    void PasteIntoField(const QString& text, int colours) {
        QApplication::clipboard()->setText(text);
        QTest::mouseClick(Field()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        Press(Palette(), Qt::Key_A, Qt::ControlModifier);
        Press(Palette(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(Cells()->rowCount(), colours);
    }

private slots:
    void initTestCase() { QVERIFY(qt::InstallQtTranslation()); }

    void init() {
        form = std::make_unique<qt::Form1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void opensByItsKeyAndClosesKeepingItsText() {
        QVERIFY(!Palette()); // built on first use
        OpenPalette();
        QCOMPARE(Palette()->windowTitle(), QStringLiteral("組み合わせ表"));
        PasteIntoField(QString::fromUtf8(kBlock), 4);
        // Esc closes it; the mixer's key opens it again, its text as it was.
        Press(Palette(), Qt::Key_Escape);
        QVERIFY(!Palette()->isVisible());
        QTRY_VERIFY(form->isActiveWindow());
        OpenPalette();
        QCOMPARE(Field()->toPlainText(), QString::fromUtf8(kBlock));
        Press(Palette(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!Palette()->isVisible());
    }

    void aPastedBlockFillsTheGridWithNamesRatiosAndLevels() {
        OpenPalette();
        PasteIntoField(QString::fromUtf8(kBlock), 4);
        const int count = int(std::size(kSwatches));
        QCOMPARE(Cells()->rowCount(), count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(Cells()->headerData(i, Qt::Horizontal).toString(),
                     QLatin1String(kSwatches[i].name));
            QCOMPARE(Cells()->headerData(i, Qt::Vertical).toString(),
                     QLatin1String(kSwatches[i].name));
        }
        for (int row = 0; row < count; ++row) {
            for (int column = 0; column < count; ++column) {
                const QString expected =
                    row == column ? QString()
                                  : ExpectedWords(kSwatches[row].rgb, kSwatches[column].rgb);
                QCOMPARE(Words(row, column), expected);
            }
        }
        // The line that holds no colour is listed with its line and reason.
        auto* notes = Palette()->findChild<QListWidget*>(QStringLiteral("notes"));
        QCOMPARE(notes->item(0)->text(), QStringLiteral("4 色"));
        QVERIFY(notes->item(1)->text().startsWith(QStringLiteral("5 行目「4px」: ")));
    }

    void theFilterAndTheViewChangeTheGrid() {
        OpenPalette();
        PasteIntoField(QString::fromUtf8(kBlock), 4);
        // 表示 by its key, then a step down the list: "AA 以上".
        Press(Palette(), Qt::Key_S, Qt::AltModifier);
        auto* filter = Palette()->findChild<QComboBox*>(QStringLiteral("filter"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(filter));
        Press(Palette(), Qt::Key_Down);
        QCOMPARE(filter->currentText(), QStringLiteral("AA 以上"));
        // --muted on --paper is 4.33:1, large text only: now empty; --ink on
        // --paper (16.67:1) stays.
        QCOMPARE(Words(3, 1), QString());
        QCOMPARE(Words(0, 1), ExpectedWords(0x1A1A1A, 0xFAFAFA));
        Press(Palette(), Qt::Key_Down);
        Press(Palette(), Qt::Key_Down);
        QCOMPARE(filter->currentText(), QStringLiteral("不合格のみ"));
        QCOMPARE(Words(0, 1), QString());
        QCOMPARE(Words(2, 3), ExpectedWords(0x3A7BD5, 0x767676)); // 1.17:1
        Press(Palette(), Qt::Key_Home);

        // 見え方: 1色覚 sees luminance alone, so grey pairs keep their ratio,
        // and the cell's line names the view.
        Press(Palette(), Qt::Key_K, Qt::AltModifier);
        auto* view = Palette()->findChild<QComboBox*>(QStringLiteral("view"));
        Press(Palette(), Qt::Key_End);
        QCOMPARE(view->currentText(), QStringLiteral("1色覚（明るさのみ）"));
        QCOMPARE(Words(0, 1), ExpectedWords(0x1A1A1A, 0xFAFAFA));
        QCOMPARE(Cells()->index(0, 1).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("文字 --ink、背景 --paper、1色覚（明るさのみ）: コントラスト比 ") +
                     ExpectedWords(0x1A1A1A, 0xFAFAFA));
        // A pair that passes usually and fails to a protanope says so.
        PasteIntoField(QStringLiteral("--red: #FF0000;\n--black: #000000;"), 2);
        Press(Palette(), Qt::Key_K, Qt::AltModifier);
        Press(Palette(), Qt::Key_Home);
        QCOMPARE(Words(0, 1), ExpectedWords(0xFF0000, 0x000000)); // 5.25:1 AA
        Press(Palette(), Qt::Key_Down);
        QVERIFY(Words(0, 1).endsWith(QStringLiteral("この見え方で不合格")));
    }

    void enterOrADoubleClickSetsThePairAndUndoTakesItBack() {
        OpenPalette();
        PasteIntoField(QString::fromUtf8(kBlock), 4);
        const ColourPair before = BarsPair();
        // Into the grid by Tab from the field's commands, then the arrows to
        // --ink on --paper.
        Grid()->setFocus();
        Press(Palette(), Qt::Key_Home, Qt::ControlModifier);
        Press(Palette(), Qt::Key_Right);
        QCOMPARE(Grid()->currentIndex(), Cells()->index(0, 1));
        Press(Palette(), Qt::Key_Return);
        const ColourPair inkOnPaper{FromRgb(0xFAFAFA), FromRgb(0x1A1A1A)};
        QCOMPARE(BarsPair(), inkOnPaper);
        // The mixer's pair is framed in the grid, and only its cell.
        QVERIFY(Framed(0, 1));
        QVERIFY(!Framed(1, 2));
        // A double click on --paper over --brand, scrolled into view.
        Grid()->scrollTo(Cells()->index(1, 2));
        const QRect cell = Grid()->visualRect(Cells()->index(1, 2));
        // As the window system delivers one: a click, then the double click.
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(BarsPair(), inkOnPaper); // a click alone sets nothing
        QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(BarsPair(), (ColourPair{FromRgb(0x3A7BD5), FromRgb(0xFAFAFA)}));
        QVERIFY(Framed(1, 2));
        QVERIFY(!Framed(0, 1));
        // 色を元に戻す in the mixer window, once a step.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        Press(form.get(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(BarsPair(), inkOnPaper);
        Press(form.get(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(BarsPair(), before);
    }

    void theCommandsAddTheMixersColoursAndCopyTheTable() {
        OpenPalette();
        PasteIntoField(QStringLiteral("--ink: #1a1a1a"), 1);
        QTest::mouseClick(Palette()->findChild<QPushButton*>(QStringLiteral("addBackground")),
                          Qt::LeftButton);
        QTest::mouseClick(Palette()->findChild<QPushButton*>(QStringLiteral("addText")),
                          Qt::LeftButton);
        QCOMPARE(Field()->toPlainText(), QStringLiteral("--ink: #1a1a1a\n#FFFFFF\n#000000"));
        QTRY_COMPARE(Cells()->rowCount(), 3);
        QTest::mouseClick(Palette()->findChild<QPushButton*>(QStringLiteral("copyTable")),
                          Qt::LeftButton);
        const QString table = QStringLiteral("文字＼背景\t--ink\t#FFFFFF\t#000000\n") +
                              QStringLiteral("--ink\t\t") + ExpectedWords(0x1A1A1A, 0xFFFFFF) +
                              QLatin1Char('\t') + ExpectedWords(0x1A1A1A, 0x000000) +
                              QStringLiteral("\n#FFFFFF\t") + ExpectedWords(0xFFFFFF, 0x1A1A1A) +
                              QStringLiteral("\t\t") + ExpectedWords(0xFFFFFF, 0x000000) +
                              QStringLiteral("\n#000000\t") + ExpectedWords(0x000000, 0x1A1A1A) +
                              QLatin1Char('\t') + ExpectedWords(0x000000, 0xFFFFFF) +
                              QStringLiteral("\t\n");
        QCOMPARE(QApplication::clipboard()->text(), table);
    }

    void aLongPaletteStopsAtItsMostAndSaysSo() {
        OpenPalette();
        QString text;
        for (int i = 0; i < 300; ++i)
            text += QStringLiteral("#%1\n").arg(i * 0x010101 % 0x1000000, 6, 16, QLatin1Char('0'));
        QApplication::clipboard()->setText(text);
        QTest::mouseClick(Field()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        Press(Palette(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(Cells()->rowCount(), 256);
        auto* notes = Palette()->findChild<QListWidget*>(QStringLiteral("notes"));
        QCOMPARE(notes->item(0)->text(), QStringLiteral("256 色（256 色で読むのをやめました）"));
    }

    // A screen reader finds a table with headers, each cell named by its line.
    void screenReadersGetATableOfNamedCells() {
        OpenPalette();
        PasteIntoField(QString::fromUtf8(kBlock), 4);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Grid());
        QCOMPARE(grid->role(), QAccessible::Table);
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 4);
        QAccessibleInterface* cell = table->cellAt(0, 1);
        QCOMPARE(cell->text(QAccessible::Name),
                 QStringLiteral("文字 --ink、背景 --paper: コントラスト比 ") +
                     ExpectedWords(0x1A1A1A, 0xFAFAFA));
        // Qt 6.4 makes each header cell anew for its caller and keeps it
        // nowhere, as a screen reader's bridge would by registering it.
        const QList<QAccessibleInterface*> columns =
            cell->tableCellInterface()->columnHeaderCells();
        const auto release = qScopeGuard([&columns] {
            for (QAccessibleInterface* header : columns)
                QAccessible::deleteAccessibleInterface(
                    QAccessible::registerAccessibleInterface(header));
        });
        QCOMPARE(columns.size(), 1);
        QCOMPARE(columns.front()->text(QAccessible::Name), QStringLiteral("背景 --paper"));
        // The window's own texts read at 7:1 whatever the palette.
        const QPalette colours = Palette()->palette();
        const auto rgb = [](const QColor& c) {
            return ComposeColour(ChannelValue(c.red()), ChannelValue(c.green()),
                                 ChannelValue(c.blue()));
        };
        QVERIFY(ContrastRatio(rgb(colours.color(QPalette::WindowText)),
                              rgb(colours.color(QPalette::Window))) >= 7.0);
    }
};

QTEST_MAIN(PaletteWindowTest)
#include "palette_window_test.moc"
