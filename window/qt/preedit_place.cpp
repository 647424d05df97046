/*
 * Installs an application-wide filter: on a caret-rectangle query it first asks the field for its
 * selection, and where the anchor lies before the caret, it lets the field answer as usual and
 * then replaces the caret rectangle with the anchor's.
 */
#include "preedit_place.h"

#include <QApplication>
#include <QInputMethodQueryEvent>

namespace tintbox::qt {

bool PreeditPlace::eventFilter(QObject* target, QEvent* event) {
    if (event->type() != QEvent::InputMethodQuery)
        return false;
    auto* query = static_cast<QInputMethodQueryEvent*>(event);
    if (!(query->queries() & Qt::ImCursorRectangle))
        return false;
    // The field's own answers; this query asks no caret, so it passes here.
    QInputMethodQueryEvent selection(Qt::ImCurrentSelection | Qt::ImCursorPosition |
                                     Qt::ImAnchorPosition | Qt::ImAnchorRectangle);
    QCoreApplication::sendEvent(target, &selection);
    const QVariant anchor = selection.value(Qt::ImAnchorRectangle);
    if (selection.value(Qt::ImCurrentSelection).toString().isEmpty() || !anchor.isValid() ||
        selection.value(Qt::ImAnchorPosition).toInt() >=
            selection.value(Qt::ImCursorPosition).toInt())
        return false;
    // The field fills every item of the query first. Only the caret rectangle is replaced, and
    // returning true stops delivery, so the field does not answer again and overwrite the anchor.
    target->event(query);
    query->setValue(Qt::ImCursorRectangle, anchor);
    return true;
}

void PlacePreeditsAtTheSelection() {
    qApp->installEventFilter(new PreeditPlace(qApp));
}

} // namespace tintbox::qt
