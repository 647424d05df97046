// What the palette window costs a user, through the real window and its
// keys, each against the same action on bare widgets of the same kind in
// the same process:
//  - a key typed in a palette of 64 colours, until the grid is read and
//    drawn again, against the key in a bare QPlainTextEdit of the same text;
//  - a view and a filter chosen by a key on their lists, against the key on
//    a bare QComboBox of the same items;
//  - 10 MB of text pasted into the field, and a key typed after it, against
//    the same paste and key in the bare QPlainTextEdit.
// Prints one table row each: measure|Tintbox|reference|ratio.
//
// usage: palette_cost [ROUNDS]

#include "form1.h"
#include "named_application.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Milliseconds for act and everything it set off: the zero timer that reads
// the palette, the repaint of what changed.
double Milliseconds(const std::function<void()>& act) {
    QElapsedTimer timer;
    timer.start();
    act();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

QString Colours(int count) {
    QString text = QStringLiteral(":root {\n");
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("  --colour-%1: #%2; /* a note */\n")
                    .arg(i)
                    .arg((i * 0x3B5F1D) % 0x1000000, 6, 16, QLatin1Char('0'));
    return text + QStringLiteral("}\n");
}

void Paste(QWidget* into, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(into, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(into, Qt::Key_V, Qt::ControlModifier);
}

struct Row {
    const char* measure;
    std::function<void()> ours;
    std::function<void()> reference;
    std::vector<double> ourTimes, referenceTimes;
};

} // namespace

int main(int argc, char* argv[]) {
    const int rounds = std::max(1, argc > 1 ? std::atoi(argv[1]) : 15);
    tintbox::qt::NamedApplication application("palette_cost", "offscreen");

    tintbox::qt::Form1 form;
    form.show();
    form.Run(tintbox::layout::ColourCommand::ShowPalette);
    QWidget* window = form.findChild<QWidget*>(QStringLiteral("PaletteWindow"));
    auto* field = window->findChild<QPlainTextEdit*>(QStringLiteral("palette"));
    auto* view = window->findChild<QComboBox*>(QStringLiteral("view"));
    auto* filter = window->findChild<QComboBox*>(QStringLiteral("filter"));
    auto* grid = window->findChild<QTableView*>(QStringLiteral("grid"));

    QWidget bare;
    bare.resize(window->size());
    QPlainTextEdit bareField(&bare);
    bareField.setGeometry(field->geometry());
    QComboBox bareList(&bare);
    bareList.setGeometry(view->geometry());
    for (int i = 0; i < view->count(); ++i)
        bareList.addItem(view->itemText(i));
    bare.show();
    if (!QTest::qWaitForWindowExposed(window) || !QTest::qWaitForWindowExposed(&bare))
        return 1;

    const QString palette = Colours(64);
    Paste(field, palette);
    Paste(&bareField, palette);
    QCoreApplication::processEvents();
    if (grid->model()->rowCount() != 64)
        return 1;
    // The key types into the comment of the first colour's line and takes
    // itself back, so that the palette stays 64 colours.
    const auto typeKey = [](QPlainTextEdit* into) {
        QTextCursor at = into->textCursor();
        at.setPosition(30);
        into->setTextCursor(at);
        QTest::keyClick(into, Qt::Key_X);
        QCoreApplication::processEvents();
        QTest::keyClick(into, Qt::Key_Backspace);
    };
    // Down and up in turn on each list, so that every key changes the choice.
    const auto listKey = [](QComboBox* list) {
        QTest::keyClick(list, list->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
    };
    Row rows[] = {
        {"palette of 64 read and drawn after a key",
         [&] { typeKey(field); },
         [&] { typeKey(&bareField); },
         {},
         {}},
        {"view chosen, 64 colours", [&] { listKey(view); }, [&] { listKey(&bareList); }, {}, {}},
        {"filter chosen, 64 colours",
         [&] { listKey(filter); },
         [&] { listKey(&bareList); },
         {},
         {}},
    };
    for (int round = 0; round < rounds; ++round) {
        for (Row& row : rows) {
            row.ourTimes.push_back(Milliseconds(row.ours));
            row.referenceTimes.push_back(Milliseconds(row.reference));
        }
    }
    for (const Row& row : rows)
        std::printf("%s|%.2f ms|%.2f ms|%.2f\n", row.measure, Median(row.ourTimes),
                    Median(row.referenceTimes), Median(row.ourTimes) / Median(row.referenceTimes));

    // 10 MB of colours and lines that hold none: read up to the 256th colour.
    QString huge;
    const QString block = Colours(300) + QStringLiteral("no colour here\n").repeated(100);
    while (huge.size() < 10 * 1000 * 1000)
        huge += block;
    const double ourPaste = Milliseconds([&] { Paste(field, huge); });
    const double bareRead = Milliseconds([&] { Paste(&bareField, huge); });
    std::printf("10 MB pasted into the palette|%.0f ms|%.0f ms|%.2f\n", ourPaste, bareRead,
                ourPaste / bareRead);
    const double ourKey = Milliseconds([&] { typeKey(field); });
    const double bareKey = Milliseconds([&] { typeKey(&bareField); });
    std::printf("key after 10 MB in the palette|%.0f ms|%.0f ms|%.2f\n", ourKey, bareKey,
                ourKey / bareKey);
    const bool full = grid->model()->rowCount() == 256;

    // 10 MB in which no line holds a colour: every line is read.
    const QString junk = QStringLiteral("no colour on this line, only words\n").repeated(300000);
    Paste(field, junk);
    Paste(&bareField, junk);
    const double ourJunkKey = Milliseconds([&] { typeKey(field); });
    const double bareJunkKey = Milliseconds([&] { typeKey(&bareField); });
    std::printf("key after 10 MB with no colour|%.0f ms|%.0f ms|%.2f\n", ourJunkKey, bareJunkKey,
                ourJunkKey / bareJunkKey);
    return full ? 0 : 1;
}
