#pragma once

// The mixer window on Win32.
//
// Form1 creates a top-level window and its thirty controls from the layout
// table (form_controls.h), at the window's DPI. It turns
// each scroll bar's WM_HSCROLL, and the wheel over a bar, into a new position
// and a call of that bar's handler, paints the sample box in the colours the
// handlers set, gives the controls the names a screen reader speaks, maps
// the routes of the colour commands, which MixerCommands decides, to its own
// windows, and gives the handlers MixerView over the real controls.
// The sample box shows the bars' pair from the start. It does not run the message
// loop; the caller's loop passes each message to TranslateDialogMessage
// first, so that Tab moves the focus and the shortcuts reach the window.

#include "channel_bars.h"
#include "colour_entry_dialog.h"
#include "form_controls.h"
#include "form_fonts.h"
#include "japanese_face.h"
#include "mixer_commands.h"
#include "palette_window.h"
#include "sample_box.h"
#include "screen_picker.h"
#include "verdict_panel.h"
#include "vision_window.h"

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tintbox::win32 {

class Form1 final : public layout::MixerWindow {
public:
    // Creates the window, hidden, with every control at its start state.
    static std::unique_ptr<Form1> Create(HINSTANCE instance);
    ~Form1() override;

    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Shows the window and puts the focus on HScroll1.
    void Show(int showCommand);

    // Lets the dialog manager handle Tab, Shift+Tab and the like; true when
    // it did and the message needs no further dispatch.
    bool TranslateDialogMessage(MSG& message);

    // Null once the window has been closed.
    HWND Handle() const { return window_; }
    // The verdict panel, once a command has shown it.
    const VerdictPanel* Panel() const { return verdictPanel_.get(); }
    // The dialog for typing colours, once a command has opened it.
    const ColourEntryDialog* EntryDialog() const { return entryDialog_.get(); }
    // The views window, once a command has shown it.
    const VisionWindow* Views() const { return visionWindow_.get(); }
    PaletteWindow* Palette() const { return paletteWindow_.get(); }
    // The screen picker, once a command has started it.
    const ScreenPicker* Picker() const { return picker_.get(); }
    // The control of a row of the layout table.
    HWND Control(std::size_t row) const { return controls_[row]; }
    // The captions' font: where it is a chain of faces, the window draws them.
    const FallbackFont& CaptionFont() const { return fonts_->Caption(); }

    // The colour commands of the sample box's menu and the shortcuts:
    // what a command's item says, whether it can run now, and running it.
    std::wstring Label(layout::ColourCommand command) const;
    bool Enabled(layout::ColourCommand command) const;
    void Run(layout::ColourCommand command) { commands_.Run(command); }

    // The sample box's context menu at a point on the screen (-1: at its caret).
    void ShowSampleMenu(LPARAM at);

    ChannelValue Value(ScrollBar bar) const override;
    void SetSampleBackColour(ColourValue colour) override;
    void SetSampleForeColour(ColourValue colour) override;
    void SetCaption(Readout readout, std::string_view text) override;

private:
    Form1() = default;

    template <typename Owner> friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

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

    void CreateControls(HINSTANCE instance);
    void PlaceControls(UINT dpi);
    // The sample's first characters, as the views window shows them.
    std::wstring SampleStart() const;
    // After each change of the pair: the sample box's tooltip and accessible
    // description (the pair, its ratio and verdicts), the bars' descriptions
    // (the verdicts alone), each with the event that tells a screen reader,
    // the verdict panel and the views window.
    void PairChanged();

    HWND window_ = nullptr;
    Form1Controls controls_{};
    // Where a bar's value changes, its handler runs, then what follows a
    // change of the pair.
    ChannelBars bars_{[this](ScrollBar bar) {
        kChangeHandlers[static_cast<std::size_t>(bar)](*this);
        PairChanged();
    }};
    std::array<HWND, 12> readouts_{};
    std::unique_ptr<SampleBox> sample_;
    HWND lastFocus_ = nullptr;
    HACCEL accelerators_ = nullptr;

    std::vector<Face> gothicFaces_; // the layout's, or those that have all its glyphs
    std::unique_ptr<FormFonts> fonts_;

    layout::MixerCommands commands_{*this};
    HINSTANCE instance_ = nullptr;
    std::unique_ptr<VerdictPanel> verdictPanel_;     // built on first use
    std::unique_ptr<ColourEntryDialog> entryDialog_; // built on first use
    std::unique_ptr<VisionWindow> visionWindow_;     // built on first use
    std::unique_ptr<PaletteWindow> paletteWindow_;   // built on first use
    std::unique_ptr<ScreenPicker> picker_;           // built on first use
};

} // namespace tintbox::win32
