#pragma once

// Where a user clicks on a horizontal scroll bar, asked of the bar's own
// style: the centre of an arrow, a track part or the thumb, and where the
// thumb's centre stands for a value. For tests and benchmarks that act
// with the mouse; nothing here clicks.

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace tintbox::qt {

inline QStyleOptionSlider ScrollBarOption(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return option;
}

inline QRect SubControlRect(const QScrollBar* bar, QStyle::SubControl control) {
    const QStyleOptionSlider option = ScrollBarOption(bar);
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar);
}

inline QPoint SubControlCentre(const QScrollBar* bar, QStyle::SubControl control) {
    return SubControlRect(bar, control).center();
}

// Where the thumb's centre stands when the bar shows value.
inline QPoint ThumbCentreAt(const QScrollBar* bar, int value) {
    const QRect groove = SubControlRect(bar, QStyle::SC_ScrollBarGroove);
    const QRect thumb = SubControlRect(bar, QStyle::SC_ScrollBarSlider);
    const int offset = QStyle::sliderPositionFromValue(bar->minimum(), bar->maximum(), value,
                                                       groove.width() - thumb.width());
    return QPoint(groove.x() + offset + thumb.width() / 2, thumb.center().y());
}

} // namespace tintbox::qt
