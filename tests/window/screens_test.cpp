// Form1 at the scale factor this test runs under (QT_SCALE_FACTOR, set per
// test in CMake): places, sizes and fonts scale in proportion.

#include "colour_commands.h"
#include "fonts.h"
#include "form1.h"
#include "layout.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QtMath>

#include <cmath>

class ScreensTest : public QObject {
    Q_OBJECT

    static double Scale() {
        return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    }

    // A widget's pixels, whether or not it has a window of its own.
    static QImage Pixels(QWidget* widget) {
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void layoutScalesInProportion() {
        tintbox::qt::Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const double scale = Scale();
        QCOMPARE(form.devicePixelRatio(), scale);

        const auto devicePixels = [scale](int logical) { return logical * scale; };
        const auto expected = [scale](int twips) { return twips * scale / 15.0; };
        QVERIFY(std::abs(devicePixels(form.width()) -
                         expected(tintbox::layout::kForm1.clientWidth)) <= 1);
        QVERIFY(std::abs(devicePixels(form.height()) -
                         expected(tintbox::layout::kForm1.clientHeight)) <= 1);
        for (const tintbox::layout::ControlSpec& entry : tintbox::layout::kForm1Controls) {
            const QWidget* control = form.findChild<QWidget*>(QString::fromUtf8(entry.name));
            const QRect place = control->geometry();
            QVERIFY2(std::abs(devicePixels(place.x()) - expected(entry.left)) <= 1 &&
                         std::abs(devicePixels(place.y()) - expected(entry.top)) <= 1 &&
                         std::abs(devicePixels(place.width()) - expected(entry.width)) <= 1 &&
                         std::abs(devicePixels(place.height()) - expected(entry.height)) <= 1,
                     entry.name.data());
        }
        if (scale == 2.0)
            QCOMPARE(form.grab().size(), QSize(970, 826));

        // 9 and 12 points are 12 and 16 pixels at 96 dots per inch, times the scale.
        const QFontInfo caption(form.findChild<QLabel*>(QStringLiteral("Label1"))->font());
        const QFontInfo sample(form.findChild<QLineEdit*>(QStringLiteral("Text1"))->font());
        QVERIFY(std::abs(caption.pixelSize() * scale - 12 * scale) <= 1);
        QVERIFY(std::abs(sample.pixelSize() * scale - 16 * scale) <= 1);
        const QImage rendered =
            form.findChild<QLineEdit*>(QStringLiteral("Text1"))->grab().toImage();
        QCOMPARE(rendered.size(), QSize(qRound(409 * scale), qRound(185 * scale)));
    }

    // The readouts paint themselves; they must look as a QLabel with the same
    // settings looks, for every text a readout shows, narrow and wide.
    // On a 1024x768 screen (tests/window/screen-1024x768.json) at this
    // scale, the sample's menu and each of its submenus stand whole on it.
    void sampleMenuAndSubmenusFitTheScreen() {
        tintbox::qt::Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QRect screen = form.screen()->geometry();
        QVERIFY(std::abs(screen.width() * Scale() - 1024) <= 1 &&
                std::abs(screen.height() * Scale() - 768) <= 1);
        auto* sample = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
        sample->setFocus();
        QTest::keyClick(form.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY2(screen.contains(menu->geometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(menu->width()).arg(menu->height())));
        int submenus = 0;
        for (QAction* action : menu->actions()) {
            if (!action->menu())
                continue;
            ++submenus;
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Right);
            QVERIFY(action->menu()->isVisible());
            QVERIFY2(screen.contains(action->menu()->geometry()), qPrintable(action->text()));
            QTest::keyClick(action->menu(), Qt::Key_Left);
        }
        QCOMPARE(submenus, int(tintbox::layout::kColourSubmenus.size()));
        menu->close();
    }

    void readoutsLookLikeQLabels() {
        tintbox::qt::Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (const char* name : {"Label10", "Label17", "Label21"}) {
            QLabel* readout = form.findChild<QLabel*>(QLatin1String(name));
            QLabel plain;
            plain.setFont(readout->font());
            plain.setFrameStyle(readout->frameStyle());
            plain.setLineWidth(readout->lineWidth());
            plain.setIndent(readout->indent());
            plain.setAlignment(readout->alignment());
            plain.resize(readout->size());
            for (const char* digits : {"0", "1", "7", "99", "128", "255", "0F", "A0", "FF"}) {
                const QString text = QString::fromLatin1(digits);
                readout->setText(text);
                plain.setText(text);
                QVERIFY2(Pixels(readout) == Pixels(&plain),
                         qPrintable(QStringLiteral("%1 showing %2").arg(name, text)));
            }
        }
    }

    // Text copied from other programs needs the shaper: marks that combine
    // with their letters, joining scripts, emoji sequences. The sample box
    // must draw it exactly as a plain line edit with the layout's font does.
    void sampleDrawsTextAsAPlainLineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("decomposed kana") << QStringLiteral("か\u3099き\u3099く\u3099ハ\u309A");
        QTest::newRow("Latin with combining marks")
            << QStringLiteral("Cafe\u0301 n\u0303 a\u0308 o\u0323\u0302");
        QTest::newRow("Arabic") << QStringLiteral("مرحبا بالعالم");
        QTest::newRow("Devanagari") << QStringLiteral("नमस्ते दुनिया");
        QTest::newRow("emoji ZWJ sequences") << QStringLiteral(
            "\U0001F469\u200D\U0001F4BB \U0001F468\u200D\U0001F469\u200D\U0001F467");
        QTest::newRow("variation selectors") << QStringLiteral("葛\U000E0100 \u263A\uFE0F");
        QTest::newRow("plain Japanese") << QStringLiteral("文字はこんな色です。(^^;) ");
    }
    void sampleDrawsTextAsAPlainLineEdit() {
        QFETCH(QString, text);
        tintbox::qt::Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* sample = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
        sample->setText(text);
        sample->setCursorPosition(0);

        // The same face (which also picks the fallback faces), laid out the
        // way any widget lays text out.
        QFont font(tintbox::qt::JapaneseGothicFamily(), tintbox::layout::kSampleFont.points,
                   tintbox::layout::kSampleFont.weight);
        font.setStyleHint(sample->font().styleHint());
        font.setHintingPreference(sample->font().hintingPreference());
        QWidget window;
        QLineEdit plain(&window);
        plain.setFont(font);
        plain.setFrame(false);
        plain.setFocusPolicy(Qt::NoFocus); // no caret: the sample box is not focused either
        plain.setTextMargins(sample->textMargins());
        plain.setAlignment(sample->alignment());
        plain.setGeometry(sample->geometry());
        QPalette palette = plain.palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Base));
        plain.setPalette(palette);
        plain.setText(text);
        plain.setCursorPosition(0);
        window.resize(form.size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Inside the border, which only the sample box draws.
        const QImage drawn = Pixels(sample);
        const QImage expected = Pixels(&plain);
        QCOMPARE(drawn.size(), expected.size());
        const int border = 2 * qCeil(sample->devicePixelRatioF());
        const QRect inside = drawn.rect().adjusted(border, border, -border, -border);
        QVERIFY(drawn.copy(inside) == expected.copy(inside));
    }
};

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"
