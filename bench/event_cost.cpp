// The cost of one user step through the real Form1: arrow clicks on
// HScroll2, each followed by the repaint it causes, against
//  - the floor of the step's own work: a bare QScrollBar whose change fills
//    a rectangle of the sample box's size with the new colour and sets the
//    texts of two framed QLabels (the target is set against this row);
//  - the same clicks on a bare QScrollBar with no handler;
//  - stock Qt widgets doing the same work: a QScrollBar whose change
//    recolours a QLineEdit of the sample box's size, font and text and
//    writes two framed QLabels;
// and what the views window adds to Form1's step, open, and built but closed,
// and the palette window open with 64 colours, against a Form1 that has
// never shown either.
// Prints six table rows.
//
// usage: event_cost [STEPS]

#include "form1.h"
#include "named_application.h"
#include "scroll_bar_points.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Nanoseconds for steps clicks, alternating left and right so the value
// moves every time, each followed by the repaint it asked for.
qint64 Clicks(QScrollBar* bar, int steps) {
    const QPoint left = tintbox::qt::SubControlCentre(bar, QStyle::SC_ScrollBarSubLine);
    const QPoint right = tintbox::qt::SubControlCentre(bar, QStyle::SC_ScrollBarAddLine);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < steps; ++i) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, i % 2 == 0 ? left : right);
        QCoreApplication::processEvents();
    }
    return timer.nsecsElapsed();
}

// HScroll2 and the two readouts it writes, at Form1's places, in Form1's
// fonts; what a step does to the sample box's place is the subclass's.
class ReferenceWindow : public QWidget {
public:
    explicit ReferenceWindow(const QWidget& form) : bar(Qt::Horizontal, this), form_(form) {
        resize(form.size());
        Place(bar, "HScroll2");
        bar.setRange(0, 255);
        bar.setPageStep(1);
        bar.setValue(255);
        const char* readoutNames[] = {"Label11", "Label17"};
        for (int i = 0; i < 2; ++i) {
            readouts_[i] = new QLabel(this);
            Place(*readouts_[i], readoutNames[i]);
            readouts_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            readouts_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        connect(&bar, &QScrollBar::valueChanged, this, [this](int value) {
            Recolour(value);
            readouts_[0]->setText(QString::number(value));
            readouts_[1]->setText(QString::number(value, 16).toUpper());
        });
    }

    QScrollBar bar;

protected:
    void Place(QWidget& widget, const char* name) const {
        const QWidget* original = form_.findChild<QWidget*>(QLatin1String(name));
        widget.setGeometry(original->geometry());
        widget.setFont(original->font());
    }

    virtual void Recolour(int value) = 0;

private:
    const QWidget& form_;
    QLabel* readouts_[2] = {};
};

// Form1's step in stock widgets: the sample box a QLineEdit recoloured
// through its palette.
class StockWindow final : public ReferenceWindow {
public:
    explicit StockWindow(const QWidget& form) : ReferenceWindow(form), sample_(this) {
        Place(sample_, "Text1");
        sample_.setText(form.findChild<QLineEdit*>(QStringLiteral("Text1"))->text());
        sample_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

protected:
    void Recolour(int value) override {
        QPalette palette = sample_.palette();
        palette.setColor(QPalette::Base, QColor(255, value, 255));
        sample_.setPalette(palette);
    }

private:
    QLineEdit sample_;
};

// The least a step can do: fill the box's rectangle in the new colour and
// write the two readouts, with nothing drawn inside the rectangle.
class FloorWindow final : public ReferenceWindow {
public:
    explicit FloorWindow(const QWidget& form) : ReferenceWindow(form), box_(this) {
        Place(box_, "Text1");
    }

protected:
    void Recolour(int value) override {
        box_.colour = QColor(255, value, 255);
        box_.update();
    }

private:
    class Fill final : public QWidget {
    public:
        explicit Fill(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
        QColor colour = Qt::white;

    protected:
        void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
    };

    Fill box_;
};

double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    const int steps = argc > 1 ? std::atoi(argv[1]) : 10000;
    tintbox::qt::NamedApplication application("event_cost", "offscreen");

    tintbox::qt::Form1 form;
    form.show();
    QScrollBar* mixer = form.findChild<QScrollBar*>(QStringLiteral("HScroll2"));

