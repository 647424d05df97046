#include "screen_picker.h"

#include "colour_value.h"
#include "pick_geometry.h"
#include "side_window_specs.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>

namespace tintbox::qt {

namespace {

// Room between the pointer and the loupe, and inside the plate, in logical pixels.
constexpr int kGap = layout::kPlateGap;
constexpr int kPadding = layout::kPlatePadding;

// Two tones, so that the cross shows on any colour.
void DrawCross(QPainter& painter, const QRect& cell, int side) {
    const QPoint centre = cell.center();
    for (const auto& [colour, width] : {std::pair{QColor(Qt::black), 3}, {QColor(Qt::white), 1}}) {
        painter.setPen(QPen(colour, width));
        painter.drawLine(0, centre.y(), cell.left() - 2, centre.y());
        painter.drawLine(cell.right() + 2, centre.y(), side, centre.y());
        painter.drawLine(centre.x(), 0, centre.x(), cell.top() - 2);
        painter.drawLine(centre.x(), cell.bottom() + 2, centre.x(), side);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(-1, -1, 0, 0));
    }
}

// Where the pointer is, in the X server's own pixels, where the platform is
// X11: Qt gives positions in logical pixels rounded to whole ones, which on a
// scaled screen lose the device pixel under the pointer.
std::optional<QPoint> ServerPointer() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (!reply)
        return std::nullopt;
    const QPoint at(reply->root_x, reply->root_y);
    std::free(reply);
    return at;
}

} // namespace

// One monitor's frozen capture, shown as it was, under a window of its own.
class PickOverlay final : public QWidget {
public:
    PickOverlay(ScreenPicker& picker, QScreen* screen, const QPixmap& capture, PickRole role,
                ColourValue other)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::X11BypassWindowManagerHint | Qt::NoDropShadowWindowHint),
          picker_(picker), capture_(capture), pixels_(capture.toImage()), role_(role),
          other_(other) {
        setObjectName(QStringLiteral("PickOverlay"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::CrossCursor);
        const QString name = role == PickRole::Background ? QStringLiteral("画面から背景色を取る")
                                                          : QStringLiteral("画面から文字色を取る");
        setWindowTitle(name);
        setAccessibleName(name);
        ratio_ = capture.devicePixelRatio();
        setGeometry(screen->geometry());
        winId();
        windowHandle()->setScreen(screen);
    }

    // Puts the loupe on the device pixel under the pointer, if it is here.
    bool TakeLoupe() {
        const QPointF at = mapFromGlobal(QCursor::pos(screen()));
        if (!rect().contains(at.toPoint()))
            return false;
        MoveTo(Device(at));
        return true;
    }
    void DropLoupe() {
        if (hasLoupe_) {
            hasLoupe_ = false;
            update();
        }
    }
    bool HasLoupe() const { return hasLoupe_; }
    // Where the pointer is on no screen of ours: the screen's middle.
    void CentreLoupe() { MoveTo(QPoint(pixels_.width() / 2, pixels_.height() / 2)); }

    void Grab() {
        activateWindow();
        setFocus(Qt::OtherFocusReason);
        grabKeyboard();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, capture_);
        if (!hasLoupe_)
            return;
        const QImage loupe = Loupe();
        // The colour on one line, its ratio on the next.
        QString words = QString::fromStdString(PickedLine(role_, Under(), other_));
        words.replace(words.indexOf(QChar(0x3000)), 1, QLatin1Char('\n'));
        const QRect text = fontMetrics().boundingRect(QRect(), Qt::AlignLeft, words);
        const int side = layout::kLoupeSide;
        const QSize loupeSize(qRound(side / ratio_), qRound(side / ratio_));
        const int plateWidth = std::max(loupeSize.width(), text.width() + 2 * kPadding);
        const int plateHeight = text.height() + 2 * kPadding;
        const layout::PlacePoint at =
            layout::LoupePlace({qRound(hot_.x() / ratio_), qRound(hot_.y() / ratio_)}, plateWidth,
                               loupeSize.height() + plateHeight, {0, 0, width(), height()}, kGap);
        painter.drawImage(QRectF(QPointF(at.x, at.y), QSizeF(loupeSize)), Loupe());
        // The words on a plate of their own: black on white, whatever is below.
        const QRect plate(at.x, at.y + loupeSize.height(), plateWidth, plateHeight);
        painter.fillRect(plate, Qt::white);
        painter.setPen(Qt::black);
        painter.drawRect(plate.adjusted(0, 0, -1, -1));
        painter.drawText(plate.adjusted(kPadding, kPadding, -kPadding, -kPadding), Qt::AlignLeft,
                         words);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!hasLoupe_)
            picker_.MoveLoupeTo(this);
        MoveTo(Device(event->position()));
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            MoveTo(Device(event->position()));
            picker_.Finish(Under());
        } else if (event->button() == Qt::RightButton) {
            picker_.Finish(std::nullopt);
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        const int step =
            event->modifiers() & Qt::ShiftModifier ? layout::kPickShiftStep : layout::kPickStep;
        switch (event->key()) {
        case Qt::Key_Left:
            return MoveTo(hot_ - QPoint(step, 0));
        case Qt::Key_Right:
            return MoveTo(hot_ + QPoint(step, 0));
        case Qt::Key_Up:
            return MoveTo(hot_ - QPoint(0, step));
        case Qt::Key_Down:
            return MoveTo(hot_ + QPoint(0, step));
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return picker_.Finish(Under());
        case Qt::Key_Escape:
            return picker_.Finish(std::nullopt);
        default:
            QWidget::keyPressEvent(event);
        }
    }

