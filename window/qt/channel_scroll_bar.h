#pragma once

// A channel scroll bar of the mixer window.
//
// Qt's scroll bars invert their keys, which on a horizontal bar makes Left
// increase the value; these keys follow the bar as it reads, left to right,
// the way the Windows scroll bar control steps them. Like that control they
// step the same with Shift or Ctrl held, and the keypad's arrows (NumLock
// off) are the same keys. A click in the track steps by one page under every
// style, and a focused bar shows a frame inside its own rectangle. It knows
// nothing of colours: Form1 reads its value.

#include <QColor>
#include <QScrollBar>
#include <QSize>

namespace tintbox::qt {

class ChannelScrollBar final : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The step of a left click in the track, where the style would jump the
    // thumb to the click instead; no action elsewhere or under other styles.
    SliderAction TrackStep(const QMouseEvent* event) const;

    // Black or white, whichever stands out more against the unfocused bar;
    // chosen again only when what decides the bar's look changes.
    QColor FocusFrameColour();
    QColor ContrastingFrameColour() const;

    struct LookKey {
        qint64 palette;
        const QStyle* style;
        QSize size;
        qreal ratio;
        bool operator==(const LookKey&) const = default;
    };
    LookKey frameColourKey_{};
    QColor frameColour_;
};

} // namespace tintbox::qt
