/*
 * Gives Announcer a Qt accessible interface through a factory installed once, so screen readers
 * see it as a notification child of its window, named by the current message. Say hides the object
 * if it is showing, stores the new message and shows it again, sending an event for each step.
 */
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace tintbox::qt {

namespace {

class AccessibleAnnouncer final : public QAccessibleObject {
public:
    explicit AccessibleAnnouncer(Announcer* announcer)
        : QAccessibleObject(announcer), announcer_(*announcer) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&announcer_.Window());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? announcer_.Message() : QString();
    }
    // Reports invisible until the first Say sets showing_.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !announcer_.Showing();
        return state;
    }

private:
    Announcer& announcer_;
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    // The factory answers only for Announcer objects and returns nullptr for any other class.
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AccessibleAnnouncer(static_cast<Announcer*>(object));
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window) {
    // A function-local static means only the first Announcer installs the factory, so several
    // announcers never install it twice.
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    (void)installed;
}

void Announcer::Say(const QString& message) {
    // Without an active accessibility client, the call leaves message_ and showing_ untouched.
    if (!QAccessible::isActive())
        return;
    // Hidden first: a screen reader speaks a notification as it appears.
    if (showing_) {
        showing_ = false;
        QAccessibleEvent hide(this, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hide);
    }
    message_ = message;
    showing_ = true;
    QAccessibleEvent show(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&show);
}

} // namespace tintbox::qt
