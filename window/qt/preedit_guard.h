#pragma once

// Keeps a pre-edit that the user cancelled from being committed later.
//
// Some input methods end a composition the user cancels (Escape, or
// Backspace over its last character) by hiding the pre-edit rather than
// emptying it. Qt's IBus input context then still holds the old pre-edit
// and commits it on the next focus change: "kanji", Escape, Tab typed
// "かんじ" into the text. Wherever an input-method event takes a pre-edit
// away without committing anything, the guard resets the input method, so
// that nothing it still holds can be committed. It watches every widget of
// the application; it changes no event and commits nothing itself.

#include <QObject>
#include <QPointer>

namespace tintbox::qt {

class CancelledPreeditGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    QPointer<QObject> withPreedit_; // whose last input-method event left a pre-edit
};

// Installs one guard on the application, owned by it. Call once.
void GuardCancelledPreedits();

} // namespace tintbox::qt
