// What a screen reader reads of a line edit: the whole text as one run of
// attributes, and each character where the edit itself places it.

#include "line_edit_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

QAccessibleTextInterface* TextOf(QLineEdit& edit) {
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(&edit);
    return reading ? reading->textInterface() : nullptr;
}

class LineEditAccessibleTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tintbox::qt::ReadLineEditsWhole(); }

    void theWholeTextIsOneRun_data() {
        QTest::addColumn<QString>("text");
        QTest::addRow("empty") << QString();
        QTest::addRow("abc") << QStringLiteral("abc");
        QTest::addRow("a colour") << QStringLiteral("#FF0000");
        QTest::addRow("Japanese") << QStringLiteral("文字はこんな色です");
    }
    void theWholeTextIsOneRun() {
        QFETCH(QString, text);
        QLineEdit edit(text);
        QAccessibleTextInterface* reading = TextOf(edit);
        QVERIFY(reading);
        QCOMPARE(QAccessible::queryAccessibleInterface(&edit)->role(), QAccessible::EditableText);
        for (int offset = 0; offset <= text.size(); ++offset) {
            int start = -2;
            int end = -2;
            QCOMPARE(reading->attributes(offset, &start, &end), QString());
            QCOMPARE(start, 0);
            QCOMPARE(end, int(text.size()));
        }
        if (text.isEmpty())
            return;
        int start = 0;
        int end = 0;
        QCOMPARE(reading->textAtOffset(0, QAccessible::LineBoundary, &start, &end), text);
        QCOMPARE(end, int(text.size()));
    }

    void aPasswordIsNotRead() {
        QLineEdit edit(QStringLiteral("secret"));
        edit.setEchoMode(QLineEdit::Password);
        QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(&edit);
        QVERIFY(reading->state().passwordEdit);
        QCOMPARE(reading->text(QAccessible::Value), QStringLiteral("******"));
        QCOMPARE(reading->textInterface()->text(0, 6), QString());
    }

    // Each character stands where the edit finds it: a point a quarter into
    // the character's rectangle is nearest the caret place before it. The
    // text is longer than the edit and scrolled to its end, left to right
    // and right to left.
    void eachCharacterStandsWhereTheEditPlacesIt_data() {
        QTest::addColumn<QString>("text");
        QTest::addRow("scrolled") << QStringLiteral("0123456789").repeated(8);
        QTest::addRow("Japanese") << QStringLiteral("文字はこんな色です").repeated(3);
        QTest::addRow("Hebrew") << QStringLiteral("שלום עולם ").repeated(4);
    }
    void eachCharacterStandsWhereTheEditPlacesIt() {
        QFETCH(QString, text);
        QLineEdit edit(text);
        edit.resize(160, edit.sizeHint().height());
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setCursorPosition(int(text.size()));
        QAccessibleTextInterface* reading = TextOf(edit);
        const QRect inside(edit.mapToGlobal(QPoint(0, 0)), edit.size());
        int checked = 0;
        for (int offset = 0; offset < text.size(); ++offset) {
            const QRect area = reading->characterRect(offset);
            if (!inside.contains(area) || text.at(offset).isSpace())
                continue;
            const QPoint quarter(area.left() + area.width() / 4, area.center().y());
            const QPoint threeQuarters(area.right() - area.width() / 4, area.center().y());
            const int before = reading->offsetAtPoint(quarter);
            const int after = reading->offsetAtPoint(threeQuarters);
            // Left to right the caret before the character is on its left,
            // right to left on its right.
            QVERIFY2(
                (before == offset && after == offset + 1) ||
                    (before == offset + 1 && after == offset),
                qPrintable(QStringLiteral("offset %1: %2, %3").arg(offset).arg(before).arg(after)));
            ++checked;
        }
        QVERIFY(checked >= 5);
    }
};

} // namespace

QTEST_MAIN(LineEditAccessibleTest)
#include "line_edit_accessible_test.moc"
