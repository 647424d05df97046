/*
 * Installs an accessibility factory that presents each top-level plain QWidget as Qt's widget
 * interface with the window role; any other object gets nullptr and keeps its usual interface.
 */
#include "window_role.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tintbox::qt {

namespace {

QAccessibleInterface* PlainWindow(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void GiveWindowsTheirRole() {
    QAccessible::installFactory(PlainWindow);
}

} // namespace tintbox::qt
