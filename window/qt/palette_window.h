#pragma once

// The palette window, titled "組み合わせ表": the palette as text the user
// pastes or types, what of it holds no colour and why, and the grid of every
// pair of its colours (PaletteTable), filtered and seen as a view chooses.
// Two commands add the mixer's colours to the text, one copies the grid as
// a table. The text stays while the program runs, shown or hidden; nothing
// is written to a file. It is handed the pair and the sample text, and
// passes a chosen pair on; it sets no colour itself. The keys of the command
// that shows it, or Esc, close it.

#include "colour_pair.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QKeySequence;
class QListWidget;
class QPlainTextEdit;

namespace tintbox::qt {

class PaletteTable;

class PaletteWindow final : public QWidget {
public:
    // choose: a pair chosen in the grid, for the mixer to set in one step.
    PaletteWindow(QWidget* owner, const QKeySequence& command, const QFont& sampleFont,
                  std::function<void(const ColourPair&)> choose);

    void ShowPair(const ColourPair& pair);
    void ShowSample(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyColours();
    void ReadText();
    void AddColour(ColourValue colour);

    ColourPair pair_{0xFFFFFF, 0x000000};
    QPlainTextEdit* text_ = nullptr;
    QListWidget* notes_ = nullptr;
    QComboBox* filter_ = nullptr;
    QComboBox* view_ = nullptr;
    PaletteTable* table_ = nullptr;
};

} // namespace tintbox::qt
