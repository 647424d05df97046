#include "form1.h"

#include "borders.h"
#include "fonts.h"
#include "layout.h"
#include "line_breaks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QValidator>

#include <algorithm>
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
// track must step by one, like an arrow, so for those styles the scroll bars
// get this proxy, which switches the jump off. (A middle click may still
// jump: it notifies once, on release, like a drag.)
class StepStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The style a channel scroll bar needs: the window's own unless it jumps.
QStyle* ScrollBarStyle(QWidget* window) {
    QStyle* style = window->style();
    if (!style->styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition))
        return style;
    auto* proxy = new StepStyle(QStyleFactory::create(style->name()));
    proxy->setParent(window);
    return proxy;
}

// A channel scroll bar. Qt's scroll bars invert their keys, which on a
// horizontal bar makes Left increase the value; these keys follow the bar as
// it reads, left to right, the way the Windows scroll bar control steps them.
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

    // Qt's styles draw no focus on a scroll bar. A one-pixel frame in the
    // highlight colour, inside the bar's own rectangle, shows where the keys
    // go without moving anything; it is a plain frame because the style's
    // antialiased focus frame cost more than the rest of the bar.
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        DrawFrame(painter, rect(), palette().color(QPalette::Highlight));
    }
};

// Keeps the sample text on one line, however it arrives: typed, pasted,
// dropped or pasted with the middle button. Each line break becomes one
// space, so pasted lines stay apart and nothing pasted is lost.
class OneLine final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& cursor) const override {
        // Most edits bring no line break; leave those strings unshared.
        if (std::none_of(input.cbegin(), input.cend(),
                         [](QChar c) { return IsLineBreak(c.unicode()); }))
            return Acceptable;
        qsizetype kept = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const char16_t c = input[i].unicode();
            const bool crlf = c == u'\r' && i + 1 < input.size() && input[i + 1] == u'\n';
            if (crlf && i + 1 < cursor)
                --cursor; // two characters before the cursor become one
            if (crlf)
                ++i;
            input[kept++] = IsLineBreak(c) ? QChar(u' ') : input[i];
        }
        input.truncate(kept);
        return Acceptable;
    }
};

// A readout: a label in a one-pixel sunken panel, its text, a number, at the
// right and centred from top to bottom.
//
// Two of the twelve repaint on every step of a scroll bar. QLabel strokes
// its panel; this label fills it (see borders.h) and draws the text as
// QLabel does, so it paints the same pixels for less. Plain text only.
class ReadoutLabel final : public QLabel {
public:
    ReadoutLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTextFormat(Qt::PlainText);
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
        // No indent leaves the 25-pixel readout room for three digits of
        // the default font.
        setIndent(0);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawSunkenBorder(painter, rect(), palette());
        style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextForceLeftToRight,
                              palette(), isEnabled(), text(), foregroundRole());
    }
};

} // namespace

// The sample box: a line edit that paints its own background and border.
//
// The border is the same one-pixel sunken panel as the readouts' (the layout
// asks for one kind of border on both), in place of the style's antialiased
// rounded frame, which cost more to paint than all the rest of what one step
// of a scroll bar repaints. The box keeps its background colour itself and
// paints every pixel: a new colour is then one fill, with no palette change
// for the line edit to answer and no window background painted beneath it.
// The style's own fill is a no-op, through a transparent base.
class SampleBox final : public QLineEdit {
public:
    explicit SampleBox(QWidget* parent) : QLineEdit(parent) {
        setFrame(false);
        setTextMargins(kBorder, kBorder, kBorder, kBorder);
        setAttribute(Qt::WA_OpaquePaintEvent);
        QPalette transparentBase = palette();
        transparentBase.setColor(QPalette::Base, Qt::transparent);
        setPalette(transparentBase);
        setValidator(new OneLine(this));
    }

    // The system's background for text entry until set.
    QColor Background() const {
        return background_.isValid() ? background_
                                     : QApplication::palette(this).color(QPalette::Base);
    }

    void SetBackground(const QColor& colour) {
        background_ = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter painter(this);
            painter.fillRect(event->rect(), Background());
            DrawSunkenBorder(painter, rect(), QApplication::palette(this));
        }
        QLineEdit::paintEvent(event);
    }

private:
    static constexpr int kBorder = 1;
    QColor background_;
};

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setObjectName(FromUtf8(layout::kForm1.caption));
    setWindowTitle(FromUtf8(layout::kForm1.caption));
    resize(layout::TwipsToPixels(layout::kForm1.clientWidth),
           layout::TwipsToPixels(layout::kForm1.clientHeight));

    QStyle* scrollBarStyle = ScrollBarStyle(this);
    const QFont captionFont = MakeFont(layout::kCaptionFont);
    const QFont sampleFont = MakeFont(layout::kSampleFont);

    for (const layout::ControlSpec& entry : layout::kForm1Controls) {
        QWidget* widget = nullptr;
        switch (entry.kind) {
        case layout::ControlKind::CaptionLabel: {
            auto* label = new QLabel(FromUtf8(entry.text), this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            widget = label;
            break;
        }
        case layout::ControlKind::Readout:
            widget = new ReadoutLabel(FromUtf8(entry.text), this);
            break;
        case layout::ControlKind::ScrollBar: {
            auto* bar = new ChannelScrollBar(Qt::Horizontal, this);
            if (scrollBarStyle != style())
                bar->setStyle(scrollBarStyle);
            bar->setRange(layout::kScrollRange.minimum, layout::kScrollRange.maximum);
            bar->setSingleStep(layout::kScrollRange.smallStep);
            bar->setPageStep(layout::kScrollRange.largeStep);
            bar->setValue(entry.value);
            // Without tracking a drag notifies once, when the thumb is let go.
            bar->setTracking(false);
            bar->setFocusPolicy(Qt::StrongFocus);
            widget = bar;
            break;
        }
        case layout::ControlKind::SampleBox: {
            // The font goes on before the text: a line edit lays its text out
            // at once, and laying Japanese out in the default font first
            // would send Qt looking through fallback fonts for nothing.
            auto* edit = new SampleBox(this);
            edit->setFont(sampleFont);
            edit->setMaxLength(std::numeric_limits<int>::max());
            edit->setText(FromUtf8(entry.text));
            edit->setCursorPosition(0);
            // The text sits at the top of the tall box, as in a Windows edit control.
            edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            sample_ = edit;
            widget = edit;
            break;
        }
        }
        widget->setObjectName(FromUtf8(entry.name));
        if (entry.font == layout::FontRole::Caption)
            widget->setFont(captionFont);
        widget->setGeometry(layout::TwipsToPixels(entry.left), layout::TwipsToPixels(entry.top),
                            layout::TwipsToPixels(entry.width),
                            layout::TwipsToPixels(entry.height));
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
    sample_->SetBackground(FromColourValue(colour));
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
