#pragma once

// The mixer window on Qt Widgets.
//
// Form1 builds its thirty controls from the layout table, at fixed places,
// wires each scroll bar's change notification to its handler, and gives the
// handlers MixerView over the real widgets. It does not lay anything out at
// run time: resizing the window moves no control. Controls without a font of
// their own take the desktop's family at the layout's dialog font size. The
// sample box shows the bars' pair from the start. Its menu and the window's
// shortcuts copy, paste, swap and adjust the pair of colours, always by
// setting the bars, and show the verdict panel and the views window. Each widget's objectName is
// its control name, so callers find controls with findChild.

#include "colour_commands.h"
#include "colour_pair.h"
#include "mixer.h"
#include "pair_commands.h"
#include "picked_colour.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QMenu;
class QScrollBar;

namespace tintbox::qt {

class SampleBox;
class ColourEntryDialog;
class VerdictPanel;
class VisionWindow;
class ColourFromScreen;
class Announcer;

class Form1 final : public QWidget, public MixerView {
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    ChannelValue Value(ScrollBar bar) const override;
    void SetSampleBackColour(ColourValue colour) override;
    void SetSampleForeColour(ColourValue colour) override;
    void SetCaption(Readout readout, std::string_view text) override;

    // The colour commands of the sample box's menu and the shortcuts:
    // what a command's item says, whether it can run now, and running it.
    QString Label(layout::ColourCommand command) const;
    bool Enabled(layout::ColourCommand command) const;
    void Run(layout::ColourCommand command);

private:
    // Sets the bars to show pair.
    void SetPair(const ColourPair& pair);
    void AddColourCommands(QMenu& menu);
    void ToggleVerdictPanel();
    void ToggleVisionWindow();
    // Takes a colour of the pair from the screen, and sets it as any colour
    // command does, to be undone as one.
    void StartPick(PickRole role);
    void OpenEntryDialog();
    // After each change of the pair: the sample box's tooltip and accessible
    // description (the pair, its ratio and verdicts), the bars' descriptions
    // (the verdicts alone), told to screen readers where they change, the
    // verdict panel and the views window.
    void PairChanged();

    std::array<QScrollBar*, 6> scrollBars_{};
    std::array<QLabel*, 12> readouts_{};
    SampleBox* sample_ = nullptr;
    VerdictPanel* verdictPanel_ = nullptr;         // built on first use
    ColourEntryDialog* entryDialog_ = nullptr;     // built on first use
    VisionWindow* visionWindow_ = nullptr;         // built on first use
    std::unique_ptr<ColourFromScreen> fromScreen_; // built on first use
    QPointer<QWidget> focusBeforeEntry_;
    Announcer* announcer_ = nullptr;
    ColourCommands commands_; // and the history of the pairs they set
};

} // namespace tintbox::qt