    QWidget plain;
    plain.resize(form.size());
    QScrollBar bare(Qt::Horizontal, &plain);
    bare.setGeometry(mixer->geometry());
    bare.setRange(0, 255);
    bare.setPageStep(1);
    bare.setValue(255);
    plain.show();
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowExposed(&plain))
        return 1;

    // The views window open beside one Form1, shown and closed again by
    // another: each step's cost against the Form1 above, which never built it.
    tintbox::qt::Form1 withViews;
    withViews.show();
    withViews.Run(tintbox::layout::ColourCommand::ShowVision);
    tintbox::qt::Form1 viewsClosed;
    viewsClosed.show();
    viewsClosed.Run(tintbox::layout::ColourCommand::ShowVision);
    viewsClosed.Run(tintbox::layout::ColourCommand::ShowVision);
    // And the palette window open with 64 colours, the mixer's pair among them.
    tintbox::qt::Form1 withPalette;
    withPalette.show();
    withPalette.Run(tintbox::layout::ColourCommand::ShowPalette);
    QString palette = QStringLiteral("#FF00FF\n#000000\n");
    for (int i = 2; i < 64; ++i)
        palette +=
            QStringLiteral("--c%1: #%2;\n").arg(i).arg(i * 0x030507, 6, 16, QLatin1Char('0'));
    withPalette.findChild<QPlainTextEdit*>(QStringLiteral("palette"))->setPlainText(palette);
    if (!QTest::qWaitForWindowExposed(&withViews) || !QTest::qWaitForWindowExposed(&viewsClosed) ||
        !QTest::qWaitForWindowExposed(
            withPalette.findChild<QWidget*>(QStringLiteral("PaletteWindow"))))
        return 1;

    StockWindow stock(form);
    stock.show();
    FloorWindow floor(form);
    floor.show();
    if (!QTest::qWaitForWindowExposed(&stock) || !QTest::qWaitForWindowExposed(&floor))
        return 1;

    // Rounds of the four alternate; each ratio is the median of the rounds'
    // ratios, so drift on a shared machine cancels.
    constexpr int kRounds = 20;
    const int perRound = std::max(1, steps / kRounds);
    const auto microseconds = [perRound](QScrollBar* bar) {
        return double(Clicks(bar, perRound)) / perRound / 1000.0;
    };
    struct Reference {
        const char* measure;
        QScrollBar* bar;
        std::vector<double> times, ratios;
    };
    Reference references[] = {{"event cost per step, against the floor", &floor.bar, {}, {}},
                              {"event cost, against a bare scroll bar", &bare, {}, {}},
                              {"event cost, against stock widgets", &stock.bar, {}, {}}};
    struct Variant {
        const char* measure;
        QScrollBar* bar;
        std::vector<double> times, added;
    };
    const auto barOf = [](const QWidget& window) {
        return window.findChild<QScrollBar*>(QStringLiteral("HScroll2"));
    };
    Variant variants[] = {{"step with the views window open", barOf(withViews), {}, {}},
                          {"step with the views window closed", barOf(viewsClosed), {}, {}},
                          {"step with the palette window open", barOf(withPalette), {}, {}}};
    std::vector<double> mixerTimes;
    for (int round = 0; round < kRounds; ++round) {
        mixerTimes.push_back(microseconds(mixer));
        for (Reference& reference : references) {
            reference.times.push_back(microseconds(reference.bar));
            reference.ratios.push_back(mixerTimes.back() / reference.times.back());
        }
        for (Variant& variant : variants) {
            variant.times.push_back(microseconds(variant.bar));
            variant.added.push_back(variant.times.back() - mixerTimes.back());
        }
    }
    for (const Reference& reference : references)
        std::printf("%s|%.1f us|%.1f us|%.2f\n", reference.measure, Median(mixerTimes),
                    Median(reference.times), Median(reference.ratios));
    // Against Form1 without it: the time the window adds to a step.
    for (const Variant& variant : variants)
        std::printf("%s|%.1f us|%.1f us|%+.1f us\n", variant.measure, Median(variant.times),
                    Median(mixerTimes), Median(variant.added));
    return 0;
}
