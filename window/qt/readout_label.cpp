#include "readout_label.h"

#include "borders.h"

#include <QPainter>
#include <QStyle>

namespace tintbox::qt {

ReadoutLabel::ReadoutLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // No indent leaves the 25-pixel readout room for three digits of the
    // default font.
    setIndent(0);
}

void ReadoutLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawSunkenBorder(painter, rect(), palette());
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextForceLeftToRight,
                          palette(), isEnabled(), text(), foregroundRole());
}

} // namespace tintbox::qt
