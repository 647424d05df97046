// The cost of one user step through the real Form1 against the toolkit's
// floor: arrow clicks on HScroll2, each followed by the repaint it causes,
// against the same clicks on a bare QScrollBar of the same size with no
// handler. Prints one table row.
//
// usage: event_cost [STEPS]

#include "form1.h"
#include "scroll_bar_points.h"

#include <QApplication>
#include <QElapsedTimer>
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

    // Rounds of the two alternate; the ratio is the median of the rounds'
    // ratios, so drift on a shared machine cancels.
    constexpr int kRounds = 20;
    const int perRound = std::max(1, steps / kRounds);
    std::vector<double> mixerTimes, bareTimes, ratios;
    for (int round = 0; round < kRounds; ++round) {
        mixerTimes.push_back(double(Clicks(mixer, perRound)) / perRound / 1000.0);
        bareTimes.push_back(double(Clicks(&bare, perRound)) / perRound / 1000.0);
        ratios.push_back(mixerTimes.back() / bareTimes.back());
    }
    const auto median = [](std::vector<double> values) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    std::printf("event cost per step|%.1f us|%.1f us|%.2f\n", median(mixerTimes), median(bareTimes),
                median(ratios));
    return 0;
}
