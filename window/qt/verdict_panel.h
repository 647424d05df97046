#pragma once

// The verdict panel: a small window of its own, titled "判定", that shows a
// pair's contrast ratio in large type and, in words, its verdict under each
// WCAG 2.2 criterion of logic/verdicts.h. It is handed each pair and shows
// it; it sets no colour and knows nothing of the mixer window. Its own text
// reads at 7:1 or more on any palette. The keys of the command that shows it,
// or Esc, close it.
//
// For screen readers it is a window named "判定" whose label "verdict"
// holds the verdict line, as a text they read; each new line goes out as a
// change of that text.

#include "colour_pair.h"

#include <QWidget>

#include <array>

class QKeySequence;
class QLabel;

namespace tintbox::qt {

class VerdictPanel final : public QWidget {
public:
    // command: the keys that show and hide the panel from the mixer window.
    VerdictPanel(QWidget* owner, const QKeySequence& command);

    void ShowPair(const ColourPair& pair);

    // Shows the panel beside owner's frame without taking the focus from it;
    // the window system may still put it elsewhere.
    void ShowBeside(const QWidget& owner);

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* ratio_ = nullptr;
    QLabel* verdict_ = nullptr;
    std::array<QLabel*, 5> rows_{};
};

} // namespace tintbox::qt
