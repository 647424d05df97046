#pragma once

// The dialog for typing both colours, titled "色を入力": two fields, 背景 and
// 文字, that start with the pair in "#RRGGBB" and take every form that a
// paste takes (logic/pair_commands.h ReadEntry). Under each field, as the
// user types, what it reads: the colour (and for the text its ratio), or why
// it reads none; the same words are the field's accessible description, so
// that a screen reader hears them. OK sets nothing itself: it closes the
// dialog as accepted once both fields read, and Chosen() holds the pair.
// Esc or キャンセル closes it with nothing chosen.

#include "colour_pair.h"

#include <QDialog>

#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace tintbox::qt {

class ColourEntryDialog final : public QDialog {
public:
    explicit ColourEntryDialog(QWidget* owner);

    // Starts again from pair: both fields hold it, the background's selected.
    void Start(const ColourPair& pair);

    // The pair both fields read, while they do.
    std::optional<ColourPair> Chosen() const { return chosen_; }

private:
    void Read();

    ColourPair start_{};
    std::optional<ColourPair> chosen_;
    QLineEdit* background_ = nullptr;
    QLineEdit* text_ = nullptr;
    QLabel* backgroundReading_ = nullptr;
    QLabel* textReading_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

} // namespace tintbox::qt
