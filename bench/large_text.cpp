// What a 1,000,000-character sample text costs: one step of a scroll bar
// (an arrow click on HScroll2 and the repaint it causes), one key typed in
// the box with its repaint, the caret's blinking while the focused box sits
// idle, as a share of one core, and the resident memory. Prints four table
// rows, each against the same window with its start text.
//
// usage: large_text [STEPS] [IDLE_MS]

#include "form1.h"
#include "named_application.h"
#include "scroll_bar_points.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return values[values.size() / 2];
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Figures {
    double stepMilliseconds;
    double keyMilliseconds;
    double idleShare; // of one core
    double residentMiB;
};

double ResidentMiB() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

Figures Measure(const QString& text, int steps, int idleMilliseconds) {
    tintbox::qt::Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::exit(1);
    auto* sample = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    QScrollBar* bar = form.findChild<QScrollBar*>(QStringLiteral("HScroll2"));

    // Pasted as a user would: click in the box, select all, paste.
    QApplication::clipboard()->setText(text);
    QTest::mouseClick(sample, Qt::LeftButton, {}, sample->rect().center());
    QTest::keyClick(sample, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(sample, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();

    const QPoint left = tintbox::qt::SubControlCentre(bar, QStyle::SC_ScrollBarSubLine);
    const QPoint right = tintbox::qt::SubControlCentre(bar, QStyle::SC_ScrollBarAddLine);
    std::vector<double> times;
    for (int i = 0; i < steps; ++i) {
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(bar, Qt::LeftButton, {}, i % 2 == 0 ? left : right);
        QCoreApplication::processEvents();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    // A key typed at the end of the text, then taken back, so that every
    // key meets the same text.
    sample->setFocus();
    sample->end(false);
    QCoreApplication::processEvents();
    std::vector<double> keys;
    for (int i = 0; i < steps; ++i) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(sample, i % 2 == 0 ? Qt::Key_X : Qt::Key_Backspace);
        QCoreApplication::processEvents();
        keys.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    // Idle with the focus in the box: only the caret blinks.
    QCoreApplication::processEvents();
    QEventLoop idle;
    QTimer::singleShot(idleMilliseconds, &idle, &QEventLoop::quit);
    const double cpuBefore = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    idle.exec();
    const double share = (CpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
    return {Median(times), Median(keys), share, ResidentMiB()};
}

} // namespace

int main(int argc, char* argv[]) {
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const int idleMilliseconds = argc > 2 ? std::atoi(argv[2]) : 3000;
    tintbox::qt::NamedApplication application("large_text", "offscreen");

    QString large(1000000, QChar(u'字'));
    for (qsizetype i = 0; i < large.size(); i += 7)
        large[i] = QLatin1Char('a');
    const Figures start =
        Measure(QStringLiteral("文字はこんな色です。(^^;) "), steps, idleMilliseconds);
    const Figures huge = Measure(large, steps, idleMilliseconds);
    std::printf("step with 1,000,000 characters|%.1f ms|%.2f ms|%.0f\n", huge.stepMilliseconds,
                start.stepMilliseconds, huge.stepMilliseconds / start.stepMilliseconds);
    std::printf("key with 1,000,000 characters|%.1f ms|%.2f ms|%.0f\n", huge.keyMilliseconds,
                start.keyMilliseconds, huge.keyMilliseconds / start.keyMilliseconds);
    std::printf("idle caret with 1,000,000 characters|%.0f %% of a core|%.1f %%|\n",
                huge.idleShare * 100, start.idleShare * 100);
    // The text's own UTF-16 is 2 MB; the window with the start text measured
    // first, in the same process, is the short-text figure.
    std::printf("memory with 1,000,000 characters|%.1f MiB|%.1f MiB|%.1f\n", huge.residentMiB,
                start.residentMiB, huge.residentMiB / start.residentMiB);
    return 0;
}
