#pragma once

// The views window, titled "見え方": the sample text on a pair as seen with
// each of the seven kinds of colour vision of logic/colour_vision.h, each
// with its own contrast ratio and verdict, and in words where it fails AA
// though the pair passes. A slider sets the severity of the three anomalies.
// It is handed the pair and the sample text and shows them; it sets no
// colour and knows nothing of the mixer window. The keys of the command that
// shows it, or Esc, close it.
//
// For screen readers each view's swatch is named by its whole line (name,
// ratio, verdicts, warning) and Tab goes through them; the slider
// "3色覚の程度" gives its value, and describes it, as the views say it, "0.60".

#include "colour_pair.h"

#include <QWidget>

#include <array>

class QKeySequence;
class QLabel;
class QSlider;

namespace tintbox::qt {

class VisionSwatch;

class VisionWindow final : public QWidget {
public:
    // command: the keys that show and hide the window from the mixer window;
    // sampleFont: the font the sample text is drawn in.
    VisionWindow(QWidget* owner, const QKeySequence& command, const QFont& sampleFont);

    void ShowPair(const ColourPair& pair);
    void ShowSample(const QString& text);

    // The anomalies' severity, 0 to 1.
    double Severity() const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowViews();

    ColourPair pair_{0xFFFFFF, 0x000000};
    QString sample_; // its first characters, all a swatch can show
    QLabel* usual_ = nullptr;
    QSlider* severity_ = nullptr;
    QLabel* severityValue_ = nullptr;
    struct Row {
        QLabel* name;
        VisionSwatch* swatch;
        QLabel* verdict;
        QLabel* warning;
    };
    std::array<Row, 7> rows_{};
};

} // namespace tintbox::qt
