// The cost of one user step through the real Form1 against the toolkit's
// floor: arrow clicks on HScroll2, each followed by the repaint it causes,
// against the same clicks on a bare QScrollBar of the same size with no
// handler. A second row sets Form1 against stock Qt widgets doing the same
// work: a QScrollBar whose change recolours a QLineEdit of the sample box's
// size, font and text and writes two framed QLabels. Prints two table rows.
//
// usage: event_cost [STEPS]

#include "form1.h"
#include "scroll_bar_points.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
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

// Form1's step built from stock widgets at Form1's places: the bar, the
// sample box and the two readouts that a step of HScroll2 changes.
class StockWindow final : public QWidget {
public:
    explicit StockWindow(const QWidget& form) : bar(Qt::Horizontal, this), sample(this) {
        resize(form.size());
        const auto place = [&form](QWidget& widget, const char* name) {
            const QWidget* original = form.findChild<QWidget*>(QLatin1String(name));
            widget.setGeometry(original->geometry());
            widget.setFont(original->font());
        };
        place(bar, "HScroll2");
        bar.setRange(0, 255);
        bar.setPageStep(1);
        bar.setValue(255);
        place(sample, "Text1");
        sample.setText(form.findChild<QLineEdit*>(QStringLiteral("Text1"))->text());
        sample.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const char* readoutNames[] = {"Label11", "Label17"};
        for (int i = 0; i < 2; ++i) {
            readouts[i] = new QLabel(this);
            place(*readouts[i], readoutNames[i]);
            readouts[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            readouts[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        connect(&bar, &QScrollBar::valueChanged, this, [this](int value) {
            QPalette palette = sample.palette();
            palette.setColor(QPalette::Base, QColor(0, value, 0));
            sample.setPalette(palette);
            readouts[0]->setText(QString::number(value));
            readouts[1]->setText(QString::number(value, 16).toUpper());
        });
    }

    QScrollBar bar;
    QLineEdit sample;
    QLabel* readouts[2] = {};
};

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    const int steps = argc > 1 ? std::atoi(argv[1]) : 10000;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    char programName[] = "event_cost";
    char* qtArguments[] = {programName, nullptr};
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, qtArguments);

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

    StockWindow stock(form);
    stock.show();
    if (!QTest::qWaitForWindowExposed(&stock))
        return 1;

    // Rounds of the three alternate; each ratio is the median of the rounds'
    // ratios, so drift on a shared machine cancels.
    constexpr int kRounds = 20;
    const int perRound = std::max(1, steps / kRounds);
    const auto microseconds = [perRound](QScrollBar* bar) {
        return double(Clicks(bar, perRound)) / perRound / 1000.0;
    };
    std::vector<double> mixerTimes, bareTimes, stockTimes, bareRatios, stockRatios;
    for (int round = 0; round < kRounds; ++round) {
        mixerTimes.push_back(microseconds(mixer));
        bareTimes.push_back(microseconds(&bare));
        stockTimes.push_back(microseconds(&stock.bar));
        bareRatios.push_back(mixerTimes.back() / bareTimes.back());
        stockRatios.push_back(mixerTimes.back() / stockTimes.back());
    }
    std::printf("event cost per step|%.1f us|%.1f us|%.2f\n", Median(mixerTimes), Median(bareTimes),
                Median(bareRatios));
    std::printf("event cost, same step in stock widgets|%.1f us|%.1f us|%.2f\n", Median(mixerTimes),
                Median(stockTimes), Median(stockRatios));
    return 0;
}
