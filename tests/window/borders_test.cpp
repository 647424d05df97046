// The filled borders draw what the stroked ones drew, pixel for pixel, at
// the device pixel ratios screens use.

#include "borders.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <qdrawutil.h>

#include <functional>

namespace {

// At 1.25 and 1.5, logical edges fall between device pixels, so rounding decides which pixels a
// border covers.
constexpr qreal kRatios[] = {1, 1.25, 1.5, 2, 3};
// The sample box and a readout where the window puts them, and small ones.
constexpr QRect kRects[] = {{32, 216, 409, 185}, {416, 16, 25, 17}, {0, 0, 6, 4}, {1, 2, 3, 3}};

// An image of the window's size in device pixels, filled with a colour no
// border uses, painted by draw.
QImage Painted(qreal ratio, const std::function<void(QPainter&)>& draw) {
    // qCeil keeps every device pixel of the 485 by 413 window inside the image: at 1.25, 606.25 by
    // 516.25 becomes 607 by 517.
    QImage image(qCeil(485 * ratio), qCeil(413 * ratio), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter works in logical coordinates, as it does on the window.
    image.setDevicePixelRatio(ratio);
    // Pixels no drawing touched keep this colour, so they can be told apart from drawn ones.
    image.fill(QColor(1, 2, 3));
    QPainter painter(&image);
    draw(painter);
    return image;
}

class BordersTest final : public QObject {
    Q_OBJECT

private slots:
    // Every ratio with every rectangle: 5 times 4, 20 rows, each named by its ratio, size and
    // place.
    void sunkenBorderIsQtsShadePanel_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("rect");
        for (const qreal ratio : kRatios)
            for (const QRect& rect : kRects)
                QTest::addRow("%gx %dx%d at %d,%d", ratio, rect.width(), rect.height(), rect.x(),
                              rect.y())
                    << ratio << rect;
    }

    void sunkenBorderIsQtsShadePanel() {
        QFETCH(qreal, ratio);
        QFETCH(QRect, rect);
        QPalette palette;
        // Dark and Light differ, so an edge drawn in the wrong one changes the image.
        palette.setColor(QPalette::Dark, QColor(10, 20, 30));
        palette.setColor(QPalette::Light, QColor(200, 210, 220));
        // qDrawShadePanel, sunken with a line width of 1, is the reference that DrawSunkenBorder
        // must match pixel for pixel.
        const QImage stroked =
            Painted(ratio, [&](QPainter& p) { qDrawShadePanel(&p, rect, palette, true, 1); });
        const QImage filled =
            Painted(ratio, [&](QPainter& p) { tintbox::qt::DrawSunkenBorder(p, rect, palette); });
        QCOMPARE(filled, stroked);
    }

    void frameIsOneDevicePixelWideRoundedAndLeavesTheInside_data() {
        // The same 20 rows as the sunken border test.
        sunkenBorderIsQtsShadePanel_data();
    }

    void frameIsOneDevicePixelWideRoundedAndLeavesTheInside() {
        QFETCH(qreal, ratio);
        QFETCH(QRect, rect);
        const QColor colour(40, 50, 60);
        const QImage image =
            Painted(ratio, [&](QPainter& p) { tintbox::qt::DrawFrame(p, rect, colour); });
        // Each logical value is scaled and rounded on its own, half away from zero, so a width can
        // round apart from its edges: {0, 0, 6, 4} at 1.25 gives 0, 0, 8 wide (7.5 rounded up) and
        // 5 high.
        const auto device = [ratio](int value) { return int(std::lround(value * ratio)); };
        const QRect outer(device(rect.x()), device(rect.y()), device(rect.width()),
                          device(rect.height()));
        // The frame is one device pixel wide at 1 and 1.25, two at 1.5 (lround(1.5) is 2) and at
        // 2, and three at 3.
        const int width = device(1);
        const QRect inner = outer.adjusted(width, width, -width, -width);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Every pixel is checked. On the frame it must be the frame colour. Everywhere
                // else, the inside included, it must still be the fill, so DrawFrame may paint
                // nothing inside.
                const bool onFrame = outer.contains(x, y) && !inner.contains(x, y);
                if (image.pixelColor(x, y) != (onFrame ? colour : QColor(1, 2, 3)))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    // At 1:1 a one-pixel pen's drawRect covers one pixel more on the right and bottom, so the
    // rectangle shrunk by one is the one a pen draws over exactly rect. DrawFrame must give that
    // image.
    void frameAtOneToOneIsTheRectangleAPenDraws() {
        // The same rectangle as HScroll2's place in the form.
        const QRect rect(64, 48, 345, 17);
        const QColor colour(40, 50, 60);
        const QImage stroked = Painted(1, [&](QPainter& p) {
            p.setPen(colour);
            p.drawRect(rect.adjusted(0, 0, -1, -1));
        });
        QCOMPARE(Painted(1, [&](QPainter& p) { tintbox::qt::DrawFrame(p, rect, colour); }),
                 stroked);
    }
};

} // namespace

// QTEST_MAIN builds the QApplication and runs each private slot, with every _data slot feeding its
// test. The moc include is needed because BordersTest, a Q_OBJECT, is declared in this .cpp.
QTEST_MAIN(BordersTest)
#include "borders_test.moc"
