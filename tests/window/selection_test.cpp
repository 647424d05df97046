// The X selection, on a real X server (xcb under Xvfb): the middle button
// pastes it into the sample box on one line, as its own undo step. The
// offscreen platform has no selection, so the other window tests cannot.

#include "form1.h"
#include "line_break_cases.h"
#include "line_breaks.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace tintbox;

// One test, run once for each line-break case. Each run gets a newly shown window from init, and
// cleanup destroys it afterwards.
class SelectionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qt::Form1> form;

    QLineEdit* Sample() const { return form->findChild<QLineEdit*>(QStringLiteral("Text1")); }

private slots:
    void init() {
        // Fails every row on a platform whose clipboard has no selection, such as offscreen,
        // before any window is made.
        QVERIFY(QApplication::clipboard()->supportsSelection());
        form = std::make_unique<qt::Form1>();
        form->show();
        // Waits until the window is exposed, so the clicks that follow land on a visible widget.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void middleButtonPastesTheSelectionOnOneLineAndUndoes_data() {
        QTest::addColumn<int>("row");
        // Adds one data row per entry of kLineBreakCases, named by its case, carrying only the
        // index.
        for (int row = 0; row < int(cases::kLineBreakCases.size()); ++row)
            QTest::newRow(cases::kLineBreakCases[size_t(row)].name) << row;
    }
    void middleButtonPastesTheSelectionOnOneLineAndUndoes() {
        QFETCH(int, row);
        const cases::LineBreakCase& pasted = cases::kLineBreakCases[size_t(row)];
        const auto qstring = [](std::u16string_view text) {
            // Views the char16_t units as QChars, both 16 bits wide, with the length counted in
            // UTF-16 units.
            return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
        };
        QLineEdit* sample = Sample();
        // The click gives the box the focus. Ctrl+A and Delete then empty it, whatever the window
        // put there.
        QTest::mouseClick(sample, Qt::LeftButton, {}, sample->rect().center());
        QTest::keyClick(sample, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(sample, Qt::Key_Delete);
        // The two characters arrive as an input-method commit, as full-width text would.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("前後"));
        QApplication::sendEvent(sample, &commit);
        // Home then Right leaves the cursor between the two characters, at position 1.
        QTest::keyClick(sample, Qt::Key_Home);
        QTest::keyClick(sample, Qt::Key_Right);

        QApplication::clipboard()->setText(qstring(pasted.text), QClipboard::Selection);
        // The middle click lands on the cursor itself, so the paste goes between the two
        // characters.
        const QPoint cursor = sample->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QTest::mouseClick(sample, Qt::MiddleButton, {}, cursor);
        const QString expected =
            QStringLiteral("前") + qstring(pasted.folded) + QStringLiteral("後");
        QCOMPARE(sample->text(), expected);

        // One Ctrl+Z must remove the whole paste and give back the two characters alone.
        // Ctrl+Shift+Z must then restore it.
        QTest::keyClick(sample, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(sample->text(), QStringLiteral("前後"));
        QTest::keyClick(sample, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(sample->text(), expected);
    }
};

QTEST_MAIN(SelectionTest)
#include "selection_test.moc"
