// The program's identity and icon as the running application sees them.

#include "program.h"
#include "version.h"

#include <QApplication>
#include <QImage>
#include <QSet>
#include <QTest>

// Checks the name, version and icon that SetUpApplication sets on the running application.
class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test slot, so every check below reads what SetUpApplication set.
    void initTestCase() { tintbox::qt::SetUpApplication(); }

    void applicationCarriesTheVersionBlockNames() {
        using namespace tintbox::version;
        QCOMPARE(QApplication::applicationName(), QString::fromUtf8(kProductName));
        QCOMPARE(QApplication::applicationVersion(), QString::fromUtf8(kProductVersion));
        QCOMPARE(QGuiApplication::desktopFileName(), QString::fromUtf8(kAppId));
    }

    // Each row runs the icon test once with that edge length.
    void iconIsAYellowFaceOnTransparency_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("32 x 32") << 32;
        QTest::newRow("16 x 16") << 16;
    }
    void iconIsAYellowFaceOnTransparency() {
        QFETCH(int, size);
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image =
            icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));

        // The sixteen colours of the standard palette, and nothing else.
        const QSet<QRgb> standard{0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000,
                                  0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
                                  0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                  0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
        // An opaque pixel must match one of the sixteen entries exactly. A partly transparent
        // pixel fails, because every entry has alpha 0xFF, so the icon can have no blended edges.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                QVERIFY(qAlpha(pixel) == 0 || standard.contains(pixel));
            }
        // Clear corners show that the face is a disc and does not fill the square.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        // Yellow between the eyes, black eyes in the upper half, a black
        // outline at the top of the disc.
        QCOMPARE(image.pixel(size / 2, size / 4), QRgb(0xFFFFFF00));
        // This scan has no bound. It relies on the yellow check above having already failed the
        // test unless the pixel at size / 4 in this column is opaque.
        int top = 0;
        while (qAlpha(image.pixel(size / 2, top)) == 0)
            ++top;
        QCOMPARE(image.pixel(size / 2, top), QRgb(0xFF000000));
        // Counts pure black pixels in the band x from size / 4 to 3 * size / 4 and y from size / 4
        // to size / 2. At 16 that band is 8 by 4, or 32 pixels.
        int blackInUpperMiddle = 0;
        for (int y = size / 4; y < size / 2; ++y)
            for (int x = size / 4; x < 3 * size / 4; ++x)
                blackInUpperMiddle += image.pixel(x, y) == 0xFF000000;
        // Four black pixels is the smallest count taken to show that both eyes are present.
        QVERIFY(blackInUpperMiddle >= 4);
    }
};

// Creates the QApplication that the slots need, then runs every slot in declaration order.
QTEST_MAIN(ProgramTest)
#include "program_test.moc"
