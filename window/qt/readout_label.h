#pragma once

// A readout of the mixer window: a label in a one-pixel sunken panel, its
// text, a number, at the right and centred from top to bottom.
//
// Two of the twelve repaint on every step of a scroll bar. QLabel strokes
// its panel; this label fills it (see borders.h) and draws the text as
// QLabel does, so it paints the same pixels for less. Plain text only.

#include <QLabel>

namespace tintbox::qt {

class ReadoutLabel final : public QLabel {
public:
    ReadoutLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tintbox::qt
