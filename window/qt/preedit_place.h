#pragma once

// Tells the input method where a pre-edit will start when the user types
// over a selection.
//
// A text field reports its caret as the place for an input method's
// candidate window. With a selection the caret stands at one end of it;
// after Ctrl+A, at the end of the old text. Typing replaces the selection,
// so the pre-edit starts at the selection's first character instead. Some
// input methods (Mozc under IBus) place their candidates where the caret
// was when the composition began, and never move them: over a whole-text
// selection the candidates stood at the far end of a text that was no
// longer there. While a field has a selection whose start is its anchor,
// the filter answers the caret's place with the anchor's, which every Qt
// text field reports; a field without a selection, or with its caret at the
// selection's start, answers as it always does. It changes nothing else.

#include <QObject>

namespace tintbox::qt {

class PreeditPlace final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* target, QEvent* event) override;
};

// Installs one filter on the application, owned by it. Call once.
void PlacePreeditsAtTheSelection();

} // namespace tintbox::qt
