#include "verdict_panel.h"

#include "contrast.h"
#include "verdicts.h"

#include <QAccessible>
#include <QApplication>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QScreen>
#include <QShortcut>

namespace tintbox::qt {

namespace {

ColourValue ToColourValue(const QColor& colour) {
    return ComposeColour(static_cast<ChannelValue>(colour.red()),
                         static_cast<ChannelValue>(colour.green()),
                         static_cast<ChannelValue>(colour.blue()));
}

QColor FromColourValue(ColourValue colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Sets a label's text and tells assistive technology what the text now is:
// a label of its own announces only that its name changed.
void SetSpokenText(QLabel* label, const QString& text) {
    const QString old = label->text();
    if (old == text)
        return;
    label->setText(text);
    QAccessibleTextUpdateEvent update(label, 0, old, text);
    QAccessible::updateAccessibility(&update);
}

} // namespace

VerdictPanel::VerdictPanel(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("VerdictPanel"));
    setWindowTitle(QStringLiteral("判定"));
    setAccessibleName(QStringLiteral("判定"));
    // It shows what the mixer window does; the focus stays there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);

    ratio_ = new QLabel(this);
    ratio_->setObjectName(QStringLiteral("ratio"));
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 2.5);
    large.setBold(true);
    ratio_->setFont(large);
    grid->addWidget(ratio_, 0, 0, 1, 4);

    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("verdict"));
    grid->addWidget(verdict_, 1, 0, 1, 4);

    for (std::size_t i = 0; i < kCriteria.size(); ++i) {
        const Criterion& criterion = kCriteria[i];
        const int row = static_cast<int>(i) + 2;
        grid->addWidget(new QLabel(FromUtf8(criterion.what), this), row, 0);
        grid->addWidget(new QLabel(FromUtf8(criterion.level), this), row, 1);
        grid->addWidget(new QLabel(FromUtf8(criterion.ratio), this), row, 2);
        rows_[i] = new QLabel(this);
        grid->addWidget(rows_[i], row, 3);
    }
    auto* note = new QLabel(FromUtf8(kLargeTextNote), this);
    note->setWordWrap(true);
    grid->addWidget(note, static_cast<int>(kCriteria.size()) + 2, 0, 1, 4);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), QKeySequence(Qt::Key_Escape)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    ApplyReadableColours();
}

void VerdictPanel::ShowPair(const ColourPair& pair) {
    const double ratio = ContrastRatio(pair.text, pair.background);
    ratio_->setText(QString::fromStdString(RatioText(ratio)));
    for (std::size_t i = 0; i < kCriteria.size(); ++i) {
        rows_[i]->setText(FromUtf8(VerdictWord(ratio, kCriteria[i].minimum)));
        rows_[i]->setAccessibleName(QString::fromStdString(CriterionLine(kCriteria[i], pair)));
    }
    const QString line = QString::fromStdString(VerdictLine(pair));
    SetSpokenText(verdict_, line);
    // A verdict that passes or fails anew is what a listener must not miss.
    const unsigned bits = VerdictBits(pair);
    if (bits != verdictBits_) {
        verdictBits_ = bits;
        setAccessibleDescription(line);
    }
}

void VerdictPanel::ShowBeside(const QWidget& owner) {
    if (!isVisible()) {
        adjustSize();
        const QRect frame = owner.frameGeometry();
        const QRect screen = owner.screen()->availableGeometry();
        constexpr int kGap = 8;
        const QPoint right(frame.right() + 1 + kGap, frame.top());
        const QPoint left(frame.left() - kGap - width(), frame.top());
        const QPoint below(frame.left(), frame.bottom() + 1 + kGap);
        for (const QPoint& place : {right, left, below}) {
            if (screen.contains(QRect(place, size()))) {
                move(place);
                break;
            }
        }
    }
    show();
}

void VerdictPanel::changeEvent(QEvent* event) {
    // The desktop's new palette; the panel's own setPalette sends PaletteChange.
    if (event->type() == QEvent::ApplicationPaletteChange)
        ApplyReadableColours();
    QWidget::changeEvent(event);
}

void VerdictPanel::ApplyReadableColours() {
    const QPalette system = QApplication::palette(this);
    const ColourPair colours = ReadableColours(ToColourValue(system.color(QPalette::Window)),
                                               ToColourValue(system.color(QPalette::WindowText)));
    QPalette readable = system;
    readable.setColor(QPalette::Window, FromColourValue(colours.background));
    readable.setColor(QPalette::WindowText, FromColourValue(colours.text));
    setPalette(readable);
}

} // namespace tintbox::qt
