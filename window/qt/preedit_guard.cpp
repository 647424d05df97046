#include "preedit_guard.h"

#include <QApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

namespace tintbox::qt {

bool CancelledPreeditGuard::eventFilter(QObject* target, QEvent* event) {
    if (event->type() != QEvent::InputMethod)
        return false;
    const auto* input = static_cast<const QInputMethodEvent*>(event);
    const bool hadPreedit = withPreedit_ == target;
    withPreedit_ = input->preeditString().isEmpty() ? nullptr : target;
    const bool cancelled = hadPreedit && !withPreedit_ && input->commitString().isEmpty() &&
                           input->replacementLength() == 0;
    // Before the widget takes the event: the input method forgets the
    // pre-edit now, while this event takes it off the screen.
    if (cancelled)
        QGuiApplication::inputMethod()->reset();
    return false;
}

void GuardCancelledPreedits() {
    qApp->installEventFilter(new CancelledPreeditGuard(qApp));
}

} // namespace tintbox::qt