private:
    // The device pixel under the pointer, at logical in this window: asked
    // of the X server where it can be, since Qt keeps a screen's top-left
    // the same point in logical and device pixels.
    QPoint Device(const QPointF& logical) const {
        if (const std::optional<QPoint> server = ServerPointer())
            return *server - screen()->geometry().topLeft();
        return {layout::DevicePixel(logical.x(), ratio_), layout::DevicePixel(logical.y(), ratio_)};
    }

    void MoveTo(QPoint device) {
        device.setX(std::clamp(device.x(), 0, pixels_.width() - 1));
        device.setY(std::clamp(device.y(), 0, pixels_.height() - 1));
        if (hasLoupe_ && device == hot_)
            return;
        hot_ = device;
        hasLoupe_ = true;
        setAccessibleDescription(QString::fromStdString(PickedLine(role_, Under(), other_)));
        update();
    }

    ColourValue Under() const { return ToColourValue(pixels_.pixelColor(hot_)); }

    // The pixels around the hot one, each kLoupeZoom device pixels square;
    // beyond the screen's edge, black.
    QImage Loupe() const {
        const int side = layout::kLoupeSide;
        QImage loupe(side, side, QImage::Format_RGB32);
        loupe.fill(Qt::black);
        QPainter painter(&loupe);
        for (int dy = -layout::kLoupeReach; dy <= layout::kLoupeReach; ++dy) {
            for (int dx = -layout::kLoupeReach; dx <= layout::kLoupeReach; ++dx) {
                const QPoint source = hot_ + QPoint(dx, dy);
                if (!pixels_.rect().contains(source))
                    continue;
                painter.fillRect((dx + layout::kLoupeReach) * layout::kLoupeZoom,
                                 (dy + layout::kLoupeReach) * layout::kLoupeZoom,
                                 layout::kLoupeZoom, layout::kLoupeZoom,
                                 pixels_.pixelColor(source));
            }
        }
        const int centre = layout::kLoupeReach * layout::kLoupeZoom;
        DrawCross(painter, QRect(centre, centre, layout::kLoupeZoom, layout::kLoupeZoom), side);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, side - 1, side - 1);
        return loupe;
    }

    ScreenPicker& picker_;
    QPixmap capture_;  // as the screen showed, at its device pixel ratio
    QImage pixels_;    // the same, to read
    double ratio_ = 1; // device pixels to a logical one
    PickRole role_;
    ColourValue other_;
    QPoint hot_; // the device pixel under the loupe
    bool hasLoupe_ = false;
};

ScreenPicker::ScreenPicker(std::function<void(ColourValue)> picked, std::function<void()> finished)
    : picked_(std::move(picked)), finished_(std::move(finished)) {}

ScreenPicker::~ScreenPicker() = default;

void ScreenPicker::Start(PickRole role, ColourValue other) {
    if (Active())
        return;
    // Every screen first, as it is now, before any window of ours covers it.
    std::vector<std::pair<QScreen*, QPixmap>> captures;
    for (QScreen* screen : QGuiApplication::screens())
        captures.emplace_back(screen, screen->grabWindow(0));
    for (const auto& [screen, capture] : captures) {
        if (!capture.isNull())
            overlays_.push_back(std::make_unique<PickOverlay>(*this, screen, capture, role, other));
    }
    if (overlays_.empty()) {
        Finish(std::nullopt);
        return;
    }
    PickOverlay* under = overlays_.front().get();
    for (const auto& overlay : overlays_) {
        overlay->show();
        if (overlay->TakeLoupe())
            under = overlay.get();
    }
    MoveLoupeTo(under);
}

void ScreenPicker::MoveLoupeTo(PickOverlay* overlay) {
    for (const auto& each : overlays_) {
        if (each.get() != overlay)
            each->DropLoupe();
    }
    if (!overlay->HasLoupe() && !overlay->TakeLoupe())
        overlay->CentreLoupe();
    overlay->Grab();
}

void ScreenPicker::Finish(std::optional<ColourValue> taken) {
    // The overlays go once the event that finished them has returned.
    for (auto& overlay : overlays_) {
        overlay->releaseKeyboard();
        overlay->hide();
        overlay.release()->deleteLater();
    }
    overlays_.clear();
    if (taken)
        picked_(*taken);
    finished_();
}

} // namespace tintbox::qt
