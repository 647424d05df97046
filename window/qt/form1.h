#pragma once

// The mixer window on Qt Widgets.
//
// Form1 builds its thirty controls from the layout table, at fixed places,
// wires each scroll bar's change notification to its handler, and gives the
// handlers MixerView over the real widgets. It does not lay anything out at
// run time: resizing the window moves no control. Controls without a font of
// their own take the desktop's family at the layout's dialog font size. The
// sample box shows the bars' pair from the start. Its menu and the window's
// shortcuts run the colour commands, which MixerCommands decides; Form1 gives
// it the clipboard, the bars and its side windows. Each widget's objectName
// is its control name, so callers find controls with findChild.

#include "mixer_commands.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QMenu;
class QScrollBar;

namespace tintbox::qt {

class SampleBox;
class ColourEntryDialog;
class VerdictPanel;
class VisionWindow;
class PaletteWindow;
class ColourFromScreen;
class Announcer;

class Form1 final : public QWidget, public layout::MixerWindow {
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    ChannelValue Value(ScrollBar bar) const override;
    void SetSampleBackColour(ColourValue colour) override;
    void SetSampleForeColour(ColourValue colour) override;
    void SetCaption(Readout readout, std::string_view text) override;

    // Runs a colour command, as its item or its shortcut does.
    void Run(layout::ColourCommand command) { commands_.Run(command); }

private:
    // What the controller asks of the window.
    std::string ColourClipboard() const override;
    void CopyToClipboard(const std::string& text) override;
    void SetBar(ScrollBar bar, ChannelValue value) override;
    void KeepingFocus(const std::function<void()>& act) override;
    void ToggleVerdictPanel() override;
    void ToggleVisionWindow() override;
    void TogglePaletteWindow() override;
    void OpenEntryDialog() override;
    void StartPick(PickRole role, ColourValue other) override;
    void Announce(const std::string& text) override;

    void AddColourCommands(QMenu& menu);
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
    PaletteWindow* paletteWindow_ = nullptr;       // built on first use
    std::unique_ptr<ColourFromScreen> fromScreen_; // built on first use
    QPointer<QWidget> focusBeforeEntry_;
    Announcer* announcer_ = nullptr;
    layout::MixerCommands commands_{*this};
};

} // namespace tintbox::qt
