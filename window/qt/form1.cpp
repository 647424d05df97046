#include "form1.h"

#include "fonts.h"
#include "layout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

#include <cstddef>
#include <limits>

namespace tintbox::qt {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor FromColourValue(ColourValue colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Some styles jump the thumb to a clicked point in the track. A click in the
// track must step by one, like an arrow, so those hints are switched off.
class StepStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition ||
            hint == SH_ScrollBar_MiddleClickAbsolutePosition)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A channel scroll bar. Qt's horizontal bars step Page Up upwards in value and
// ignore Page Down's reading; these keys follow the bar as it reads, left to
// right, the way the Windows scroll bar control steps them.
class ChannelScrollBar final : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent* event) override {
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
        for (const KeyStep& step : kKeySteps) {
            if (event->key() == step.key && event->modifiers() == Qt::NoModifier) {
                triggerAction(step.action);
                event->accept();
                return;
            }
        }
        QScrollBar::keyPressEvent(event);
    }

    // Qt's styles draw no focus on a scroll bar; a focus frame inside its
    // own rectangle shows where the keys go without moving anything.
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Window);
        // Some styles draw focus only after a key has moved it; a bar with
        // the focus is marked however the focus came.
        option.state |= QStyle::State_KeyboardFocusChange;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
};

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setObjectName(FromUtf8(layout::kForm1.caption));
    setWindowTitle(FromUtf8(layout::kForm1.caption));
    resize(layout::TwipsToPixels(layout::kForm1.clientWidth),
           layout::TwipsToPixels(layout::kForm1.clientHeight));

    auto* stepStyle = new StepStyle;
    stepStyle->setParent(this);
    const QFont captionFont = MakeFont(layout::kCaptionFont);
    const QFont sampleFont = MakeFont(layout::kSampleFont);

    for (const layout::ControlSpec& spec : layout::kForm1Controls) {
        QWidget* widget = nullptr;
        switch (spec.kind) {
        case layout::ControlKind::CaptionLabel: {
            auto* label = new QLabel(FromUtf8(spec.text), this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            widget = label;
            break;
        }
        case layout::ControlKind::Readout: {
            auto* label = new QLabel(FromUtf8(spec.text), this);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A one-pixel sunken panel and no indent leave the 25-pixel
            // readout room for three digits of the default font.
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setLineWidth(1);
            label->setIndent(0);
            widget = label;
            break;
        }
        case layout::ControlKind::ScrollBar: {
            auto* bar = new ChannelScrollBar(Qt::Horizontal, this);
            bar->setStyle(stepStyle);
            bar->setRange(layout::kScrollRange.minimum, layout::kScrollRange.maximum);
            bar->setSingleStep(layout::kScrollRange.smallStep);
            bar->setPageStep(layout::kScrollRange.largeStep);
            bar->setValue(spec.value);
            // Without tracking a drag notifies once, when the thumb is let go.
            bar->setTracking(false);
            bar->setFocusPolicy(Qt::StrongFocus);
            widget = bar;
            break;
        }
        case layout::ControlKind::SampleBox: {
            auto* edit = new QLineEdit(FromUtf8(spec.text), this);
            edit->setMaxLength(std::numeric_limits<int>::max());
            edit->setCursorPosition(0);
            // The text sits at the top of the tall box, as in a Windows edit control.
            edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            sample_ = edit;
            widget = edit;
            break;
        }
        }
        widget->setObjectName(FromUtf8(spec.name));
        if (spec.font == layout::FontRole::Caption)
            widget->setFont(captionFont);
        else if (spec.font == layout::FontRole::Sample)
            widget->setFont(sampleFont);
        widget->setGeometry(layout::TwipsToPixels(spec.left), layout::TwipsToPixels(spec.top),
                            layout::TwipsToPixels(spec.width), layout::TwipsToPixels(spec.height));
    }

    // Labels take no focus, so chaining every control in tab order leaves the
    // scroll bars and the sample box in theirs.
    QWidget* previous = nullptr;
    for (const std::size_t row : layout::kTabOrder) {
        QWidget* widget = findChild<QWidget*>(FromUtf8(layout::kForm1Controls[row].name));
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }

    for (std::size_t i = 0; i < scrollBars_.size(); ++i) {
        const auto bar = static_cast<ScrollBar>(i);
        scrollBars_[i] = findChild<QScrollBar*>(FromUtf8(ControlName(bar)));
        const ChangeHandler handler = kChangeHandlers[i];
        connect(scrollBars_[i], &QScrollBar::valueChanged, this,
                [this, handler] { handler(*this); });
    }
    for (std::size_t i = 0; i < readouts_.size(); ++i)
        readouts_[i] = findChild<QLabel*>(FromUtf8(ControlName(static_cast<Readout>(i))));

    for (const layout::SpokenText& spoken : layout::kAccessibleNames)
        findChild<QWidget*>(FromUtf8(spoken.control))->setAccessibleName(FromUtf8(spoken.text));
    for (const layout::SpokenText& spoken : layout::kReadoutDescriptions)
        findChild<QWidget*>(FromUtf8(spoken.control))
            ->setAccessibleDescription(FromUtf8(spoken.text));

    scrollBars_.front()->setFocus();
}

ChannelValue Form1::Value(ScrollBar bar) const {
    return static_cast<ChannelValue>(scrollBars_[static_cast<std::size_t>(bar)]->value());
}

void Form1::SetSampleBackColour(ColourValue colour) {
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::Base, FromColourValue(colour));
    sample_->setPalette(palette);
}

void Form1::SetSampleForeColour(ColourValue colour) {
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::Text, FromColourValue(colour));
    sample_->setPalette(palette);
}

void Form1::SetCaption(Readout readout, std::string_view text) {
    readouts_[static_cast<std::size_t>(readout)]->setText(FromUtf8(text));
}

} // namespace tintbox::qt
