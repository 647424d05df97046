#pragma once

// The mixer window on Win32.
//
// Form1 creates a top-level window and its thirty controls (SCROLLBAR, STATIC
// and EDIT) from the layout table, in tab order, at the window's DPI. It turns
// each scroll bar's WM_HSCROLL, and the wheel over a bar, into a new position
// and a call of that bar's handler, paints the sample box in the colours the
// handlers set, keeps pasted text on one line, gives the controls the names
// a screen reader speaks, runs the sample box's colour commands, shows the
// verdict panel, and gives the handlers MixerView over the real controls.
// The sample box shows the bars' pair from the start. It does not run the message
// loop; the caller's loop passes each message to TranslateDialogMessage
// first, so that Tab moves the focus and the shortcuts reach the window.

#include "colour_commands.h"
#include "colour_entry_dialog.h"
#include "colour_pair.h"
#include "fallback_font.h"
#include "japanese_face.h"
#include "mixer.h"
#include "pair_commands.h"
#include "screen_picker.h"
#include "verdict_panel.h"
#include "vision_window.h"

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tintbox::win32 {

class Form1 final : public MixerView {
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
    // The screen picker, once a command has started it.
    const ScreenPicker* Picker() const { return picker_.get(); }
    // The control of a row of the layout table.
    HWND Control(std::size_t row) const { return controls_[row]; }
    // The captions' font: where it is a chain of faces, the window draws them.
    const FallbackFont& CaptionFont() const { return *captionFont_; }

    // The colour commands of the sample box's menu and the shortcuts:
    // what a command's item says, whether it can run now, and running it.
    std::wstring Label(layout::ColourCommand command) const;
    bool Enabled(layout::ColourCommand command) const;
    void Run(layout::ColourCommand command);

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

    void CreateControls(HINSTANCE instance);
    void PlaceControls(UINT dpi);
    void Scroll(HWND bar, int code, int thumbPosition);
    void Wheel(HWND under, int delta);
    void SetPair(const ColourPair& pair);
    void AddColourCommands(HMENU menu) const;
    void ToggleVerdictPanel();
    void ToggleVisionWindow();
    // Takes a colour of the pair from the screen, and sets it as any colour
    // command does, to be undone as one.
    void StartPick(PickRole role);
    void OpenEntryDialog();
    // The sample's first characters, as the views window shows them.
    std::wstring SampleStart() const;
    // After each change of the pair: the sample box's tooltip and accessible
    // description (the pair, its ratio and verdicts), the bars' descriptions
    // (the verdicts alone), each with the event that tells a screen reader,
    // the verdict panel and the views window.
    void PairChanged();
    void FreeFonts();

    HWND window_ = nullptr;
    std::array<HWND, 30> controls_{}; // in layout table order
    std::array<HWND, 6> scrollBars_{};
    std::array<HWND, 12> readouts_{};
    HWND sample_ = nullptr;
    HWND lastFocus_ = nullptr;
    HWND tooltip_ = nullptr;
    HACCEL accelerators_ = nullptr;
    std::wstring description_;
    std::wstring verdictWords_; // the bars' description
    HWND wheelBar_ = nullptr;   // the bar that wheelDelta_ belongs to
    int wheelDelta_ = 0;        // less than a notch, not yet stepped

    std::vector<Face> gothicFaces_; // the layout's, or those that have all its glyphs
    std::unique_ptr<FallbackFont> captionFont_;
    std::unique_ptr<FallbackFont> sampleFont_;
    HFONT defaultFont_ = nullptr;

    COLORREF backColour_ = 0;
    COLORREF foreColour_ = 0;
    HBRUSH backBrush_ = nullptr;

    ColourCommands commands_; // and the history of the pairs they set
    HINSTANCE instance_ = nullptr;
    std::unique_ptr<VerdictPanel> verdictPanel_;     // built on first use
    std::unique_ptr<ColourEntryDialog> entryDialog_; // built on first use
    std::unique_ptr<VisionWindow> visionWindow_;     // built on first use
    std::unique_ptr<ScreenPicker> picker_;           // built on first use
};

} // namespace tintbox::win32
