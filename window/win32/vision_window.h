#pragma once

// The views window on Win32, titled "見え方" and owned by the mixer window
// (it closes with it and stays out of the taskbar): the sample text on a pair
// as seen with each of the seven kinds of colour vision of
// logic/colour_vision.h, each with its own contrast ratio and verdict, and in
// words where it fails AA though the pair passes. A trackbar sets the
// severity of the three anomalies. It is handed the pair and the sample text
// and shows them; it sets no colour and knows nothing of the mixer window's
// controls. Its own text reads at 7:1 or more on any colour scheme. Esc in it
// closes it, and the activation goes back to the mixer window.
//
// For screen readers each view's swatch is a static named by the view's whole
// line (name, ratio, verdicts, warning), which sends EVENT_OBJECT_NAMECHANGE
// as it changes; the trackbar is named "3色覚の程度" and describes its value
// as the views say it, "0.60".

#include "colour_pair.h"
#include "fallback_font.h"
#include "japanese_face.h"
#include "side_window.h"

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tintbox::win32 {

class VisionWindow final {
public:
    // Creates the window, hidden; sampleFaces: the faces the sample is drawn in.
    static std::unique_ptr<VisionWindow> Create(HINSTANCE instance, HWND owner,
                                                const std::vector<Face>& sampleFaces);
    ~VisionWindow();

    VisionWindow(const VisionWindow&) = delete;
    VisionWindow& operator=(const VisionWindow&) = delete;

    void ShowPair(const ColourPair& pair);
    // The sample's first characters: all that a swatch shows.
    void ShowSample(std::wstring text);

    // Shows the window beside its owner, active, the trackbar focused.
    void Show();
    void Hide();
    bool Visible() const;

    // Its keys, while a message is for it or one of its controls: Tab, the
    // label's key, Esc. True where the message was one of them.
    bool TranslateDialogMessage(MSG& message);

    HWND Handle() const { return window_; }
    HWND Severity() const { return severity_; }
    HWND Usual() const { return usual_; }
    struct Row {
        HWND name;
        HWND swatch; // its text: the view's whole line, for screen readers
        HWND verdict;
        HWND warning;
    };
    const Row& View(std::size_t index) const { return rows_[index]; }

private:
    VisionWindow() = default;

    template <typename Owner> friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Every control's place and font at dpi, and the window's size.
    void Layout(UINT dpi);
    void ShowViews();
    double SeverityValue() const;
    // A swatch, or a warning in the sample's faces.
    void Draw(const DRAWITEMSTRUCT& item) const;

    HWND window_ = nullptr;
    HWND owner_ = nullptr;
    HWND usual_ = nullptr;
    HWND severityLabel_ = nullptr;
    HWND severity_ = nullptr;
    HWND severityValue_ = nullptr;
    std::array<Row, 7> rows_{};
    std::array<ColourPair, 7> seen_{};
    ColourPair pair_{0xFFFFFF, 0x000000};
    std::wstring sample_;
    HFONT font_ = nullptr;
    std::vector<Face> sampleFaces_;
    UINT dpi_ = 96;
    std::unique_ptr<FallbackFont> sampleFont_;
    std::unique_ptr<FallbackFont> warningFont_;
    ReadableField field_; // its own colours
};

} // namespace tintbox::win32
