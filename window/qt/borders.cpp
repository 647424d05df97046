#include "borders.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QRect>

#include <cmath>

namespace tintbox::qt {

namespace {

// Paints in device pixels for the life of the object: rect and the line
// width, one pixel, are rounded to device pixels as qDrawShadePanel does.
class DevicePixels {
public:
    DevicePixels(QPainter& painter, const QRect& rect) : painter_(painter), rect_(rect) {
        const qreal ratio = painter.device()->devicePixelRatio();
        if (ratio == 1)
            return;
        painter_.save();
        scaled_ = true;
        painter_.scale(1 / ratio, 1 / ratio);
        const auto round = [ratio](int value) { return int(std::lround(value * ratio)); };
        rect_ = QRect(round(rect.x()), round(rect.y()), round(rect.width()), round(rect.height()));
        width_ = round(1);
    }
    ~DevicePixels() {
        if (scaled_)
            painter_.restore();
    }
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

    const QRect& Rect() const { return rect_; }
    int Width() const { return width_; }

private:
    QPainter& painter_;
    QRect rect_;
    int width_ = 1;
    bool scaled_ = false;
};

} // namespace

void DrawSunkenBorder(QPainter& painter, const QRect& rect, const QPalette& palette) {
    const DevicePixels device(painter, rect);
    const int x = device.Rect().x(), y = device.Rect().y();
    const int w = device.Rect().width(), h = device.Rect().height();
    const int lines = device.Width();
    const QColor shade = palette.dark().color();
    const QColor light = palette.light().color();
    // Line i is i pixels in, its ends stepping in with it. The light edges
    // go on last and keep the corners where they cross the dark ones.
    for (int i = 0; i < lines; ++i) {
        painter.fillRect(x, y + i, w - 1 - i, 1, shade);                     // top
        painter.fillRect(x + i, y + lines - i, 1, h - 1 - lines + i, shade); // left
    }
    for (int i = 0; i < lines; ++i) {
        painter.fillRect(x + i, y + h - 1 - i, w - i, 1, light);         // bottom
        painter.fillRect(x + w - 1 - i, y + i, 1, h - lines - i, light); // right
    }
}

void DrawFrame(QPainter& painter, const QRect& rect, const QColor& colour) {
    const DevicePixels device(painter, rect);
    const QRect& r = device.Rect();
    const int width = device.Width();
    painter.fillRect(r.x(), r.y(), r.width(), width, colour);
    painter.fillRect(r.x(), r.bottom() - width + 1, r.width(), width, colour);
    painter.fillRect(r.x(), r.y() + width, width, r.height() - 2 * width, colour);
    painter.fillRect(r.right() - width + 1, r.y() + width, width, r.height() - 2 * width, colour);
}

} // namespace tintbox::qt
