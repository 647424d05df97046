// Form1 on a desktop set up the way people set theirs up: a platform theme
// (qt6ct, with its settings file in a scratch XDG_CONFIG_HOME) that sets the
// interface font's size and, for some, a dark palette.
//
// usage: desktop_qt_tests POINTS SCHEME [QtTest options]
//   POINTS  the desktop's interface font size, e.g. 11
//   SCHEME  "light" for the style's own palette, or a qt6ct colour scheme
//           such as "darker"

#include "colour_vision.h"
#include "contrast.h"
#include "form1.h"
#include "layout.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace tintbox;

namespace {

double Contrast(QRgb a, QRgb b) {
    const auto value = [](QRgb pixel) {
        return ComposeColour(static_cast<ChannelValue>(qRed(pixel)),
                             static_cast<ChannelValue>(qGreen(pixel)),
                             static_cast<ChannelValue>(qBlue(pixel)));
    };
    return ContrastRatio(value(a), value(b));
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

public:
    DesktopTest(int points, QString scheme) : points_(points), scheme_(std::move(scheme)) {}

private:
    int points_;
    QString scheme_;
    std::unique_ptr<qt::Form1> form;

    QScrollBar* Bar(const char* name) const {
        return form->findChild<QScrollBar*>(QLatin1String(name));
    }

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form->windowHandle(), Qt::Key(key), modifiers);
    }

    static QImage Pixels(QWidget* widget) {
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void init() {
        form = std::make_unique<qt::Form1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    // Guards the rest: without the theme in force they would prove nothing.
    void desktopSettingsAreInForce() {
        QCOMPARE(QApplication::font().pointSize(), points_);
        const bool dark = QApplication::palette().color(QPalette::Window).lightness() < 128;
        QCOMPARE(dark, scheme_ != QLatin1String("light"));
    }

    void everyReadoutAndCaptionShowsItsLongestTextWhole() {
        for (const layout::ControlSpec& entry : layout::kForm1Controls) {
            auto* label = form->findChild<QLabel*>(QString::fromUtf8(entry.name));
            if (!label)
                continue;
            // A readout's longest texts are "255" and "FF"; a caption's is its own.
            const QStringList texts = entry.kind == layout::ControlKind::Readout
                                          ? QStringList{QStringLiteral("255"), QStringLiteral("FF")}
                                          : QStringList{QString::fromUtf8(entry.text)};
            if (entry.kind == layout::ControlKind::Readout) {
                QCOMPARE(label->font().family(), QApplication::font().family());
                QCOMPARE(label->font().pointSize(), layout::kDialogFontPoints);
            }
            const QFontMetrics metrics(label->font());
            for (const QString& text : texts)
                QVERIFY2(metrics.horizontalAdvance(text) <= label->contentsRect().width(),
                         qPrintable(label->objectName() + u' ' + text));
        }
    }

    // The box shows the pair that the bars hold, whatever the palette: at
    // start, and after a step of either group, its field and its text.
    void sampleShowsTheBarsPairFromTheFirstFrame() {
        auto* sample = form->findChild<QLineEdit*>(QStringLiteral("Text1"));
        const auto check = [&](QRgb field, QRgb text) {
            const QImage pixels = Pixels(sample);
            QCOMPARE(pixels.pixel(pixels.width() - 4, pixels.height() - 4), field);
            // The first line's glyphs, at the top left, are drawn in the text colour.
            const int lineHeight = QFontMetrics(sample->font()).height();
            bool found = false;
            for (int y = 2; y < lineHeight && !found; ++y) {
                for (int x = 2; x < 200 && !found; ++x)
                    found = pixels.pixel(x, y) == text;
            }
            QVERIFY2(found, qPrintable(QString::number(text, 16)));
        };
        check(qRgb(255, 255, 255), qRgb(0, 0, 0));
        Bar("HScroll1")->setFocus();
        Press(Qt::Key_Left); // background red 254
        check(qRgb(254, 255, 255), qRgb(0, 0, 0));
        Bar("HScroll6")->setFocus();
        Press(Qt::Key_Right); // text blue 1
        check(qRgb(254, 255, 255), qRgb(0, 0, 1));
    }

    void verdictPanelReadsAtSevenToOne() {
        Press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        auto* panel = form->findChild<QWidget*>(QStringLiteral("VerdictPanel"));
        QVERIFY(panel && panel->isVisible());
        const QImage pixels = Pixels(panel);
        const QRgb field = pixels.pixel(1, 1);
        QCOMPARE(QColor(field), panel->palette().color(QPalette::Window));
        QVERIFY(Contrast(panel->palette().color(QPalette::WindowText).rgb(), field) >= 7.0);
    }

    // The views window at this font size and palette: its words at 7:1 on
    // its field, and the longest each of its changing labels can hold, whole.
    void viewsWindowReadsAtSevenToOneAndHoldsItsLongestTexts() {
        Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        auto* views = form->findChild<QWidget*>(QStringLiteral("VisionWindow"));
        QVERIFY(views && views->isVisible());
        const QRgb field = Pixels(views).pixel(1, 1);
        QCOMPARE(QColor(field), views->palette().color(QPalette::Window));
        QVERIFY(Contrast(views->palette().color(QPalette::WindowText).rgb(), field) >= 7.0);
        const struct {
            QString label;
            QString longest;
        } rows[] = {
            {QStringLiteral("usual"),
             QStringLiteral("通常: コントラスト比 21.00:1　AA 不合格　AAA 不合格")},
            {QStringLiteral("verdict0"), QStringLiteral("21.00:1　AA 不合格　AAA 不合格")},
            {QStringLiteral("warning0"), QString::fromUtf8(kLosesAaWarning.data())},
        };
        for (const auto& row : rows) {
            auto* label = views->findChild<QLabel*>(row.label);
            QVERIFY2(label, qPrintable(row.label));
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(row.longest) <=
                         label->contentsRect().width(),
                     qPrintable(row.label));
        }
    }

    // WCAG 2.2 focus appearance: every pixel of the indicator differs from
    // the same pixel unfocused by at least 3:1, and nothing else changes.
    void focusFrameStandsOutFromTheUnfocusedBar_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("thumb at the right end") << int(Qt::Key_End);
        QTest::newRow("thumb at the left end") << int(Qt::Key_Home);
        QTest::newRow("thumb one from the left") << int(Qt::Key_Right);
    }
    void focusFrameStandsOutFromTheUnfocusedBar() {
        QFETCH(int, key);
        Press(Qt::Key_Tab); // HScroll2
        if (key == Qt::Key_Right)
            Press(Qt::Key_Home);
        Press(key);
        QScrollBar* bar = Bar("HScroll2");
        QVERIFY(bar->hasFocus());
        const QImage focused = Pixels(bar);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!bar->hasFocus());
        const QImage unfocused = Pixels(bar);
        QCOMPARE(focused.size(), unfocused.size());

        const int ring = qRound(bar->devicePixelRatioF());
        double least = 21;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                const bool onRing = x < ring || y < ring || x >= focused.width() - ring ||
                                    y >= focused.height() - ring;
                if (onRing)
                    least = std::min(least, Contrast(focused.pixel(x, y), unfocused.pixel(x, y)));
                else
                    QVERIFY2(focused.pixel(x, y) == unfocused.pixel(x, y),
                             qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
        QVERIFY2(least >= 3.0, qPrintable(QString::number(least)));
    }
};

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s POINTS SCHEME [QtTest options]\n", argv[0]);
        return 2;
    }
    const int points = std::atoi(argv[1]);
    const QString scheme = QString::fromLocal8Bit(argv[2]);

    // The desktop's settings, as qt6ct's configuration tool writes them.
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("qt6ct"));
    QFile settings(home.filePath(QStringLiteral("qt6ct/qt6ct.conf")));
    if (!settings.open(QIODevice::WriteOnly))
        return 2;
    const bool light = scheme == QLatin1String("light");
    const QString font =
        QStringLiteral("\"DejaVu Sans,%1,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"").arg(points);
    settings.write(QStringLiteral("[Appearance]\n"
                                  "custom_palette=%1\n"
                                  "color_scheme_path=/usr/share/qt6ct/colors/%2.conf\n"
                                  "style=Fusion\n"
                                  "[Fonts]\n"
                                  "general=%3\n"
                                  "fixed=%3\n")
                       .arg(light ? QStringLiteral("false") : QStringLiteral("true"), scheme, font)
                       .toUtf8());
    settings.close();
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");

    int qtArgumentCount = argc - 2;
    argv[2] = argv[0];
    QApplication application(qtArgumentCount, argv + 2);
    DesktopTest test(points, scheme);
    return QTest::qExec(&test, qtArgumentCount, argv + 2);
}

#include "desktop_test.moc"
