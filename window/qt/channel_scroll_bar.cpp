#include "channel_scroll_bar.h"

#include "borders.h"
#include "colour_value.h"
#include "verdicts.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace tintbox::qt {

namespace {

// QScrollBar's own delays for a held click in the track.
constexpr int kRepeatDelay = 500;
constexpr int kRepeatInterval = 50;

} // namespace

// Some styles (KDE's Breeze among them) jump the thumb to the point clicked
// in the track. A click in the track must step by one, like an arrow,
// whatever the style, so under those styles the bar steps and repeats the
// step itself while the button is held, as it does under the others. (A
// middle click may still jump: it notifies once, on release, like a drag.)
void ChannelScrollBar::mousePressEvent(QMouseEvent* event) {
    const SliderAction step = event->button() == Qt::LeftButton ? TrackStep(event) : SliderNoAction;
    if (step == SliderNoAction) {
        QScrollBar::mousePressEvent(event);
        return;
    }
    triggerAction(step);
    setRepeatAction(step, kRepeatDelay, kRepeatInterval);
    event->accept();
}

void ChannelScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    if (repeatAction() != SliderNoAction && event->button() == Qt::LeftButton) {
        setRepeatAction(SliderNoAction);
        event->accept();
        return;
    }
    QScrollBar::mouseReleaseEvent(event);
}

void ChannelScrollBar::keyPressEvent(QKeyEvent* event) {
    struct KeyStep {
        int key;
        SliderAction action;
    };
    static constexpr KeyStep kKeySteps[] = {
        {Qt::Key_Left, SliderSingleStepSub},  {Qt::Key_Up, SliderSingleStepSub},
        {Qt::Key_Right, SliderSingleStepAdd}, {Qt::Key_Down, SliderSingleStepAdd},
        {Qt::Key_PageUp, SliderPageStepSub},  {Qt::Key_PageDown, SliderPageStepAdd},
        {Qt::Key_Home, SliderToMinimum},      {Qt::Key_End, SliderToMaximum},
    };
    constexpr Qt::KeyboardModifiers kIgnored =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier;
    for (const KeyStep& step : kKeySteps) {
        if (event->key() != step.key)
            continue;
        // With Alt or Meta the key is meant for someone else; it must not
        // reach Qt's inverted handling either.
        if (event->modifiers() & ~kIgnored) {
            event->ignore();
            return;
        }
        triggerAction(step.action);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

// Qt's styles draw no focus on a scroll bar. A frame inside the bar's own
// rectangle shows where the keys go without moving anything. It is black or
// white, whichever stands out more against what the unfocused bar shows
// beneath it, so it is plain on light and dark palettes alike; it is a plain
// frame because the style's antialiased focus frame cost more than the rest
// of the bar.
void ChannelScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    DrawFrame(painter, rect(), FocusFrameColour());
}

QScrollBar::SliderAction ChannelScrollBar::TrackStep(const QMouseEvent* event) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    if (!style()->styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition, &option, this))
        return SliderNoAction;
    switch (style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option,
                                           event->position().toPoint(), this)) {
    case QStyle::SC_ScrollBarSubPage:
        return SliderPageStepSub;
    case QStyle::SC_ScrollBarAddPage:
        return SliderPageStepAdd;
    default:
        return SliderNoAction;
    }
}

QColor ChannelScrollBar::FocusFrameColour() {
    const LookKey key{palette().cacheKey(), style(), size(), devicePixelRatioF()};
    if (key != frameColourKey_) {
        frameColourKey_ = key;
        frameColour_ = ContrastingFrameColour();
    }
    return frameColour_;
}

// Draws the bar unfocused and has the chooser look at every pixel the frame
// covers. The thumb at one end shows every colour the edge can have:
// buttons, track and the thumb's own edge.
QColor ChannelScrollBar::ContrastingFrameColour() const {
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Window));
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    option.sliderPosition = option.sliderValue = minimum();
    {
        QPainter painter(&image);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    }
    FrameColourChooser chooser;
    // The frame's rows whole, and its columns down the sides between them.
    const int width = std::max(1, int(std::lround(ratio)));
    const int right = image.width() - width;
    for (int y = 0; y < image.height(); ++y) {
        const bool edgeRow = y < width || y >= image.height() - width;
        for (int x = 0; x < image.width();
             x = (edgeRow || x >= right || x + 1 < width) ? x + 1 : right)
            chooser.Cover(ToColourValue(QColor(image.pixel(x, y))));
    }
    return FromColourValue(chooser.Chosen());
}

} // namespace tintbox::qt
