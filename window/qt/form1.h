#pragma once

// The mixer window on Qt Widgets.
//
// Form1 builds its thirty controls from the layout table, at fixed places,
// wires each scroll bar's change notification to its handler, and gives the
// handlers MixerView over the real widgets. It does not lay anything out at
// run time: resizing the window moves no control. Controls without a font of
// their own take the desktop's family at the layout's dialog font size. Each widget's objectName is
// its control name, so callers find controls with findChild.

#include "mixer.h"

#include <QWidget>

#include <array>

class QLabel;
class QScrollBar;

namespace tintbox::qt {

class SampleBox;

class Form1 final : public QWidget, public MixerView {
public:
    explicit Form1(QWidget* parent = nullptr);

    ChannelValue Value(ScrollBar bar) const override;
    void SetSampleBackColour(ColourValue colour) override;
    void SetSampleForeColour(ColourValue colour) override;
    void SetCaption(Readout readout, std::string_view text) override;

private:
    std::array<QScrollBar*, 6> scrollBars_{};
    std::array<QLabel*, 12> readouts_{};
    SampleBox* sample_ = nullptr;
};

} // namespace tintbox::qt
