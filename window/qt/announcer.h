#pragma once

// Says a short message to screen readers without moving the focus.
//
// Qt 6.4 sends the change of a name or a description on the accessibility
// bus with the object itself where the new text belongs, and Orca 43 speaks
// nothing of it. Orca does speak a notification that appears: the announcer
// is an object of the accessibility tree alone, with the notification role,
// whose name is the message, shown anew for each message. It draws nothing
// and is no widget: the window's controls stay as they are.

#include <QObject>
#include <QString>

class QWidget;

namespace tintbox::qt {

class Announcer final : public QObject {
    Q_OBJECT

public:
    // window: whose accessible child the announcer says it is.
    explicit Announcer(QWidget& window);

    void Say(const QString& message);

    const QString& Message() const { return message_; }
    QWidget& Window() const { return window_; }
    bool Showing() const { return showing_; }

private:
    QWidget& window_;
    QString message_;
    bool showing_ = false;
};

} // namespace tintbox::qt
